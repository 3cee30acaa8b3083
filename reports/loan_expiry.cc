/*
 * Prints the loans that end by a chosen date, numbered across the services and followed by their
 * sum. print_loan_expiry walks the services, then the live employees, then the loan criteria in
 * ascending order; listed decides whether a loan belongs, and loan_short_name supplies its label.
 * StatementPages takes the rows one at a time and can stop the run early.
 */
#include "reports/loan_expiry.h"

#include <array>

#include "core/base/cp737.h"
#include "core/base/dates.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "core/calc/deductions.h"
#include "reports/statement_criteria.h"

namespace payroll {

namespace {

// Indexed by criterion minus kFirstLoanCriterion, so the order must follow the criteria: criterion
// 18 takes entry 3, "Παρακατ.".
constexpr std::array<std::string_view, 8> kShortNames = {
    "Καταν.Ταχ.Ταμ."_cp, "0825"_cp,    "Ταχ.Ταμιευτ."_cp, "Παρακατ."_cp,
    "Δαν. ΤΕΑΔΥ"_cp,     "Δαν. ΜΤ"_cp, "Αχρεωστ."_cp,     "ΟΔΔΥ"_cp};

std::string trimmed(std::string_view t) { return trim_left(trim_right(t)); }


bool listed(int criterion, const Loan& loan, Date ending_by) {
  if (loan.end_date == Date{})
    return criterion != 17 && criterion != 18;  // postal savings, deposits and loans
  // The bound is 1 rather than 0 so that a loan ending on the date itself is kept.
  return days(loan.end_date, ending_by) <= 1;   // on or before the date
}

}  // namespace

std::string_view loan_short_name(int criterion) {
  // A criterion outside the table makes at throw std::out_of_range; one below the first turns into
  // a huge index and throws too.
  return kShortNames.at(static_cast<std::size_t>(criterion - kFirstLoanCriterion));
}

void print_loan_expiry(const LoanExpiryChoices& c, StatementServices& services, ReportOutput& out,
                       const StatementHooks& hooks) {
  StatementPages pages(out, c.printer,
                       std::string("με δάνεια που λήγουν έως "_cp) + date_text(c.ending_by),
                       std::string("ΕΥΡΩ"_cp), c.teaching, hooks.next_screen_page);
  double total = 0;
  for (std::size_t i = 0; i < services.count(); ++i) {
    std::unique_ptr<EmployeeFile> file = services.open(i);
    if (!file) continue;
    const std::string title = services.title(i);
    const std::size_t n = file->record_count();
    for (std::size_t k = 0; k < n; ++k) {
      const EmployeeRecord r = file->read(k);
      if (r.is_deleted()) continue;
      const std::string who =
          " " + trimmed(r.register_no()) + " " + employee_name(r);
      for (int criterion = kFirstLoanCriterion; criterion <= kLastLoanCriterion; ++criterion) {
        const Loan loan = r.loan(criterion_loan_slot(criterion));
        if (loan.amount == 0 || !listed(criterion, loan, c.ending_by)) continue;
        total += loan.amount;
        const std::string end = loan.end_date == Date{} ? "" : date_text(loan.end_date);
        // Texts are cut to their columns so the line keeps to the page.
        const std::string values = pad(" " + pad(loan_short_name(criterion), 9, 'L') +
                                           pad(end, 12, 'R') + amount_text(loan.amount, 7, 2),
                                       29, 'R');
        // The row is built in a callback because its running number comes from pages.
        const bool more = pages.add([&](int number) {
          return int_text(number, 3) + " " + pad(who, 23, 'L') + " " + pad(title, 22, 'L') + values;
        });
        // Leaves without finish, so a printout that was stopped gets no total.
        if (!more) return;
      }
    }
  }
  pages.finish(total);
}

}  // namespace payroll
