#include "core/calc/net.h"

#include <cmath>

#include "core/base/numtext.h"

namespace payroll {

void earnings_totals(Items& items) {
  double partial = 0;
  for (int item = 0; item <= 10; ++item) partial += items[item];
  items[11] = round_cents(partial);
  items[14] = round_cents(items[11] + items[12] + items[13]);
}

void totals(Items& items) {
  double deductions = 0;
  for (int item = 15; item <= 40; ++item) deductions += items[item];
  items[41] = round_cents(deductions);
  items[42] = round_cents(items[14] - items[41]);
}

double net_rounding_tax(double net, double tax, double unit) {
  // fmod is the fractional part of net ÷ unit times the unit, truncated toward zero.
  const double r = round_cents(std::fmod(net, unit));
  tax += r;
  if (unit / 2 <= r) {
    tax -= unit;
    if (round_cents(tax) < 0) tax += unit;
  }
  return round_cents(tax);
}

void round_net(double unit, Items& items) {
  const double old_tax = items[15];
  items[15] = net_rounding_tax(items[42], old_tax, unit);
  // Only item 15 changed: items 41 and 42 follow it (the same as summing 15 to 40 again).
  items[41] = round_cents(items[41] + items[15] - old_tax);
  items[42] = round_cents(items[14] - items[41]);
}

double first_fortnight(double net, bool basic_pay_only) {
  return basic_pay_only ? net : round_cents(net / 2);
}

void fortnights(bool basic_pay_only, Items& items) {
  items[43] = first_fortnight(items[42], basic_pay_only);
  items[44] = round_cents(items[42] - items[43]);
}

}  // namespace payroll
