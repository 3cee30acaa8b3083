/*
 * Compares printed receipts with exact CP737 text and printer sequences, using employees held in
 * memory. form gives the filled-in form, and receipt builds the page expected from it, taking the
 * name and the wide-style sequences as arguments since they vary between checks. The last test
 * puts long texts into the form and checks the changed layout and the line widths.
 */
#include "reports/receipts.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "reports/statement_testing.h"

namespace payroll {
namespace {

using testing::MemoryEmployees;
using testing::statement_employee;

std::string cp(std::string_view utf8) { return utf8_to_cp737(utf8); }
std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string line(std::string_view utf8) { return cp(utf8) + "\r\n"; }

ReceiptForm form() {
  return {cp("ΣΥΛΛΟΓΟΣ ΕΚΠΑΙΔΕΥΤΙΚΩΝ"), cp("Π.Ε. ΑΘΗΝΩΝ"), "15.00", cp("ΣΥΝΔΡΟΜΗ 2027"),
          cp("ΑΘΗΝΑ"), "15/03/2027", cp("ΤΑΜΙΑΣ ΓΙΩΡΓΟΣ")};
}

// Repeats the texts of form literally, so a change to form has to be made here too. It puts the
// amount on the name's line, which holds for short names only.
std::string receipt(std::string_view name_utf8, std::string_view wide_on,
                    std::string_view wide_off) {
  return "\r\n" + line(sp(7) + "ΣΥΛΛΟΓΟΣ ΕΚΠΑΙΔΕΥΤΙΚΩΝ") + line(sp(7) + "Π.Ε. ΑΘΗΝΩΝ") + "\r\n" +
         sp(36) + std::string(wide_on) + cp("ΑΠΟΔΕΙΞΗ") + std::string(wide_off) + "\r\n" +
         "\r\n\r\n" + line("        Ο υπογεγραμμένος ΤΑΜΙΑΣ ΓΙΩΡΓΟΣ έλαβα απο τον/την ") +
         line("        κ. " + std::string(name_utf8) + " το ποσό των 15.00 ΕΥΡΩ") +
         line("        για ΣΥΝΔΡΟΜΗ 2027") + "\r\n" + line(sp(40) + "ΑΘΗΝΑ  15/03/2027") +
         line(sp(45) + "Ο Ταμίας") + "\r\n\r\n\r\n\r\n" + line(sp(40) + "ΤΑΜΙΑΣ ΓΙΩΡΓΟΣ") + "\f";
}

TEST(Receipts, OneShortPageReceiptPerLiveEmployeeInFileOrder) {
  EmployeeRecord gone = statement_employee("ΔΙΑΓΡΑΜΜΕΝΟΣ", "ΚΩΣΤΑΣ");
  gone.set_list_order(0);
  // The first surname carries a trailing blank, yet the expected name has a single blank between
  // its parts.
  MemoryEmployees employees({statement_employee("ΠΑΠΑΣ ", "ΝΙΚΟΣ"), gone,
                             statement_employee("ΑΛΦΑ", "ΜΑΡΙΑ")});
  StringOutput out;
  const PrinterSequences epson = printer_sequences(PrinterModel::epson);
  print_receipts<EmployeeRecord>(form(), employees, epson, out);
  // The literals are split after \x1B because a C directly behind it would be read as another hex
  // digit. \x16 is 22 lines and \x42 is 66.
  EXPECT_EQ(out.text(), "\x1B" "C\x16" + receipt("ΠΑΠΑΣ ΝΙΚΟΣ", "\x0E", "") +
                            receipt("ΑΛΦΑ ΜΑΡΙΑ", "\x0E", "") + "\x1B" "C\x42");
}

TEST(Receipts, NoLiveEmployeesNoPrintout) {
  EmployeeRecord gone = statement_employee("ΔΙΑΓΡΑΜΜΕΝΟΣ", "ΚΩΣΤΑΣ");
  gone.set_list_order(0);
  MemoryEmployees employees({gone});
  StringOutput out;
  print_receipts<EmployeeRecord>(form(), employees, printer_sequences(PrinterModel::hp_laser), out);
  EXPECT_EQ(out.text(), "");
  // The HP Laser's wide style around the title.
  StringOutput one;
  // Calling print_receipt directly writes no page-length sequences, so the output is the receipt
  // alone.
  print_receipt(form(), cp("Α Β"), printer_sequences(PrinterModel::hp_laser), one);
  EXPECT_EQ(one.text(), receipt("Α Β", "\x1B(s14v5h", "\x1B(s12v10h"));
}

TEST(Receipts, LongTextsKeepToThePageWithoutBeingCut) {
  ReceiptForm f = form();
  f.amount = cp("ΔΕΚΑΠΕΝΤΕ ΚΑΙ 50 ΛΕΠ");  // 20 characters, the field's length
  f.city = cp("ΝΕΑ ΦΙΛΑΔΕΛΦΕΙΑ ΑΤΤΙ");      // 20
  f.date = cp("15 ΜΑΡΤΙΟΥ 2027 ΤΡΙΤ");      // 20
  StringOutput out;
  const std::string name = cp("ΑΝΑΣΤΑΣΟΠΟΥΛΟΥ-ΠΑΠΑΔ ΚΩΝΣΤΑΝΤΙΝΑ-ΜΑΡΙΑ");
  print_receipt(f, name, printer_sequences(PrinterModel::windows), out);
  const std::string& t = out.text();
  // The two lines are searched as one text, so the amount has to follow the name directly.
  EXPECT_NE(t.find(line("        κ. ΑΝΑΣΤΑΣΟΠΟΥΛΟΥ-ΠΑΠΑΔ ΚΩΝΣΤΑΝΤΙΝΑ-ΜΑΡΙΑ") +
                   line("        το ποσό των ΔΕΚΑΠΕΝΤΕ ΚΑΙ 50 ΛΕΠ ΕΥΡΩ")),
            std::string::npos);
  // City, two blanks and date make 20 + 2 + 20 = 42 columns, and 80 - 42 leaves 38 blanks.
  EXPECT_NE(t.find(line(sp(38) + "ΝΕΑ ΦΙΛΑΔΕΛΦΕΙΑ ΑΤΤΙ  15 ΜΑΡΤΙΟΥ 2027 ΤΡΙΤ")), std::string::npos);
  for (std::size_t at = 0, end; (end = t.find("\r\n", at)) != std::string::npos; at = end + 2)
    EXPECT_LE(end - at, 80u) << cp737_to_utf8(t.substr(at, end - at));
}

}  // namespace
}  // namespace payroll
