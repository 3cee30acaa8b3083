/*
 * Takes the five yearly figures from the certificate row of the employee's program, so the tax
 * files and the certificates rest on the same sums.
 */
#include "reports/tax/tax_yearly_figures.h"

#include "core/base/numtext.h"
#include "reports/certificates/certificate_figures.h"

namespace payroll {

namespace {

TaxFigures permanent_figures(const RegisterRecord& record) {
  const CertificateRow r = certificate_figures(record, kCertificateExemptShare).salaries;
  return {round_cents(r.items[item::gross]), round_cents(r.deductions), round_cents(r.net),
          round_cents(r.items[item::income_tax]), round_cents(r.tax_due)};
}

// The row's figures are passed on unrounded here, unlike the permanent ones; its tax due is in
// whole euro, 100.51 as 101.00.
TaxFigures substitute_figures(const RegisterRecord& record) {
  const CertificateRow r = substitute_certificate_row(record);
  return {r.items[subpay_item::gross], r.deductions, r.net, r.items[subpay_item::income_tax],
          r.tax_due};
}

}  // namespace

TaxFigures tax_figures(const RegisterRecord& record, Program program) {
  return program == Program::subpay ? substitute_figures(record) : permanent_figures(record);
}

}  // namespace payroll
