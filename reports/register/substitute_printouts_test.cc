// The register printouts over subpay's register: two substitutes whose slots are written
// here, every expected line worked out by hand from the slots.
#include <gtest/gtest.h>

#include "core/base/numtext.h"
#include "reports/certificates/certificate_slot.h"
#include "reports/certificates/certificate_year.h"
#include "reports/lists/list_page.h"
#include "reports/register/annual_report_register.h"
#include "reports/register/annual_report_statistics.h"
#include "reports/register/register_printouts_agrotiki.h"
#include "reports/register/register_printouts_testing.h"
#include "reports/register/substitute_employees.h"
#include "variants/subpay/subpay_catalogue.h"

namespace payroll {
namespace {

using testing::lines;
using testing::post;
namespace si = subpay_item;

// Builds the runs of blanks in the expected lines. The count must not be negative, since the cast
// would make it a huge size and the string constructor would throw std::length_error.
std::string b(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Two substitutes pass through substitute_identity before they reach the printouts, so each test
// also exercises that mapping. GoogleTest builds the fixture anew for each test, so a test may
// change a record without disturbing the others.
struct SubstitutePrintouts : ::testing::Test {
  SubstitutePrintouts() {
    f.catalogue = subpay_catalogue(false);
    // As the office's program writes them: texts padded with blanks.
    SubpayRecord papas = SubpayRecord::new_record(2010);
    papas.set_list_order(1);
    papas.set_surname("ΠΑΠΑΣ     "_cp);
    papas.set_first_name("ΝΙΚΟΣ"_cp);
    papas.set_father_name("ΓΕΩΡΓΙΟΣ"_cp);
    papas.set_branch("ΠΕ70  "_cp);
    papas.set_tax_id("012345678"_cp);
    // September's amounts hang together: 400.00 + 20.00 = 420.00, and 70.50 more gives 490.50;
    // less 18.40 that is 472.10, and less the whole ΙΚΑ of 110.40 it is 361.70, paid as two halves
    // of 180.85. The tests below expect these figures and sums of them, so a change to one must be
    // carried through all.
    RegisterRecord first(kSubpayItemCount);
    // September: 16 days; the employer's ΙΚΑ is among the earnings (item 13 = item 33).
    post(first, 9, {{si::basic_salary, 400.00}, {si::family_allowance, 20.00}, {si::partial_total, 420.00},
                    {si::ika_employer_earning, 70.50}, {si::gross, 490.50}, {si::income_tax, 10.00},
                    {si::mtpy, 4.20}, {si::tpdy, 4.20}, {si::deductions_total, 18.40}, {si::net, 472.10},
                    {si::ika_employer, 70.50}, {si::ika_employee, 39.90}, {si::ika_total, 110.40},
                    {si::to_beneficiary, 361.70}, {si::first_instalment, 180.85},
                    {si::second_instalment, 180.85}});
    first.set_slot_mark(9, 16);
    // The bonus is not split: 218.75 - 21.88 = 196.87 stands whole in the first instalment, and no
    // second instalment is given.
    post(first, 13, {{si::basic_salary, 218.75}, {si::partial_total, 218.75}, {si::gross, 218.75},
                     {si::income_tax, 21.88}, {si::deductions_total, 21.88}, {si::net, 196.87},
                     {si::to_beneficiary, 196.87}, {si::first_instalment, 196.87}});
    first.set_slot_mark(13, 105);
    // A slot filled by hand but never posted counts nowhere but in slot 20.
    first.set_amount(10, si::gross, 999.00);
    // This substitute gets no father's name, tax number or address, so that the year certificate's
    // page shows how labels print with nothing after them.
    SubpayRecord alfa = SubpayRecord::new_record(2010);
    alfa.set_list_order(2);
    alfa.set_surname("ΑΛΦΑ"_cp);
    alfa.set_first_name("ΒΗΤΑ"_cp);
    RegisterRecord second(kSubpayItemCount);
    // October's gross includes both employer shares: 251.88 + 43.12 + 5.00 = 300.00.
    post(second, 10, {{si::basic_salary, 251.88}, {si::partial_total, 251.88}, {si::ika_employer_earning, 43.12},
                      {si::employer_supplement, 5.00}, {si::gross, 300.00}});
    // In the overtime slot, items 0 and 1 are hours and rate rather than money: 10 x 8.50 = 85.00,
    // which item 2 holds. Adding up every item of the slot would count them as euro.
    post(second, 19, {{0, 10}, {1, 8.50}, {2, 85.00}, {si::partial_total, 85.00}, {si::gross, 85.00}});
    // The order of the two calls gives the record numbers the tests use: 0 for ΠΑΠΑΣ and 1 for
    // ΑΛΦΑ, the same in the employee file and in the register.
    f.add(substitute_identity(papas), first);
    f.add(substitute_identity(alfa), second);
  }
  // The program has to be set here as well as the catalogue: it tells the printouts that the
  // register's slots and items are to be read as subpay's.
  RegisterPrintoutContext context(bool vertical_lines = true) {
    RegisterPrintoutContext ctx = f.context(vertical_lines);
    ctx.program = Program::subpay;
    return ctx;
  }
  // Joins the given lines into one text and looks for it as a whole, so they must have been
  // printed one right after the other; an extra line between two of them fails the test. What
  // comes before or after them is not looked at.
  bool printed(std::initializer_list<std::string_view> utf8) const {
    return f.printed().find(cp737_to_utf8(lines(utf8))) != std::string::npos;
  }
  testing::PrintoutFixture f;
};

// The surname was stored with five trailing blanks, which list_name must drop before it joins the
// names. The fixture sets no pay grade, so the 18 is the one SubpayRecord::new_record gives,
// carried over by substitute_identity.
TEST_F(SubstitutePrintouts, IdentityOfTheSubstituteRecord) {
  const EmployeeRecord e = f.employees.records[0];
  EXPECT_EQ(list_name(e), "ΠΑΠΑΣ ΝΙΚΟΣ"_cp);
  EXPECT_EQ(e.father_name(), "ΓΕΩΡΓΙΟΣ"_cp);
  EXPECT_EQ(e.tax_id(), "012345678");
  EXPECT_EQ(e.pay_grade(), 18);
  EXPECT_EQ(e.list_order(), 1);
}

TEST_F(SubstitutePrintouts, RegisterPrintoutOnNarrowPaperWithSubpaysColumns) {
  // A count of 1 limits the printout to record 0, so nothing of ΑΛΦΑ enters the totals.
  AllRecords one(1);
  register_printout(context(), f.sources(), one, false);
  // The label and the twelve columns from " Σύνολο " on.
  auto frame = [](std::string_view left, std::string_view joint, std::string_view right) {
    std::string t(left);
    bool first = true;
    for (int width : {14, 8, 7, 6, 6, 6, 6, 6, 7, 8, 6, 7, 8}) {
      if (!first) t += joint;
      first = false;
      for (int i = 0; i < width; ++i) t += "─";
    }
    return t + std::string(right);
  };
  // The totals row is the sum of September and the bonus: 490.50 + 218.75 = 709.25 gross, 10.00 +
  // 21.88 = 31.88 tax, 18.40 + 21.88 = 40.28 deductions and 472.10 + 196.87 = 668.97 net. The
  // 999.00 of the unposted October would show up as a row of its own and in the gross total.
  EXPECT_TRUE(printed({"{12}" + frame("┌", "┬", "┐"),
      "│" + b(14) + "│ Σύνολο │ Φόρος │  ΙΚΑ │Μετοχι│Ταμείο│Ταμείο│ΤΣΜΕΔΕ│Διάφορα│Αχρεωστ.│ Απερ-│ Σύνολο│ Καθαρά │",
      "│" + b(14) + "│Ακαθάρισ│Εισοδήμ│Σύνολο│Ταμείο│Αρωγής│Πρόνοι│ ΤΕΑΧ │Δάνεια │Καταβληθ│ γίες │ Κρατήσ│        │",
      frame("├", "┼", "┤"),
      "│ΣΕΠΤΕΜΒΡΙΟΣ   │  490.50│  10.00│110.40│  4.20│      │  4.20│      │       │        │      │  18.40│  472.10│",
      frame("├", "┼", "┤"),
      "│ΔΩΡΟ ΠΑΣΧΑ    │  218.75│  21.88│      │      │      │      │      │       │        │      │  21.88│  196.87│",
      frame("├", "┼", "┤"),
      "│ΑΦΟΡΟΛΟΓΗΤΑ   │        │       │      │      │      │      │      │       │        │      │       │        │",
      frame("├", "┼", "┤"),
      // Slot 20 always counts as written; its label is cut to the column.
      "│ΕΚΤΑΚΤΕΣ ΑΜΟΙΒ│        │       │      │      │      │      │      │       │        │      │       │        │",
      frame("├", "┼", "┤"),
      "│ΣΥΝΟΛΑ        │  709.25│  31.88│110.40│  4.20│      │  4.20│      │       │        │      │  40.28│  668.97│",
      frame("└", "┴", "┘"), "{10}"}))
      << f.printed();
}

// subpay's slot 16 holds the leave compensation, money like a month's, not overtime hours.
TEST_F(SubstitutePrintouts, LeaveCompensationSlotIsMoneyUnderItsOwnLabel) {
  // A reference into the fixture's register, so the slot posted through it is what both the
  // printout and the certificate below read.
  RegisterRecord& r = f.register_file.records[1];
  post(r, 16, {{si::basic_salary, 100.00}, {si::family_allowance, 10.00}, {si::gross, 110.00},
               {si::net, 110.00}});
  AllRecords employees(2);
  // Takes record 0 off the selection, which leaves only ΑΛΦΑ to be printed.
  ASSERT_EQ(employees.next(), 0u);
  register_printout(context(), f.sources(), employees, true);
  // This layout shows salary and allowance before the gross, so 100.00 and 10.00 stand in money
  // columns of their own. Read as overtime, they would be taken for hours and a rate.
  EXPECT_TRUE(printed({"│ΑΠΟΖΗΜ. ΑΔΕΙΑΣ│ 100.00│ 10.00│       │  110.00│       │      │      │      │      │      "
                       "│       │        │      │       │  110.00│"}))
      << f.printed();
  slot_certificate(context(), f.employees.records[1], r, 16);
  // The heading is centred in 80 columns: its 19 characters leave 61 blanks, 30 on the left and
  // the odd one on the right.
  EXPECT_TRUE(printed({b(30) + "ΑΠΟΖΗΜ. ΑΔΕΙΑΣ 2011" + b(31), "",
                       b(5) + "ΜΙΣΘΟΣ ΚΛΙΜΑΚΙΟΥ" + b(4) + "   100.00" + b(10) + "ΦΟΡΟΣ ΕΙΣΟΔΗΜΑΤ." + b(4) +
                           "     0.00"}))
      << f.printed();
}

TEST_F(SubstitutePrintouts, YearCertificateIsOneFramedRowOfTheWrittenSlots) {
  AllRecords one(1);
  year_certificates(context(), f.sources(), one);
  // 709.25 gross; deductions ΜΤΠΥ 4.20, ΤΠΔΥ 4.20, ΙΚΑ 110.40 = 118.80; net 590.45; tax due
  // 31.88 / 0.985 = 32.37, in whole euro 32.00. Slot 10, never posted, adds nothing.
  EXPECT_TRUE(printed({
      "┌─────────┬─────────┬────────┬────────┬────────┬────────┬─────────┬───────────┐",
      "│  Είδος  │Ακαθάριστ│Μετοχικο│ Πρόνοια│ ΤΣΜΕΔΕ │ Απεργία│Σ.Κρατήσ.│ΑναλογΦόρος│",
      "│Αποδοχών │  Ι Κ Α  │  ΤΕΑΧ  │  ΟΑΕΔ  │        │Αχρεωστι│  Καθαρά │ΠαρακρΦόρος│",
      "├─────────┼─────────┼────────┼────────┼────────┼────────┼─────────┼───────────┤",
      "│ΣΥΝΟΛΟ   │   709.25│    4.20│    4.20│        │        │   118.80│      32.00│",
      "│         │   110.40│        │        │        │        │   590.45│      31.88│",
      "└─────────┴─────────┴────────┴────────┴────────┴────────┴─────────┴───────────┘",
      "", "", "", "",
      b(45) + "          ΑΘΗΝΑ, 2-2-2011          ",
      b(45) + "          Ο Εκκαθαριστής           "}))
      << f.printed();
  // The line end right after the name shows that the blanks stored behind the surname are not
  // printed.
  EXPECT_NE(f.printed().find(b(38) + "Επώνυμο: ΠΑΠΑΣ\r\n"), std::string::npos);
  EXPECT_EQ(f.printed().find("ΑΜΟΙΒΕΣ ΠΟΥ"), std::string::npos);  // no taxable or exempt split
}

// The whole page of ΑΛΦΑ: October's 300.00 and the overtime's 85.00 (hours and rate are no
// money), nothing withheld.
TEST_F(SubstitutePrintouts, YearCertificatePageOfASubstitute) {
  AllRecords both(2);
  // As record 0 is taken off first, the output holds a single page, which lets the test compare it
  // whole.
  ASSERT_EQ(both.next(), 0u);
  year_certificates(context(), f.sources(), both);
  // Each identity field starts after the same 38 blanks, whatever the length of its label.
  auto field = [](std::string_view text) { return b(38) + std::string(text); };
  // The comparison covers the full output up to the form feed, so a stray blank line or a second
  // page fails too. The gross is 300.00 + 85.00 = 385.00, and with no deductions the net is the
  // same; amounts of zero leave their cells blank.
  EXPECT_EQ(f.printed(),
            cp737_to_utf8(lines({
                "", "ΣΧΟΛΕΙΟ", "", b(22) + "{W}ΒΕΒΑΙΩΣΗ ΑΠΟΔΟΧΩΝ{w}", "",
                b(29) + "που καταβλήθηκαν απο 1/1/2010 έως 31/12/2010", "", "",
                field("Επώνυμο: ΑΛΦΑ"), "", field("Ονομα: ΒΗΤΑ"), "", field("Ονομα πατέρα ή συζύγου: "), "",
                field("Α.Φ.Μ. : "), "", field("Δ/νση κατοικίας: "), "", field("Τηλέφωνο: "), "",
                field("Αρμόδια Δ.Ο.Υ.: "), "", field("Είδος Υπηρεσίας: εκπαιδευτικός Δημοσίου"), "", "", "",
                "┌─────────┬─────────┬────────┬────────┬────────┬────────┬─────────┬───────────┐",
                "│  Είδος  │Ακαθάριστ│Μετοχικο│ Πρόνοια│ ΤΣΜΕΔΕ │ Απεργία│Σ.Κρατήσ.│ΑναλογΦόρος│",
                "│Αποδοχών │  Ι Κ Α  │  ΤΕΑΧ  │  ΟΑΕΔ  │        │Αχρεωστι│  Καθαρά │ΠαρακρΦόρος│",
                "├─────────┼─────────┼────────┼────────┼────────┼────────┼─────────┼───────────┤",
                "│ΣΥΝΟΛΟ   │   385.00│        │        │        │        │         │           │",
                "│         │         │        │        │        │        │   385.00│           │",
                "└─────────┴─────────┴────────┴────────┴────────┴────────┴─────────┴───────────┘",
                "", "", "", "",
                b(45) + b(10) + "ΑΘΗΝΑ, 2-2-2011" + b(10),
                b(45) + b(10) + "Ο Εκκαθαριστής" + b(11),
                "", "", "", "", "",
                b(45) + b(12) + "ΝΙΚΟΥ ΕΛΕΝΗ" + b(12)})) +
                "\f");
}

TEST_F(SubstitutePrintouts, SlotCertificateWithoutTheLengthOfService) {
  slot_certificate(context(), f.employees.records[0], f.register_file.records[0], 9);
  // The father's name is cut to five letters here, and the branch loses its padding before the
  // text goes on. Unlike the register's rows, the certificate prints an item without an amount as
  // 0.00.
  EXPECT_TRUE(printed({
      " Βεβαιώνεται ότι ο/η ΠΑΠΑΣ ΝΙΚΟΣ του ΓΕΩΡΓ είναι εκπαιδευτικός",
      " κλάδου ΠΕ70 με ΜΚ 18 και παίρνει τις παρακάτω αποδοχές:", "",
      b(32) + "ΣΕΠΤΕΜΒΡΙΟΣ 2011" + b(32), "",
      b(5) + "ΜΙΣΘΟΣ ΚΛΙΜΑΚΙΟΥ" + b(4) + "   400.00" + b(10) + "ΦΟΡΟΣ ΕΙΣΟΔΗΜΑΤ." + b(4) + "    10.00",
      b(5) + "ΟΙΚΟΓΕΝ. ΠΑΡΟΧΗ" + b(5) + "    20.00" + b(10) + "ΜΤΠΥ" + b(16) + "     4.20"}))
      << f.printed();
  // Items 12 to 15 beside 27 to 30, then the totals and the amount paid beside the ΙΚΑ.
  EXPECT_TRUE(printed({
      b(5) + "ΚΙΝΗΤΡΟ ΑΠΟΔΟΣΗΣ" + b(4) + "     0.00" + b(10) + "ΛΟΓΩ ΑΠΕΡΓΙΑΣ" + b(7) + "     0.00",
      b(5) + "ΙΚΑ ΕΡΓΟΔΟΤΗ" + b(8) + "    70.50" + b(10) + "ΤΑΧ.ΤΑΜΙΕΥΤΗΡΙΟ" + b(5) + "     0.00",
      b(5) + "ΕΠΙΚ.ΕΡΓΟΔ. 0352" + b(4) + "     0.00" + b(10) + "ΠΑΡΑΚ.& ΔΑΝΕΙΩΝ" + b(5) + "     0.00",
      b(5) + "ΑΚΑΘΑΡΙΣΤΑ" + b(10) + "   490.50" + b(10) + "ΤΠΔΥ" + b(16) + "     4.20",
      b(5) + "ΣΥΝΟΛΟ ΚΡΑΤΗΣΕΩΝ" + b(4) + "    18.40" + b(10) + "ΙΚΑ ΕΡΓΟΔΟΤ " + b(8) + "    70.50",
      b(5) + "ΚΑΘΑΡΑ" + b(14) + "   472.10" + b(10) + "ΙΚΑ ΑΣΦΑΛΙΣΜΕΝΟΥ" + b(4) + "    39.90",
      b(5) + "ΣΤΟ ΔΙΚΑΙΟΥΧΟ" + b(7) + "   361.70" + b(10) + "ΣΥΝΟΛΟ ΙΚΑ" + b(10) + "   110.40", "",
      "Η βεβαίωση αυτή χορηγείται ύστερα από αίτησή του/της για να τη "}))
      << f.printed();
  // The searches above prove only that lines are there, so the absence of this reference needs a
  // check of its own.
  EXPECT_EQ(f.printed().find("ΦΕΚ"), std::string::npos);
}

TEST_F(SubstitutePrintouts, StatisticsOfSubstituteStaff) {
  AllRecords both(2);
  // Gross over both is 709.25 + 385.00 = 1094.25; the overtime's 85.00 is shown apart, which
  // leaves 1009.25 for the rest. The employer's side is 70.50 + 43.12 + 5.00 = 118.62.
  statistics(context(), f.sources(), both);
  // Employer contributions: ΙΚΑ 70.50 + 43.12 and the other funds' 5.00.
  EXPECT_EQ(f.printed(), cp737_to_utf8(lines({"ΣΧΟΛΕΙΟ", "", "", "Στατιστικά αναπληρωτών  ", "",
                                              "│ΠΑΠΑΣ ΝΙΚΟΣ" + b(17) + "  709.25│" + b(8),
                                              "│ΑΛΦΑ ΒΗΤΑ" + b(19) + "  385.00│   85.00",
                                              "Σύνολο Ακαθάριστα        1094.25",
                                              "Εκτακτες Αμοιβές           85.00",
                                              "Λοιπές Αμοιβές           1009.25",
                                              "Εργοδοτικές Εισφορές      118.62"})) +
                             "\f");
}

TEST_F(SubstitutePrintouts, AgrotikiPaysTheHalvesOfTheAmountPaidOrAllOfIt) {
  const RegisterRecord& r = f.register_file.records[0];
  // EXPECT_EQ compares doubles exactly, so the amounts read from the record are rounded to cents
  // first.
  EXPECT_EQ(round_cents(register_payment(r, {9, false})), 180.85);
  EXPECT_EQ(round_cents(register_payment(r, {9, true})), 180.85);
  EXPECT_EQ(round_cents(register_payment(r, {13, true})), 196.87);  // a bonus pays item 36 whole
}

}  // namespace
}  // namespace payroll
