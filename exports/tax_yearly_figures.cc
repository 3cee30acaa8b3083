/*
 * Computes the certificate by splitting the yearly sums into rows. The slots are added up, the
 * fund items merged and the exempt part of slot 17 taken off, which gives the total row; the rest
 * of slot 17 is the increase row, and salaries are the difference of the two. finish then rounds
 * each row and derives its net, so it has to run after the rows have been subtracted.
 */
#include "exports/tax_yearly_figures.h"

#include "core/base/failure.h"
#include "core/base/numtext.h"

namespace payroll {

namespace {

constexpr int kNegativeAmounts = 5;

// The year totals over all 25 slots, refusing a negative amount anywhere.
ResultsVector year_totals(const RegisterRecord& record) {
  ResultsVector sums(record.item_count());
  for (int slot = 1; slot <= RegisterRecord::kSlotCount; ++slot)
    for (int i = 0; i < record.item_count(); ++i) {
      const double amount = record.amount(slot, i);
      // The amount is tested as stored, before rounding, so even a fraction of a cent below 0 ends
      // the run.
      if (amount < 0) throw ProgramEnd{kNegativeAmounts};
      sums[i] += amount;
    }
  return sums;
}

// The deductions of the salaries and total rows: health, ΜΤΠΥ (with its new-entrant share),
// ΤΕΑΔΥ (all three items), provident fund, pension, ΤΣΜΕΔΕ (its four items), ΤΕΑΧ and alimony,
// overpayment recovery and the strike deduction.
double taxable_deductions(const ResultsVector& x) {
  // Expects items already merged by yearly_certificate: 17 holds 18, 19 holds 20 and 21, 25 holds
  // 26 to 28. Adding those again here would count them twice.
  return round_cents(x[16] + x[17] + x[19] + x[22] + x[23] + x[25] + x[24] + x[39] + x[40]);
}

void finish(CertificateRow& row, double deductions, double tax_due) {
  for (int i = 0; i < row.items.item_count(); ++i) row.items[i] = round_cents(row.items[i]);
  row.deductions = deductions;
  // Reads item 14 after the loop has rounded it.
  row.net = round_cents(row.items[14] - deductions);
  row.tax_due = round_cents(tax_due);
}

}  // namespace

// 98.50 withheld gives 100.00 due.
double tax_due_on(double tax_withheld) { return round_cents(tax_withheld * 100 / 98.5); }

YearlyCertificate yearly_certificate(const RegisterRecord& record, double exempt_share) {
  const ResultsVector totals = year_totals(record);
  const ResultsVector s = record.slot_amounts(kIncreaseSlot);
  YearlyCertificate c{{ResultsVector(record.item_count())},
                      {ResultsVector(record.item_count())},
                      {ResultsVector(record.item_count())}};

  ResultsVector& t = c.total.items;
  for (int i = 0; i < t.item_count(); ++i) t[i] = round_cents(totals[i]);
  // Items 18, 20, 21 and 26 to 28 keep their own values after the merge; only the receiving items
  // change.
  t[17] += t[18];
  t[19] += t[20] + t[21];
  t[25] += t[26] + t[27] + t[28];

  // Rounded once and then used for both rows, so what leaves the total matches what the increase
  // row lacks.
  const double a14 = round_cents(s[14] * exempt_share);
  const double a16 = round_cents(s[16] * exempt_share);
  const double a17 = round_cents(s[17] * exempt_share);
  t[14] -= a14;
  t[16] -= a16;
  t[17] -= a17;
  c.exempt_gross = a14;
  c.exempt_deductions = round_cents(a16 + a17);

  ResultsVector& u = c.increase.items;
  // Only items 14 to 17 are set; the others stay 0, so subtracting this row leaves them with
  // salaries.
  u[14] = s[14] - a14;
  u[15] = s[15];
  u[16] = s[16] - a16;
  u[17] = s[17] - a17;

  ResultsVector& r = c.salaries.items;
  // The exempt part cancels out. With 1100 in all, 100 in slot 17 and share 0.2, the total is
  // 1080, the increase 80 and salaries 1000; with share 1.0 they are 1000, 0 and 1000.
  for (int i = 0; i < r.item_count(); ++i) r[i] = t[i] - u[i];

  const double due_total = tax_due_on(round_cents(t[15]));
  const double due_increase = tax_due_on(s[15]);
  finish(c.total, taxable_deductions(t), due_total);
  finish(c.increase, round_cents(u[16] + u[17]), due_increase);
  // The tax due is a difference, not a new calculation on the salaries' tax, so the rows add up to
  // the total to the cent.
  finish(c.salaries, taxable_deductions(r), due_total - due_increase);
  return c;
}

}  // namespace payroll
