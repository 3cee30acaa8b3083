/*
 * Checks the text of print_loan_statements for three employees and three register records, kept in
 * memory and paired by position. The fixture fills them with March amounts and a few others that
 * must be ignored. The tests print them as they stand or change the register first, and compare
 * the result with text converted from UTF-8 to CP737.
 */
#include "reports/statements/loan_statements.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "reports/statements/statement_testing.h"

namespace payroll {
namespace {

using testing::MemoryEmployees;
using testing::statement_employee;

std::string cp(std::string_view utf8) { return utf8_to_cp737(utf8); }
std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string line(std::string_view utf8) { return cp(utf8) + "\r\n"; }

struct MemoryRegister final : RegisterFile {
  std::vector<RegisterRecord> records;
  RegisterRecord read(std::size_t n) override {
    // Acts as a register file that ends early: reading past the last record fails with code 100.
    if (n >= records.size()) throw IoError{100, "register"};
    return records[n];
  }
  // Printing statements only reads the register, so a write would make the test fail.
  void write(std::size_t, const RegisterRecord&) override { throw std::logic_error("read only"); }
};

constexpr int kMarch = 3;

struct LoanStatementsTest : ::testing::Test {
  LoanStatementsTest() {
    EmployeeRecord papas = statement_employee("ΠΑΠΑΣ", "ΝΙΚΟΣ");
    papas.set_father_name(cp("ΓΕΩΡΓΙΟΣ"));
    // The leading blank is there to be trimmed: the page shows A100 at the start of its column.
    papas.set_loan(LoanSlot::postal_consumer, {50, {}, " A100"});
    papas.set_loan(LoanSlot::insurance_0832, {0, {}, "S7"});
    EmployeeRecord alfa = statement_employee("ΑΛΦΑ", "ΜΑΡΙΑ");
    alfa.set_father_name(cp("ΙΩΑΝΝΗΣ"));
    alfa.set_loan(LoanSlot::postal_consumer, {20, {}, "B7"});
    EmployeeRecord zita = statement_employee("ΖΗΤΑ", "ΕΛΕΝΗ");
    employees.records = {papas, alfa, zita};

    RegisterRecord p;
    p.set_slot_mark(kMarch, 1);
    p.set_amount(kMarch, 30, 50);
    // The four items of the ΤΣΜΕΔΕ statement, which prints their sum: 10 + 5 + 2.5 + 1.25 = 18.75.
    for (auto [item, amount] : {std::pair{25, 10.0}, {26, 5.0}, {27, 2.5}, {28, 1.25}})
      p.set_amount(kMarch, item, amount);
    p.set_amount(kMarch + 1, 24, 300);  // April's garnishment is not March's
    RegisterRecord a;
    a.set_slot_mark(kMarch, 1);
    a.set_amount(kMarch, 30, 20);
    RegisterRecord z;  // March not written: its amount does not count
    z.set_amount(kMarch, 30, 99);
    z.set_amount(kMarch, 24, 99);
    register_file.records = {p, a, z};
  }

  std::string print(bool teaching = true) {
    StringOutput out;
    print_loan_statements({cp("ΥΠΟΥΡΓΕΙΟ ΠΑΙΔΕΙΑΣ"), teaching, cp("ΣΧΟΛΕΙΟ Α"), kMarch, 2027},
                          employees, register_file, out);
    return out.text();
  }

  MemoryEmployees employees{{}};
  MemoryRegister register_file;
};

// The ΤΣΜΕΔΕ page comes first because the table of deductions has it before the consumer loans. On
// the consumer page ΑΛΦΑ precedes ΠΑΠΑΣ although read later, and 20 + 50 gives 70.00.
TEST_F(LoanStatementsTest, OnlyStatementsWithATotalGetAPageOfSortedLines) {
  const std::string heading =
      "\r\n" + line("ΥΠΟΥΡΓΕΙΟ ΠΑΙΔΕΙΑΣ" + sp(12) + "ΑΡΙΘ.ΚΩΔ.  19" + sp(11) + "Ετος 2027") +
      line("ΠΡΩΤΟΒΑΘΜΙΑ ΕΚΠΑΙΔΕΥΣΗ" + sp(8) + "     >>   210" + sp(11)) + line("ΣΧΟΛΕΙΟ Α") +
      "\r\n\r\n" + line(sp(30) + "ΜΑΡΤΙΟΣ 2027") + "\r\n\r\n";
  const std::string columns = "\r\n\r\n" +
                              line("ΟΝΟΜΑΤΕΠΩΝΥΜΟ" + sp(12) + "ΠΑΤΡΩΝΥΜΟ" + sp(6) + "ΚΩΔΙΚΟΣ" +
                                   sp(8) + sp(5) + sp(6) + "ΕΥΡΩ") +
                              line(std::string(70, '-'));
  const std::string tsmede =
      heading +
      line(sp(9) + "Κατάσταση εκπαιδευτικών με κράτηση ΤΣΜΕΔΕ (Ολες οι κρατήσεις)" + sp(10)) +
      columns + line("ΠΑΠΑΣ ΝΙΚΟΣ" + sp(14) + "ΓΕΩΡΓΙΟΣ" + sp(7) + "S7" + sp(18) + "     18.75") +
      line(sp(62) + "--------") + line("Σ Υ Ν Ο Λ Α " + sp(13) + sp(35) + "     18.75") + "\f";
  const std::string consumer =
      heading +
      line(sp(6) + "Κατάσταση εκπαιδευτικών με κράτηση για Καταναλωτικό Δάνειο Ταχ.Ταμ." + sp(7)) +
      columns + line("ΑΛΦΑ ΜΑΡΙΑ" + sp(15) + "ΙΩΑΝΝΗΣ" + sp(8) + "B7" + sp(18) + "     20.00") +
      line("ΠΑΠΑΣ ΝΙΚΟΣ" + sp(14) + "ΓΕΩΡΓΙΟΣ" + sp(7) + "A100" + sp(16) + "     50.00") +
      line(sp(62) + "--------") + line("Σ Υ Ν Ο Λ Α " + sp(13) + sp(35) + "     70.00") + "\f";
  // Nobody has a garnishment in March: no garnishment page.
  EXPECT_EQ(print(), tsmede + consumer);
}

TEST_F(LoanStatementsTest, AdministrativeStaffHeadingAndNothingWithoutAmounts) {
  const std::string text = print(false);
  // Cuts out the second heading row. The text opens with a line end, then the ministry row takes
  // 63 characters, so its line end is at 65 and the next row starts at 67. A search from 70
  // therefore finds the end of that row.
  EXPECT_EQ(text.substr(0, text.find("\r\n", 70) + 2).substr(text.find("\r\n", 2) + 2),
            line("ΚΕΝΤΡΙΚΗ ΥΠΗΡΕΣΙΑ" + sp(13) + "     >>   110" + sp(11)));
  // A refund entered as a negative amount makes the total not above 0: no page.
  RegisterRecord& a = register_file.records[1];
  // Consumer loans now come to 50 - 70 = -20, so the positive 50 of ΠΑΠΑΣ is not printed either;
  // ΤΣΜΕΔΕ comes to -18.75.
  a.set_amount(kMarch, 30, -70);
  register_file.records[0].set_amount(kMarch, 25, -18.75);
  register_file.records[0].set_amount(kMarch, 26, 0);
  register_file.records[0].set_amount(kMarch, 27, 0);
  register_file.records[0].set_amount(kMarch, 28, 0);
  EXPECT_EQ(print(), "");
}

TEST_F(LoanStatementsTest, ARegisterShorterThanTheEmployeeFileIsAFileError) {
  // Leaves ΖΗΤΑ, the third employee, without a register record; the printing code lets the IoError
  // through to its caller.
  register_file.records.pop_back();
  EXPECT_THROW(print(), IoError);
}

}  // namespace
}  // namespace payroll
