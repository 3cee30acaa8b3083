/*
 * Checks the payslip's text before any PDF is made, by printing into a string. Two tests, one for
 * each program, compare a whole page byte by byte, control sequences and column widths included;
 * the others search single lines printed with the Windows model, where no control bytes stand
 * between the texts. Each program has a fixture with an employee, a service, a register record and
 * the matching catalogue, and a test posts amounts to a slot before it prints that slot. The rules
 * for who has a payslip and for the file names are checked without printing.
 */
#include "reports/register/payslip.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "reports/register/register_printouts_testing.h"
#include "variants/subpay/subpay_catalogue.h"

namespace payroll {
namespace {

// The lines in UTF-8 with <WIDE>, <B> and </B> for the model's wide on, bold on and bold
// off, as code-page-737 bytes with DOS line ends.
std::string printed(const std::vector<std::string>& lines, const PrinterSequences& s) {
  std::string text;
  // Taken by value, because the marks are replaced inside the line.
  for (std::string line : lines) {
    for (const auto& [mark, bytes] : {std::pair<std::string, std::string>{"<WIDE>", s.wide_on},
                                      {"<B>", s.bold_on}, {"</B>", s.bold_off}})
      for (std::size_t at; (at = line.find(mark)) != std::string::npos;) line.replace(at, mark.size(), bytes);
    text += utf8_to_cp737(line) + "\r\n";
  }
  // The form feed is the page end that closes the payslip; with it in the expected text, anything
  // printed after the last line fails the comparison.
  return text + "\f";
}

// A permpay employee without an IBAN; the tests that need one set it themselves.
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
    // The list stops at the year, so the context keeps its default program, permpay. The employee
    // is converted at each call, and a change made by a test just before printing is therefore
    // seen.
    payslip({out, "ΥΠΟΥΡΓΕΙΟ ΠΑΙΔΕΙΑΣ"_cp, service, sequences, catalogue, 2027}, payslip_employee(employee),
            record, slot);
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
  // The posted sums agree: 1000 + 50 = 1050 partial total, + 45.50 = 1095.50 gross; 60 + 25.50 =
  // 85.50 deductions; 1095.50 - 85.50 = 1010 net, split into 505 and 505. Item 2 is not zero as
  // stored but rounds to 0.00, so its line is dropped.
  testing::post(record, 1, {{0, 1000}, {1, 50}, {2, 0.004}, {11, 1050}, {13, 45.5}, {14, 1095.5}, {15, 60},
                            {16, 25.5}, {41, 85.5}, {42, 1010}, {43, 505}, {44, 505}});
  // The blanks are part of the test. An amount line is 3 blanks, the name padded to 37 and the
  // amount in 12, 52 columns in all. The period line is centred in 80: "ΙΑΝΟΥΑΡΙΟΣ 2027" has 15
  // characters, which leaves 32 blanks before it and 33 after. A left field starts after its
  // 20-column label and is padded to column 40, where the second label begins. With no IBAN the
  // account is the last line.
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
  // In an overtime slot items 0, 1 and 2 are the hours, the rate and the amount: 12 x 9.50 = 114.
  // The deduction of -20 raises the net to 114 + 20 = 134. Its line is kept because the test is
  // for not zero, not for above zero.
  testing::post(record, 16, {{0, 12}, {1, 9.5}, {2, 114}, {14, 114}, {39, -20}, {41, -20}, {42, 134}});
  const std::string text = cp737_to_utf8(print(16, PrinterModel::windows));
  // The three lines must follow one another directly: the hours and the rate are also among the
  // section's ordinary items, and would come a second time if section() did not skip those already
  // shown.
  EXPECT_NE(text.find("\r\n   ΩΡΕΣ ΥΠΕΡΩΡΙΑΣ                              12.00\r\n"
                      "   ΩΡΙΑΙΑ ΑΝΤΙΜΙΣΘΙΑ                            9.50\r\n"
                      "   ΠΟΣΟ ΥΠΕΡΩΡΙΩΝ                             114.00\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\r\n   ΑΧΡ.ΚΑΤΑΒΛΗΘΕΝΤΑ                           -20.00\r\n"), std::string::npos) << text;
  // The record holds the IBAN without its country code, and the payslip puts "GR" before it. The
  // form feed at the end of the pattern makes this the last line of the page.
  EXPECT_NE(text.find("\r\n Λογαριασμός      : 5012034567\r\n IBAN             : GR1234567890\r\n\f"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find('\x1B'), std::string::npos);
}

TEST_F(PayslipTest, WhoHasOneAndTheFileNames) {
  EXPECT_FALSE(has_payslip(payslip_employee(employee), record, 3));
  // Posting no amounts still marks the slot as written, and that alone decides: a payslip may
  // consist of zero totals.
  testing::post(record, 3, {});
  EXPECT_TRUE(has_payslip(payslip_employee(employee), record, 3));
  // A list order of 0 makes the record count as deleted, so the written slot no longer gives a
  // payslip.
  employee.set_list_order(0);
  EXPECT_FALSE(has_payslip(payslip_employee(employee), record, 3));

  EXPECT_EQ(payslip_file_name(payslip_employee(employee), 3, 2027), "012345678-2027-03.pdf");
  // The blank at the end is trimmed before the key is cleaned, so it leaves no "_" behind; the
  // slash and the dot inside become one "_" each.
  employee.set_tax_id("0123/4.5 ");
  EXPECT_EQ(payslip_file_name(payslip_employee(employee), 14, 2027), "0123_4_5-2027-14.pdf");
  employee.set_tax_id("");
  // The Greek prefix passes through file_key unchanged, since its code-page-737 bytes fall in the
  // range taken as letters.
  EXPECT_EQ(payslip_file_name(payslip_employee(employee), 1, 2027), utf8_to_cp737("ΑΜ565308-2027-01.pdf"));
  // The padding of the service code is trimmed first; otherwise each blank would turn into "_".
  EXPECT_EQ(service_payslips_file_name("SCH1  ", 1, 2027), "SCH1-2027-01.pdf");
}

// A substitute's payslip over subpay's 39 items.
struct SubpayPayslipTest : ::testing::Test {
  SubpayPayslipTest() {
    substitute.set_list_order(1);
    substitute.set_surname("ΓΑΜΜΑ"_cp);
    substitute.set_first_name("ΔΕΛΤΑ"_cp);
    // Nine characters, more than permpay's record holds: payslip_employee must take the number
    // from the subpay record itself and not from the identity it converts to.
    substitute.set_register_no("123456789");
    substitute.set_tax_id("098765432");
    substitute.set_branch("ΠΕ70"_cp);
    substitute.set_bank_account("5012034567");
    substitute.set_iban("1234567890123456789012345");
    service.set_title("ΑΝΑΠΛΗΡΩΤΕΣ ΒΟΛΟΥ"_cp);
    service.set_clearing_officer("ΝΙΚΟΥ ΕΛΕΝΗ"_cp);
  }
  std::string print(int slot, PrinterModel model = PrinterModel::pdf) {
    StringOutput out;
    const PrinterSequences sequences = printer_sequences(model);
    // The program must be named here, since the default would read this 39-item record with
    // permpay's item numbers.
    payslip({out, "ΥΠΟΥΡΓΕΙΟ ΠΑΙΔΕΙΑΣ"_cp, service, sequences, catalogue, 2026, Program::subpay},
            payslip_employee(substitute), record, slot);
    return out.text();
  }

  // The fixture sets no pay grade, so the 18 in the expected page comes from new_record.
  SubpayRecord substitute = SubpayRecord::new_record(2026);
  ServicesRecord service;
  RegisterRecord record{kSubpayItemCount};
  PayItemsCatalogue catalogue = subpay_catalogue(false);
};

// October of 22 days of service, package 101: ΙΚΑ 28.56 % and 16.5 % of the 850.00 of
// items 0 to 10, ΤΕΑΧ 2 % for each side. Gross 850.00 + 242.76 + 17.00 = 1109.76; the
// deductions 40.75 + 8.50 + 17.00 + 8.50 = 74.75 leave a net of 1035.01, from which the
// ΙΚΑ total 242.76 + 140.25 = 383.01 comes off: 652.00 paid, 326.00 in each fortnight. The
// employer's ΙΚΑ shows among the earnings, which the gross holds, and again in the ΙΚΑ part;
// the partial total, the 0.004 of item 2 and the nine-character register number whole.
TEST_F(SubpayPayslipTest, TheMonthOfASubstitute) {
  namespace si = subpay_item;
  // Two amounts are posted twice under different items. The employer's 242.76 is an earning, so
  // that the gross holds it, and again a part of the ΙΚΑ total, which takes it off the net. The
  // 17.00 is the employer's supplement among the earnings and also a deduction.
  testing::post(record, 10,
                {{si::basic_salary, 800}, {si::family_allowance, 50}, {si::postgraduate, 0.004},
                 {si::partial_total, 850}, {si::ika_employer_earning, 242.76}, {si::employer_supplement, 17},
                 {si::gross, 1109.76}, {si::income_tax, 40.75}, {si::mtpy, 8.5}, {si::teach, 17}, {si::tpdy, 8.5},
                 {si::deductions_total, 74.75}, {si::net, 1035.01}, {si::ika_employer, 242.76},
                 {si::ika_employee, 140.25}, {si::ika_total, 383.01}, {si::to_beneficiary, 652},
                 {si::first_instalment, 326}, {si::second_instalment, 326}});
  // Slot 10 is one of the slots whose mark is a number of days, so 22 is printed under the
  // employee's lines.
  record.set_slot_mark(10, 22);
  // The order after the deductions is what differs from permpay: the net comes first, then the ΙΚΑ
  // part, the amount paid and its two instalments. The instalments therefore stand below 652.00
  // and not below the net of 1035.01.
  EXPECT_EQ(print(10), printed({
                           "ΥΠΟΥΡΓΕΙΟ ΠΑΙΔΕΙΑΣ",
                           "ΑΝΑΠΛΗΡΩΤΕΣ ΒΟΛΟΥ",
                           "Εκκαθαριστής: ΝΙΚΟΥ ΕΛΕΝΗ",
                           "",
                           "                  <WIDE>ΕΚΚΑΘΑΡΙΣΤΙΚΟ ΣΗΜΕΙΩΜΑ",
                           "                                 ΟΚΤΩΒΡΙΟΣ 2026                                 ",
                           "",
                           " Ονοματεπώνυμο    : ΓΑΜΜΑ ΔΕΛΤΑ",
                           " Αριθμός Μητρώου  : 123456789           Α.Φ.Μ. : 098765432",
                           " Κλάδος           : ΠΕ70                Μ.Κ.   : 18",
                           " Ημέρες υπηρεσίας : 22",
                           "",
                           " <B>ΑΠΟΔΟΧΕΣ</B>",
                           "   ΜΙΣΘΟΣ ΚΛΙΜΑΚΙΟΥ                           800.00",
                           "   ΟΙΚΟΓΕΝ. ΠΑΡΟΧΗ                             50.00",
                           "   ΙΚΑ ΕΡΓΟΔΟΤΗ                               242.76",
                           "   ΕΠΙΚ.ΕΡΓΟΔ. 0352                            17.00",
                           "<B>   ΑΚΑΘΑΡΙΣΤΑ                                1109.76</B>",
                           "",
                           " <B>ΚΡΑΤΗΣΕΙΣ</B>",
                           "   ΦΟΡΟΣ ΕΙΣΟΔΗΜΑΤ.                            40.75",
                           "   ΜΤΠΥ                                         8.50",
                           "   ΤΕΑΧ                                        17.00",
                           "   ΤΠΔΥ                                         8.50",
                           "<B>   ΣΥΝΟΛΟ ΚΡΑΤΗΣΕΩΝ                            74.75</B>",
                           "",
                           "<B>   ΚΑΘΑΡΑ                                    1035.01</B>",
                           "",
                           " <B>ΕΙΣΦΟΡΕΣ ΙΚΑ</B>",
                           "   ΙΚΑ ΕΡΓΟΔΟΤ                                242.76",
                           "   ΙΚΑ ΑΣΦΑΛΙΣΜΕΝΟΥ                           140.25",
                           "<B>   ΣΥΝΟΛΟ ΙΚΑ                                 383.01</B>",
                           "",
                           "<B>   ΣΤΟ ΔΙΚΑΙΟΥΧΟ                              652.00</B>",
                           "   Α' ΔΕΚΑΠΕΝΘΗΜΕΡΟ                           326.00",
                           "   Β' ΔΕΚΑΠΕΝΘΗΜΕΡΟ                           326.00",
                           "",
                           " Λογαριασμός      : 5012034567",
                           " IBAN             : GR1234567890123456789012345",
                       },
                       printer_sequences(PrinterModel::pdf)));
}

// The days of service are the mark of subpay's replace postings (its months, bonuses and
// leave compensation, slot 16, which has no overtime view); its overtime group 17 to 19
// and the differences keep other marks. A substitute not insured with ΙΚΑ keeps the part
// and its total, no share.
TEST_F(SubpayPayslipTest, WhichSlotsTellTheDaysAndHaveTheOvertimeView) {
  // The slots are chosen around the limits: 1 and 16 are the first and last that show days, 19 has
  // the overtime view, and 23 has neither.
  const struct {
    int slot;
    const char* period;
    bool days;
    bool overtime;
  } cases[] = {{1, "ΙΑΝΟΥΑΡΙΟΣ 2026", true, false},     {15, "ΕΠΙΔΟΜΑ ΑΔΕΙΑΣ 2026", true, false},
               {16, "ΑΠΟΖΗΜ. ΑΔΕΙΑΣ 2026", true, false}, {19, "ΥΠΕΡΩΡΙΕΣ 2026", false, true},
               {23, "ΔΙΑΦΟΡΕΣ 2026", false, false}};
  for (const auto& c : cases) {
    // The same two items are posted for every slot. In the overtime view the 12 reads as hours,
    // and the rate, which is not posted, still shows as 0.00 because the two figures are printed
    // whatever they hold.
    testing::post(record, c.slot, {{subpay_item::basic_salary, 12}, {subpay_item::gross, 114}});
    // The mark is 7 in every case, so a missing line of days is due to the slot and not to an
    // empty mark.
    record.set_slot_mark(c.slot, 7);
    const std::string text = cp737_to_utf8(print(c.slot, PrinterModel::windows));
    // The blank after the year is sure to be there, because the centred line is filled up to 80
    // columns.
    EXPECT_NE(text.find(std::string(c.period) + " "), std::string::npos) << c.slot << "\n" << text;
    // Comparing the result of the search with the flag checks both ways: the line must be there
    // when days is true and absent when it is false.
    EXPECT_EQ(text.find("\r\n Ημέρες υπηρεσίας : 7\r\n") != std::string::npos, c.days) << c.slot;
    EXPECT_EQ(text.find("\r\n   ΩΡΕΣ ΥΠΕΡΩΡΙΑΣ                              12.00\r\n"
                        "   ΩΡΙΑΙΑ ΑΝΤΙΜΙΣΘΙΑ                            0.00\r\n") != std::string::npos,
              c.overtime)
        << c.slot << "\n" << text;
    // The total follows the title directly: both shares are zero and are left out, while a total
    // is printed without a test for zero.
    EXPECT_NE(text.find("\r\n ΕΙΣΦΟΡΕΣ ΙΚΑ\r\n   ΣΥΝΟΛΟ ΙΚΑ                                   0.00\r\n"),
              std::string::npos)
        << text;
  }
}

}  // namespace
}  // namespace payroll
