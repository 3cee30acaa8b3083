/*
 * Prints a table of yearly salary figures, one line for each record number the picker yields. The
 * same number reads the employee file and the register file, so the two must keep their records in
 * the same order.
 */
#include "reports/certificates/certificate_summary.h"

#include "core/base/cp737.h"
#include "core/base/text.h"
#include "reports/certificates/certificate_figures.h"
#include "reports/lists/list_page.h"

namespace payroll {

void certificates_summary(const RegisterPrintoutContext& ctx, const RegisterSources& sources,
                          EmployeePicker& employees) {
  ctx.out.line(
      "  Α.Φ.Μ.   ΟΝΟΜΑΤΕΠΩΝΥΜΟ               ΑΚΑΘΑΡΙ     ΚΡΑΤΗ      ΚΑΘΑΡΑ     ΦΟΡΟΣ     ΦΟΡΟΣ"_cp);
  ctx.out.line(
      "                                          ΣΤΑ      ΣΕΙΣ                  ΠΑΡΑΚΡ   ΑΝΑΛΟΓ"_cp);
  ctx.out.line(std::string(88, '-'));
  while (const std::optional<std::size_t> n = employees.next()) {
    const EmployeeRecord employee = sources.employees.read(*n);
    // Only the salaries row is kept, so the increase paid in slot 17 stays out of the table.
    const CertificateRow r =
        certificate_figures(sources.register_file.read(*n), kSummaryExemptShare).salaries;
    // The field widths add up to the 88 dashes of the heading: 10 + 1 + 25 + 11 + 10 + 11 + 10 +
    // 10.
    ctx.out.line(pad(employee.tax_id(), 10, 'L') + " " + pad(list_name(employee), 25, 'L') +
                 amount_field(r.items[item::gross], 11) + amount_field(r.deductions, 10) +
                 amount_field(r.net, 11) + amount_field(r.items[item::income_tax], 10) +
                 amount_field(r.tax_due, 10));
  }
  ctx.out.page_end();
}

}  // namespace payroll
