/*
 * Checks the yearly certificate that has the taxable table and the exempt part. The helpers
 * header, table and footer build the expected page for the employee made here and the settings of
 * the fixture. The first test compares the whole printout with them; the others search it for the
 * lines that matter to their case.
 */
#include "reports/certificates/certificate_year.h"

#include <gtest/gtest.h>

#include "reports/register/register_printouts_testing.h"

namespace payroll {
namespace {

using testing::lines;
using testing::post;

// Builds a horizontal rule of the table, with the joint before each column but the first. The
// widths are written out again and not taken from the printing code, so a width changed there
// shows up as a difference here.
std::string frame(const char* left, const char* joint, const char* right) {
  std::string text = left;
  const int widths[] = {9, 9, 8, 8, 8, 8, 9, 11};
  for (int i = 0; i < 8; ++i) {
    if (i > 0) text += joint;
    // The rule character takes several bytes in UTF-8, so it is appended as a string;
    // std::string's count-and-char form could not repeat it.
    for (int k = 0; k < widths[i]; ++k) text += "─";
  }
  return text + right;
}

// Every field of the identity part has a value, so a missing or swapped one shows in the
// comparison.
EmployeeRecord employee() {
  EmployeeRecord e = testing::person("ΑΛΦΑ", "ΒΗΤΑ");
  e.set_father_name("ΓΑΜΜΑ"_cp);
  e.set_tax_id("123456789");
  e.set_address("ΟΔΟΣ 1"_cp);
  e.set_phone("2101234567");
  e.set_tax_office("Α ΑΘΗΝΩΝ"_cp);
  return e;
}

std::string header() {
  const std::string m(38, ' ');
  // Each of the eight fields is followed by an empty line; the three at the end are the one after
  // the last field and the two that close the identity part.
  return lines({"", "ΣΧΟΛΕΙΟ", "", std::string(22, ' ') + "{W}ΒΕΒΑΙΩΣΗ ΑΠΟΔΟΧΩΝ{w}", "",
                std::string(29, ' ') + "που καταβλήθηκαν απο 1/1/2010 έως 31/12/2010", "", "",
                m + "Επώνυμο: ΑΛΦΑ", "", m + "Ονομα: ΒΗΤΑ", "", m + "Ονομα πατέρα ή συζύγου: ΓΑΜΜΑ", "",
                m + "Α.Φ.Μ. : 123456789", "", m + "Δ/νση κατοικίας: ΟΔΟΣ 1", "",
                m + "Τηλέφωνο: 2101234567", "", m + "Αρμόδια Δ.Ο.Υ.: Α ΑΘΗΝΩΝ", "",
                m + "Είδος Υπηρεσίας: εκπαιδευτικός Δημοσίου", "", "", ""});
}

std::string footer(const char* exempt_line) {
  const std::string m(45, ' ');
  // Six empty lines follow the exempt line, 2 from the exempt section and 4 before the signature.
  // The signature texts are centred in 35 columns after 45 blanks: the place and date have 15
  // characters and get 10 blanks on each side.
  return lines({"", "", "", "ΑΜΟΙΒΕΣ ΠΟΥ ΑΠΑΛΛΑΣΣΟΝΤΑΙ ΑΠΟ ΤΟ ΦΟΡΟ", "",
                "Είδος αμοιβής  Νόμος απαλλαγής  Ακκαθαριστα  Σ.κρατήσεων", "", exempt_line, "", "",
                "", "", "", "", m + std::string(10, ' ') + "ΑΘΗΝΑ, 2-2-2011" + std::string(10, ' '),
                m + std::string(10, ' ') + "Ο Εκκαθαριστής" + std::string(11, ' '), "", "", "", "", "",
                m + std::string(12, ' ') + "ΝΙΚΟΥ ΕΛΕΝΗ" + std::string(12, ' ')}) +
         "\f";
}

std::string table(std::initializer_list<std::string_view> rows) {
  const std::string mid = frame("├", "┼", "┤");
  std::string text = lines({"ΑΜΟΙΒΕΣ ΠΟΥ ΦΟΡΟΛΟΓΟΥΝΤΑΙ", frame("┌", "┬", "┐"),
                            "│  Είδος  │Ακαθάριστ│Μετοχικο│ Πρόνοια│ ΤΣΜΕΔΕ │ Απεργία│Σ.Κρατήσ.│ΑναλογΦόρος│",
                            "│Αποδοχών │Υγειονομι│  ΤΕΑΔΥ │ Σύνταξη│  ΤΕΑΧ  │Αχρεωστι│  Καθαρά │ΠαρακρΦόρος│", mid});
  int n = 0;
  for (std::string_view row : rows) {
    text += lines({row});
    if (++n % 2 == 0) text += lines({n == 6 ? frame("└", "┴", "┘") : mid});
  }
  return text;
}

TEST(YearCertificate, TaxableRowsAndTheExemptPartOfSlotSeventeen) {
  testing::PrintoutFixture f;
  RegisterRecord r;
  // The deductions are 20 + 10 + 5 = 35, so the net is 965, and the tax due is 98.50 / 0.985 =
  // 100.00.
  post(r, 1, {{14, 1000}, {15, 98.50}, {16, 20}, {17, 10}, {19, 5}});
  // The 100 of slot 17 is exempt in full: it stands in the line under the table, the increase row
  // stays blank and the total equals the salaries.
  post(r, 17, {{14, 100}});
  f.add(employee(), r);
  AllRecords all(1);
  year_certificates(f.context(), f.sources(), all);
  const std::string expected =
      header() +
      table({"│Μισθοί   │  1000.00│   10.00│        │        │        │    35.00│     100.00│",
             "│         │    20.00│    5.00│        │        │        │   965.00│      98.50│",
             "│Αύξηση   │         │        │        │        │        │         │           │",
             "│έτους    │         │        │        │        │        │         │           │",
             "│ΣΥΝΟΛΟ   │  1000.00│   10.00│        │        │        │    35.00│     100.00│",
             "│         │    20.00│    5.00│        │        │        │   965.00│      98.50│"}) +
      footer("Άύξηση έτους     3758/2009          100.00       0.00");
  EXPECT_EQ(f.printed(), cp737_to_utf8(expected));
}

// January's pay, and a difference that takes back more than it (slot 21): the year is below
// 0 and the certificate says so with the signs.
TEST(YearCertificate, AYearBelowZeroPrintsWithItsSigns) {
  testing::PrintoutFixture f;
  RegisterRecord r;
  post(r, 1, {{14, 1000}, {15, 98.50}, {16, 20}});
  // Each amount outweighs January's, so the sums turn negative, such as 98.50 - 118.20 = -19.70.
  post(r, 21, {{14, -1200}, {15, -118.20}, {16, -24}});
  f.add(employee(), r);
  AllRecords all(1);
  year_certificates(f.context(), f.sources(), all);
  const std::string text = f.printed();
  // Gross -200.00, health -4.00, deductions -4.00, net -196.00, tax withheld -19.70 and due
  // -19.70 / 0.985 = -20.00.
  EXPECT_NE(text.find("│Μισθοί   │  -200.00│        │        │        │        │    -4.00│     -20.00│\r\n"
                      "│         │    -4.00│        │        │        │        │  -196.00│     -19.70│\r\n"),
            std::string::npos)
      << text;
}

TEST(YearCertificate, NothingPaidPrintsABlankTableAndZeroExemptAmounts) {
  testing::PrintoutFixture f;
  f.add(employee(), RegisterRecord());
  AllRecords all(1);
  // With false the table has blanks where its borders stood. After the six letters of Μισθοί come
  // 3 blanks of the label, 61 of the other columns and 8 for borders, 72 in all.
  year_certificates(f.context(false), f.sources(), all);
  const std::string text = f.printed();
  EXPECT_NE(text.find("\r\n Μισθοί" + std::string(72, ' ') + "\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nΆύξηση έτους     3758/2009            0.00       0.00\r\n"), std::string::npos);
}

TEST(YearCertificate, AdministrativeStaffAreCivilServiceEmployees) {
  testing::PrintoutFixture f;
  f.add(employee(), RegisterRecord());
  RegisterPrintoutContext ctx = f.context();
  // Changed on a copy of the context. The expected line has one blank before the noun, the one
  // staff_noun brings.
  ctx.teaching = false;
  AllRecords all(1);
  year_certificates(ctx, f.sources(), all);
  EXPECT_NE(f.printed().find(std::string(38, ' ') + "Είδος Υπηρεσίας: υπάλληλος Δημοσίου\r\n"),
            std::string::npos);
}

}  // namespace
}  // namespace payroll
