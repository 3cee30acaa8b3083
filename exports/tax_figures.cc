/*
 * Turns a register record into the five tax figures by one of two paths. Permpay takes the
 * salaries row of the yearly certificate; subpay sums the written slots and does its own
 * deductions and rounding. On either path a negative amount in a summed slot throws ProgramEnd,
 * and no figures are returned.
 */
#include "exports/tax_figures.h"

#include "core/base/failure.h"
#include "core/base/numtext.h"
#include "exports/tax_yearly_figures.h"

namespace payroll {

namespace {

TaxFigures permpay_figures(const RegisterRecord& record) {
  const CertificateRow r = yearly_certificate(record, 1.0).salaries;
  return {r.items[14], r.deductions, r.net, r.tax_withheld(), r.tax_due};
}

ResultsVector written_slot_totals(const RegisterRecord& record) {
  ResultsVector sums(record.item_count());
  for (int slot = 1; slot <= RegisterRecord::kSlotCount; ++slot) {
    // The skip comes before the sign test, so a negative amount in an unwritten slot is ignored
    // here, while yearly_certificate refuses it.
    if (!record.is_slot_written(slot)) continue;
    for (int i = 0; i < record.item_count(); ++i) {
      const double amount = record.amount(slot, i);
      if (amount < 0) throw ProgramEnd{5};
      sums[i] += amount;
    }
  }
  return sums;
}

TaxFigures subpay_figures(const RegisterRecord& record) {
  const ResultsVector t = written_slot_totals(record);
  TaxFigures f;
  f.gross = round_cents(t[15]);
  f.tax_withheld = round_cents(t[16]);
  double deductions = 0;
  for (const int item : {17, 18, 20, 21, 22, 23, 24, 25, 26, 27, 30, 34}) deductions += t[item];
  f.deductions = round_cents(deductions);
  // Net comes from the two rounded figures, so gross less deductions agrees with it to the cent.
  f.net = round_cents(f.gross - f.deductions);
  // Rounded twice: 50.00 withheld gives 50.76 due, then 51.
  f.tax_due = round_euro(tax_due_on(f.tax_withheld));
  return f;
}

}  // namespace

TaxFigures tax_figures(const RegisterRecord& record, Program program) {
  return program == Program::subpay ? subpay_figures(record) : permpay_figures(record);
}

}  // namespace payroll
