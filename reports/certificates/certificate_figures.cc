#include "reports/certificates/certificate_figures.h"

#include "core/base/numtext.h"
#include "reports/register/register_printouts.h"

namespace payroll {

namespace {

constexpr int kAfforologitaSlot = 17;

// The withheld tax is 98.5% of the tax due: the other 1.5% is the solidarity share.
double tax_due_of(double withheld) { return round_cents(withheld * 100 / 98.5); }

void finish_row(CertificateRow& row, bool increase) {
  const ResultsVector& x = row.items;
  row.deductions = increase ? x[16] + x[17]
                            : x[16] + x[17] + x[19] + x[22] + x[23] + x[25] + x[24] + x[39] + x[40];
  row.net = x[14] - row.deductions;
}

}  // namespace

CertificateFigures certificate_figures(const RegisterRecord& record, double exempt_share) {
  const ResultsVector totals = all_slot_totals(record);
  const ResultsVector s = record.slot_amounts(kAfforologitaSlot);
  CertificateFigures f;
  ResultsVector& t = f.total.items;
  for (int i = 0; i < t.item_count(); ++i) t[i] = round_cents(totals[i]);
  t[17] += t[18];
  t[19] += t[20] + t[21];
  t[25] += t[26] + t[27] + t[28];

  const double a14 = round_cents(s[14] * exempt_share);
  const double a16 = round_cents(s[16] * exempt_share);
  const double a17 = round_cents(s[17] * exempt_share);
  t[14] -= a14;
  t[16] -= a16;
  t[17] -= a17;
  f.exempt_gross = a14;
  f.exempt_deductions = a16 + a17;

  ResultsVector& u = f.increase.items;
  u[14] = s[14] - a14;
  u[15] = s[15];
  u[16] = s[16] - a16;
  u[17] = s[17] - a17;

  ResultsVector& r = f.salaries.items;
  for (int i = 0; i < r.item_count(); ++i) r[i] = t[i] - u[i];

  finish_row(f.total, false);
  finish_row(f.increase, true);
  finish_row(f.salaries, false);
  f.total.tax_due = tax_due_of(t[15]);
  f.increase.tax_due = tax_due_of(s[15]);
  f.salaries.tax_due = f.total.tax_due - f.increase.tax_due;
  return f;
}

}  // namespace payroll
