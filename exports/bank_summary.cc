/*
 * Turns a conversion's totals into the run summary, with labels in code page 737.
 */
#include "exports/bank_summary.h"

#include "core/base/cp737.h"
#include "core/base/numtext.h"

namespace payroll {

RunSummary bank_summary(const BankTotals& totals, bool charges, const DosPathMapper& names,
                        const std::string& payment_file) {
  RunSummary s;
  s.employees = static_cast<std::size_t>(totals.employees);
  s.total_paid = totals.sent;
  s.employees_label = " Ατομα : "_cp;
  s.total_label = " Συνολικό Ποσό : "_cp;
  // Without `charges` the line is left out altogether, not shown as zero.
  if (charges) s.figures.push_back(std::string(" Κρατήσεις : "_cp) + amount_text(totals.charges, 0, 2));
  s.add_file(names, payment_file);
  return s;
}

}  // namespace payroll
