#include "core/calc/net.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "core/base/numtext.h"

namespace payroll {

void earnings_totals(Items& items) {
  double partial = 0;
  for (int i = item::first_earning; i <= item::last_partial_earning; ++i) partial += items[i];
  items[item::partial_total] = round_cents(partial);
  gross_total(items);
}

void gross_total(Items& items) {
  items[item::gross] = round_cents(items[item::partial_total] + items[item::performance_bonus] +
                                   items[item::employer_supplement]);
}

void totals(Items& items) {
  double deductions = 0;
  for (int i = item::first_deduction; i <= item::last_deduction; ++i) deductions += items[i];
  items[item::deductions_total] = round_cents(deductions);
  items[item::net] = round_cents(items[item::gross] - items[item::deductions_total]);
}

namespace {

// The fractional part of net ÷ unit times the unit, truncated toward zero: fmod's exact
// remainder. For a unit that is a power of two of at least 1 (the runs' 2.00 and 1.00) the
// reciprocal, the quotient, its whole part and the product back are exact and the
// difference is the exact remainder, without the library call or a division on the net's
// path; a remainder of zero may differ only in its sign, which the rounding to cents drops.
double remainder_toward_zero(double net, double unit) {
  const auto bits = std::bit_cast<std::uint64_t>(unit);
  constexpr std::uint64_t kFraction = (std::uint64_t{1} << 52) - 1;
  const std::uint64_t exponent = bits >> 52;  // the sign bit included: a negative unit fails
  if ((bits & kFraction) != 0 || exponent < 1023 || exponent >= 2047) return std::fmod(net, unit);
  return net - unit * whole_part(net * (1 / unit));
}

}  // namespace

double net_rounding_tax(double net, double tax, double unit) {
  const double r = round_cents(remainder_toward_zero(net, unit));
  tax += r;
  if (unit / 2 <= r) {
    tax -= unit;
    if (round_cents(tax) < 0) tax += unit;
  }
  return round_cents(tax);
}

void round_net(double unit, Items& items) {
  const double old_tax = items[item::income_tax];
  items[item::income_tax] = net_rounding_tax(items[item::net], old_tax, unit);
  // Only item 15 changed: items 41 and 42 follow it (the same as summing 15 to 40 again).
  items[item::deductions_total] =
      round_cents(items[item::deductions_total] + items[item::income_tax] - old_tax);
  items[item::net] = round_cents(items[item::gross] - items[item::deductions_total]);
}

double first_fortnight(double net, bool basic_pay_only) {
  return basic_pay_only ? net : round_cents(net / 2);
}

void fortnights(bool basic_pay_only, Items& items) {
  items[item::first_instalment] = first_fortnight(items[item::net], basic_pay_only);
  items[item::second_instalment] = round_cents(items[item::net] - items[item::first_instalment]);
}

}  // namespace payroll
