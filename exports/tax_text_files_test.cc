/*
 * Checks the two TAB-separated exports against complete lines or their ends and TAB counts. Both
 * line tests share one sample employee, papas, and the matching identity text, so only the columns
 * after the names differ from test to test. The month tests also pin down which slots produce a
 * line at all.
 */
#include "exports/tax_text_files.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/base/cp737.h"

namespace payroll {
namespace {

// The values follow the field order of TaxEmployee: tax id, three names, account, pay grade, days.
TaxEmployee papas() {
  return {"123456789", std::string("ΠΑΠΑΣ"_cp), std::string("ΝΙΚΟΣ"_cp),
          std::string("ΓΕΩΡΓΙΟΣ"_cp), "0123456789", 18, 365};
}

std::string identity() { return "123456789\t" + std::string("ΠΑΠΑΣ\tΝΙΚΟΣ\tΓΕΩΡΓΙΟΣ"_cp); }

TEST(MonthFile, HeadingNamesEveryDefaultItem) {
  StringOutput out;
  write_month_file_heading(out, permpay_catalogue({}));
  const std::string& t = out.text();
  EXPECT_TRUE(t.starts_with("ΑΦΜ\tΕπωνυμο\tΟνομα\tΠατρώνυμο\tΜΚ\tΒΑΣΙΚΟΣ ΜΙΣΘΟΣ\tΟΙΚΟΓΕΝ. ΠΑΡΟΧΗ\t"_cp));
  EXPECT_TRUE(t.ends_with("\tΚΑΘΑΡΑ\tΑ' ΔΕΚΑΠΕΝΘΗΜΕΡΟ\tΒ' ΔΕΚΑΠΕΝΘΗΜΕΡΟ\t Αρ. Λογαριασμού\tΚωδικός Μήνα\r\n"_cp));
  // 5 columns before the items, 45 items and 2 after them make 52 fields, so 51 TABs; the count
  // catches a column lost in the middle, which the two ends would miss.
  EXPECT_EQ(std::count(t.begin(), t.end(), '\t'), 5 + 45 + 2 - 1);
}

TEST(MonthFile, LineOfAWrittenSlot) {
  RegisterRecord r;
  r.set_slot_mark(3, 1);
  r.set_amount(3, 0, 1234.50);
  r.set_amount(3, 14, 1500.00);
  r.set_amount(3, 42, 1234.56);
  r.set_amount(4, 0, 999.00);  // another slot: not in the line
  // All 45 items are expected, zeros included. Each ends with a TAB, so the account number can
  // follow directly.
  std::string amounts;
  for (int i = 0; i < 45; ++i)
    amounts += (i == 0 ? "  1234,50" : i == 14 ? "  1500,00" : i == 42 ? "  1234,56" : "     0,00") +
               std::string("\t");
  StringOutput out;
  EXPECT_TRUE(write_month_file_line(out, papas(), r, 3));
  EXPECT_EQ(out.text(), identity() + "\t18\t" + amounts + "0123456789\t3\r\n");
}

TEST(MonthFile, EmptySlotIsLeftOutButSlot20AlwaysCounts) {
  RegisterRecord r;
  r.set_amount(5, 14, 100.00);  // amounts without a mark: not written
  StringOutput out;
  // The return value and the empty output are both checked: a refused slot must not leave even a
  // blank line.
  EXPECT_FALSE(write_month_file_line(out, papas(), r, 5));
  EXPECT_EQ(out.text(), "");
  TaxEmployee grade = papas();
  grade.pay_grade = 255;
  // Slot 20 has no mark and no amounts here and still gives a line, filled with zeros.
  EXPECT_TRUE(write_month_file_line(out, grade, r, 20));
  EXPECT_TRUE(out.text().starts_with(identity() + "\t255\t     0,00\t"));
  EXPECT_TRUE(out.text().ends_with("\t0123456789\t20\r\n"));
}

TEST(YearFile, LineOfTheYearlyFigures) {
  StringOutput out;
  // Gross is 8 characters and takes one blank to reach width 9; the amounts after it have no
  // padding.
  write_year_file_line(out, papas(), {12345.67, 2345.60, 10000.07, 985.00, 1000.00});
  TaxEmployee substitute = papas();
  substitute.days = 108;
  // Empty figures still fill their columns: 0,00 in each amount and the 108 days near the end.
  write_year_file_line(out, substitute, {});
  EXPECT_EQ(out.text(),
            identity() + "\t\t\t\t\t10\t 12345,67\t0\t0\t2345,60\t10000,07\t985,00\t1000,00\t \t365\t0\t0\r\n" +
                identity() + "\t\t\t\t\t10\t     0,00\t0\t0\t0,00\t0,00\t0,00\t0,00\t \t108\t0\t0\r\n");
}

}  // namespace
}  // namespace payroll
