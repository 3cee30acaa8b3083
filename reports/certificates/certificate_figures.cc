/*
 * Computes the certificate rows from a register record. For permpay the total is built first, the
 * exempt part of slot 17 is taken out of it, the increase is what remains of that slot, and the
 * salaries are the difference of the two. Deductions and net are worked out only once the items of
 * all three rows are final.
 */
#include "reports/certificates/certificate_figures.h"

#include "core/base/numtext.h"
#include "reports/register/register_printouts.h"

namespace payroll {

namespace {

constexpr int kAfforologitaSlot = 17;

constexpr int kSubstituteDeductions[] = {
    subpay_item::mtpy,           subpay_item::teach,          subpay_item::tsmede_pension,
    subpay_item::tsmede_special, subpay_item::oaed,           subpay_item::tsmede_lump_sum,
    subpay_item::tsmede_health,  subpay_item::tsmede_supplementary, subpay_item::overpayment,
    subpay_item::strike,         subpay_item::tpdy,           subpay_item::ika_total};

// The withheld tax is 98.5% of the tax due: the other 1.5% is the solidarity share.
double tax_due_of(double withheld) { return round_cents(withheld * 100 / 98.5); }

// The increase row carries just these two deductions, so only they are summed for it. The merged
// parts keep their own items as well, and adding those here would count them twice.
void finish_row(CertificateRow& row, bool increase) {
  const ResultsVector& x = row.items;
  row.deductions = increase ? x[item::health_care] + x[item::mtpy]
                            : x[item::health_care] + x[item::mtpy] + x[item::teady] +
                                  x[item::provident_fund] + x[item::pension_0824] +
                                  x[item::tsmede_pension] + x[item::garnishment] +
                                  x[item::overpayment] + x[item::strike];
  row.net = x[item::gross] - row.deductions;
}

}  // namespace

CertificateFigures certificate_figures(const RegisterRecord& record, double exempt_share) {
  const ResultsVector totals = all_slot_totals(record);
  const ResultsVector s = record.slot_amounts(kAfforologitaSlot);
  CertificateFigures f;
  ResultsVector& t = f.total.items;
  for (int i = 0; i < t.item_count(); ++i) t[i] = round_cents(totals[i]);
  t[item::mtpy] += t[item::mtpy_new];
  t[item::teady] += t[item::teady_new] + t[item::teady_purchase];
  t[item::tsmede_pension] +=
      t[item::tsmede_special] + t[item::tsmede_lump_sum] + t[item::tsmede_health];

  // With 100.00 gross in slot 17 and a share of 0.2, 20.00 is exempt and 80.00 becomes the
  // increase; 1000.00 of other pay then gives a total of 1080.00.
  const double a14 = round_cents(s[item::gross] * exempt_share);
  const double a16 = round_cents(s[item::health_care] * exempt_share);
  const double a17 = round_cents(s[item::mtpy] * exempt_share);
  t[item::gross] -= a14;
  t[item::health_care] -= a16;
  t[item::mtpy] -= a17;
  f.exempt_gross = a14;
  f.exempt_deductions = a16 + a17;

  ResultsVector& u = f.increase.items;
  u[item::gross] = s[item::gross] - a14;
  // The tax is not split by the share: the slot's whole tax belongs to the increase.
  u[item::income_tax] = s[item::income_tax];
  u[item::health_care] = s[item::health_care] - a16;
  u[item::mtpy] = s[item::mtpy] - a17;

  // The exempt part is missing from both rows and cancels out: 1080 - 80 = 1000. Slot 17 items not
  // copied into the increase stay in the salaries.
  ResultsVector& r = f.salaries.items;
  for (int i = 0; i < r.item_count(); ++i) r[i] = t[i] - u[i];

  finish_row(f.total, false);
  finish_row(f.increase, true);
  finish_row(f.salaries, false);
  f.total.tax_due = tax_due_of(t[item::income_tax]);
  f.increase.tax_due = tax_due_of(s[item::income_tax]);
  // Taken as a difference so that the rows add up to the total despite rounding.
  f.salaries.tax_due = f.total.tax_due - f.increase.tax_due;
  return f;
}

CertificateRow substitute_certificate_row(const RegisterRecord& record) {
  const ResultsVector totals = written_slot_totals(record);
  CertificateRow row{ResultsVector(record.item_count())};
  for (int i = 0; i < totals.item_count(); ++i) row.items[i] = round_cents(totals[i]);
  for (const int i : kSubstituteDeductions) row.deductions += row.items[i];
  row.deductions = round_cents(row.deductions);
  row.net = round_cents(row.items[subpay_item::gross] - row.deductions);
  // Rounded twice, to cents and then to euro: 50.00 withheld gives 50.76, then 51.
  row.tax_due = round_euro(tax_due_of(row.items[subpay_item::income_tax]));
  return row;
}

}  // namespace payroll
