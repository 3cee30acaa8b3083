/*
 * Checks the loan expiry list against exact CP737 page text, with services held in memory.
 * one_service supplies the same three employees to both tests, and the second test removes one of
 * them to leave nothing to list. The helpers build the expected text: cp converts from UTF-8, sp
 * gives blanks and line adds the line end.
 */
#include "reports/loan_expiry.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/base/cp737.h"
#include "reports/statement_testing.h"

namespace payroll {
namespace {

using testing::MemoryServices;
using testing::statement_employee;

std::string cp(std::string_view utf8) { return utf8_to_cp737(utf8); }
std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string line(std::string_view utf8) { return cp(utf8) + "\r\n"; }

MemoryServices one_service() {
  EmployeeRecord papas = statement_employee("ΠΑΠΑΣ", "ΝΙΚΟΣ");
  papas.set_register_no("10234");
  papas.set_loan(LoanSlot::postal_consumer, {50, {30, 6, 2027}, "A1"});  // on the date
  papas.set_loan(LoanSlot::postal_savings, {30, {}, "P1"});  // no end date: not listed
  papas.set_loan(LoanSlot::deposits, {20, {1, 7, 2027}, "D1"});  // after the date
  papas.set_loan(LoanSlot::teady, {10, {15, 5, 2027}, "T1"});
  papas.set_loan(LoanSlot::oddy, {5.5, {}, ""});  // no end date: listed
  // List order 0 makes the record deleted, so its undated loan of 99, which would otherwise be
  // listed, must not reach the rows or the total.
  EmployeeRecord gone = statement_employee("ΔΙΑΓΡΑΜΜΕΝΟΣ", "ΚΩΣΤΑΣ");
  gone.set_list_order(0);
  gone.set_loan(LoanSlot::teady, {99, {}, ""});
  EmployeeRecord zita = statement_employee("ΖΗΤΑ", "ΕΛΕΝΗ");
  zita.set_register_no("555");
  // A deposits loan with a set end date before the tested 30/6/2027 is listed, unlike the undated
  // savings loan above.
  zita.set_loan(LoanSlot::deposits, {40, {1, 1, 2027}, "D2"});
  MemoryServices services;
  services.services = {{cp("ΣΧΟΛΕΙΟ Α"), std::vector{papas, gone, zita}}};
  return services;
}

TEST(LoanExpiry, LoansEndingOnOrBeforeTheDateOrUndatedExceptSavingsAndDeposits) {
  MemoryServices services = one_service();
  StringOutput out;
  print_loan_expiry({{30, 6, 2027}, true, true}, services, out, {});
  const std::string papas = "  1  10234 ΠΑΠΑΣ ΝΙΚΟΣ" + sp(5) + " ΣΧΟΛΕΙΟ Α" + sp(13);
  // The total 105.50 is 50 + 10 + 5.50 + 40, the four listed loans.
  const std::string expected =
      "\r\n\r\n" + line(sp(17) + "Κ Α Τ Α Σ Τ Α Σ Η   Ε Κ Π Α Ι Δ Ε Υ Τ Ι Κ Ω Ν" + sp(18)) +
      line(sp(22) + "με δάνεια που λήγουν έως 30/06/2027" + sp(23)) + "\r\n\r\n" +
      line(" α/α   ΟΝΟΜΑΤΕΠΩΝΥΜΟ           ΥΠΗΡΕΣΙΑ" + sp(11) + "ΕΥΡΩ" + sp(24)) +
      line(std::string(80, '-')) +
      // A short name longer than 9 is cut to its column.
      line(papas + " Καταν.Ταχ  30/06/2027  50.00") +
      line("  2" + papas.substr(3) + " Δαν. ΤΕΑΔ  15/05/2027  10.00") +
      line("  3" + papas.substr(3) + " ΟΔΔΥ     " + sp(12) + "   5.50") +
      line("  4  555 ΖΗΤΑ ΕΛΕΝΗ" + sp(8) + " ΣΧΟΛΕΙΟ Α" + sp(13) +
           " Παρακατ.   01/01/2027  40.00") +
      line(sp(72) + "--------") + line("       Σ Υ Ν Ο Λ Ο " + sp(50) + "    105.50") + "\f";
  EXPECT_EQ(out.text(), expected);
  // In CP737 a character is one byte, so the distance between line ends is the line's width in
  // columns.
  for (std::size_t at = 0, end; (end = out.text().find("\r\n", at)) != std::string::npos; at = end + 2)
    EXPECT_LE(end - at, 80u) << out.text().substr(at, end - at);
}

TEST(LoanExpiry, NothingEndingPrintsNothing) {
  MemoryServices services = one_service();
  // Without the first employee and the undated loan there, what remains is the deleted record and
  // a loan ending 1/1/2027, one day after the date asked for.
  services.services[0].records->erase(services.services[0].records->begin());
  StringOutput out;
  print_loan_expiry({{31, 12, 2026}, true, true}, services, out, {});
  EXPECT_EQ(out.text(), "");
  EXPECT_EQ(loan_short_name(15), cp("Καταν.Ταχ.Ταμ."));
  EXPECT_EQ(loan_short_name(22), cp("ΟΔΔΥ"));
}

}  // namespace
}  // namespace payroll
