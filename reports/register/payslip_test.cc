#include "reports/register/payslip.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "reports/register/register_printouts_testing.h"

namespace payroll {
namespace {

// The lines in UTF-8 with <WIDE>, <B> and </B> for the model's wide on, bold on and bold
// off, as code-page-737 bytes with DOS line ends.
std::string printed(const std::vector<std::string>& lines, const PrinterSequences& s) {
  std::string text;
  for (std::string line : lines) {
    for (const auto& [mark, bytes] : {std::pair<std::string, std::string>{"<WIDE>", s.wide_on},
                                      {"<B>", s.bold_on}, {"</B>", s.bold_off}})
      for (std::size_t at; (at = line.find(mark)) != std::string::npos;) line.replace(at, mark.size(), bytes);
    text += utf8_to_cp737(line) + "\r\n";
  }
  return text + "\f";
}

struct PayslipTest : ::testing::Test {
  PayslipTest() {
    employee.set_register_no("565308");
    employee.set_tax_id("012345678");
    employee.set_branch("ΠΕ70"_cp);
    employee.set_pay_grade(13);
    employee.set_bank_account("5012034567");
    service.set_title("1ο ΔΗΜΟΤΙΚΟ ΒΟΛΟΥ"_cp);
    service.set_clearing_officer("ΠΑΠΑΔΟΠΟΥΛΟΥ ΜΑΡΙΑ"_cp);
  }
  std::string print(int slot, PrinterModel model = PrinterModel::pdf) {
    StringOutput out;
    const PrinterSequences sequences = printer_sequences(model);
    payslip({out, "ΥΠΟΥΡΓΕΙΟ ΠΑΙΔΕΙΑΣ"_cp, service, sequences, catalogue, 2027}, employee, record, slot);
    return out.text();
  }

  EmployeeRecord employee = testing::person("ΠΑΠΑΔΟΠΟΥΛΟΣ", "ΓΙΩΡΓΟΣ");
  ServicesRecord service;
  RegisterRecord record;
  PayItemsCatalogue catalogue = permpay_catalogue({});
};

// Every amount that is not zero after rounding to cents, by its catalogue name; the
// partial total and the 0.004 of the postgraduate allowance are not shown.
TEST_F(PayslipTest, TheMonthOfOneEmployee) {
  testing::post(record, 1, {{0, 1000}, {1, 50}, {2, 0.004}, {11, 1050}, {13, 45.5}, {14, 1095.5}, {15, 60},
                            {16, 25.5}, {41, 85.5}, {42, 1010}, {43, 505}, {44, 505}});
  EXPECT_EQ(print(1), printed({
                          "ΥΠΟΥΡΓΕΙΟ ΠΑΙΔΕΙΑΣ",
                          "1ο ΔΗΜΟΤΙΚΟ ΒΟΛΟΥ",
                          "Εκκαθαριστής: ΠΑΠΑΔΟΠΟΥΛΟΥ ΜΑΡΙΑ",
                          "",
                          "                  <WIDE>ΕΚΚΑΘΑΡΙΣΤΙΚΟ ΣΗΜΕΙΩΜΑ",
                          "                                ΙΑΝΟΥΑΡΙΟΣ 2027                                 ",
                          "",
                          " Ονοματεπώνυμο    : ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΙΩΡΓΟΣ",
                          " Αριθμός Μητρώου  : 565308              Α.Φ.Μ. : 012345678",
                          " Κλάδος           : ΠΕ70                Μ.Κ.   : 13",
                          "",
                          " <B>ΑΠΟΔΟΧΕΣ</B>",
                          "   ΒΑΣΙΚΟΣ ΜΙΣΘΟΣ                            1000.00",
                          "   ΟΙΚΟΓΕΝ. ΠΑΡΟΧΗ                             50.00",
                          "   ΕΠΙΚ.ΕΡΓΟΔ. 0292                            45.50",
                          "<B>   ΑΚΑΘΑΡΙΣΤΑ                                1095.50</B>",
                          "",
                          " <B>ΚΡΑΤΗΣΕΙΣ</B>",
                          "   ΦΟΡΟΣ ΕΙΣΟΔΗΜΑΤ.                            60.00",
                          "   ΥΓΕΙΟΝ.ΠΕΡΙΘΑΛΨΗ                            25.50",
                          "<B>   ΣΥΝΟΛΟ ΚΡΑΤΗΣΕΩΝ                            85.50</B>",
                          "",
                          "<B>   ΚΑΘΑΡΑ                                    1010.00</B>",
                          "   Α' ΔΕΚΑΠΕΝΘΗΜΕΡΟ                           505.00",
                          "   Β' ΔΕΚΑΠΕΝΘΗΜΕΡΟ                           505.00",
                          "",
                          " Λογαριασμός      : 5012034567",
                      },
                      printer_sequences(PrinterModel::pdf)));
}

// An overtime slot shows its hours and rate above the earnings; a negative difference paid
// back keeps its sign; the IBAN follows the account; "Windows" writes no control byte.
TEST_F(PayslipTest, AnOvertimeSlotANegativeAmountAndTheIban) {
  employee.set_iban("1234567890");
  testing::post(record, 16, {{0, 12}, {1, 9.5}, {2, 114}, {14, 114}, {39, -20}, {41, -20}, {42, 134}});
  const std::string text = cp737_to_utf8(print(16, PrinterModel::windows));
  EXPECT_NE(text.find("\r\n   ΩΡΕΣ ΥΠΕΡΩΡΙΑΣ                              12.00\r\n"
                      "   ΩΡΙΑΙΑ ΑΝΤΙΜΙΣΘΙΑ                            9.50\r\n"
                      "   ΠΟΣΟ ΥΠΕΡΩΡΙΩΝ                             114.00\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\r\n   ΑΧΡ.ΚΑΤΑΒΛΗΘΕΝΤΑ                           -20.00\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\r\n Λογαριασμός      : 5012034567\r\n IBAN             : GR1234567890\r\n\f"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find('\x1B'), std::string::npos);
}

TEST_F(PayslipTest, WhoHasOneAndTheFileNames) {
  EXPECT_FALSE(has_payslip(employee, record, 3));
  testing::post(record, 3, {});
  EXPECT_TRUE(has_payslip(employee, record, 3));
  employee.set_list_order(0);
  EXPECT_FALSE(has_payslip(employee, record, 3));

  EXPECT_EQ(payslip_file_name(employee, 3, 2027), "012345678-2027-03.pdf");
  employee.set_tax_id("0123/4.5 ");
  EXPECT_EQ(payslip_file_name(employee, 14, 2027), "0123_4_5-2027-14.pdf");
  employee.set_tax_id("");
  EXPECT_EQ(payslip_file_name(employee, 1, 2027), utf8_to_cp737("ΑΜ565308-2027-01.pdf"));
  EXPECT_EQ(service_payslips_file_name("SCH1  ", 1, 2027), "SCH1-2027-01.pdf");
}

}  // namespace
}  // namespace payroll
