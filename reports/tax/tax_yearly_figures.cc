#include "reports/tax/tax_yearly_figures.h"

#include "core/base/numtext.h"
#include "reports/certificates/certificate_figures.h"
#include "reports/register/register_printouts.h"

namespace payroll {

namespace {

TaxFigures permanent_figures(const RegisterRecord& record) {
  const CertificateRow r = certificate_figures(record, kCertificateExemptShare).salaries;
  return {round_cents(r.items[item::gross]), round_cents(r.deductions), round_cents(r.net),
          round_cents(r.items[item::income_tax]), round_cents(r.tax_due)};
}

TaxFigures substitute_figures(const RegisterRecord& record) {
  const ResultsVector t = written_slot_totals(record);
  TaxFigures f;
  f.gross = round_cents(t[subpay_item::gross]);
  f.tax_withheld = round_cents(t[subpay_item::income_tax]);
  double deductions = 0;
  for (const int i :
       {subpay_item::mtpy, subpay_item::teach, subpay_item::tsmede_pension,
        subpay_item::tsmede_special, subpay_item::oaed, subpay_item::tsmede_lump_sum,
        subpay_item::tsmede_health, subpay_item::tsmede_supplementary, subpay_item::overpayment,
        subpay_item::strike, subpay_item::tpdy, subpay_item::ika_total})
    deductions += t[i];
  f.deductions = round_cents(deductions);
  f.net = round_cents(f.gross - f.deductions);
  // The withheld tax is 98.5 % of the tax due.
  f.tax_due = round_euro(round_cents(f.tax_withheld * 100 / 98.5));
  return f;
}

}  // namespace

TaxFigures tax_figures(const RegisterRecord& record, Program program) {
  return program == Program::subpay ? substitute_figures(record) : permanent_figures(record);
}

}  // namespace payroll
