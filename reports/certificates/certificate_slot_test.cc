/*
 * Checks the slot certificate and the termination request by comparing the printed text with
 * expected lines. The fixture posts an Easter bonus for one employee, and a test that needs
 * another slot changes the record before printing. All output of a test collects in f, and
 * printed() searches the whole of it, so a match may come from any printout made so far. Blocks
 * built with lines() are turned from CP737 to UTF-8 first, while single phrases are compared as
 * they stand.
 */
#include "reports/certificates/certificate_slot.h"

#include <gtest/gtest.h>

#include "reports/register/register_printouts_testing.h"

namespace payroll {
namespace {

using testing::lines;
using testing::post;

// The cast gives std::string its unsigned count; n must not be negative, or the count becomes huge
// and the constructor throws.
std::string b(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// GoogleTest builds a fresh fixture for each test, so a change to the record does not reach the
// next test.
struct SlotCertificateTest : ::testing::Test {
  SlotCertificateTest() {
    // Longer than five letters, so that the cut to ΓΑΜΜΑ shows in the printouts.
    employee.set_father_name("ΓΑΜΜΑΤΙΚΟΣ"_cp);
    employee.set_branch("ΠΕ70"_cp);
    employee.set_pay_grade(12);
    // The figures agree with each other: tax 20 and health care 10 make the deductions of 30 in
    // item 41, and 500 - 30 leaves the net of 470 in item 42.
    post(record, 13, {{0, 500}, {14, 500}, {15, 20}, {16, 10}, {41, 30}, {42, 470}});
  }
  bool printed(const std::string& utf8_lines) const {
    return f.printed().find(utf8_lines) != std::string::npos;
  }
  testing::PrintoutFixture f;
  EmployeeRecord employee = testing::person("ΑΛΦΑ", "ΒΗΤΑ");
  RegisterRecord record;
};

TEST_F(SlotCertificateTest, CertificateOfTheEasterBonus) {
  slot_certificate(f.context(), employee, record, 13);
  const std::string text = f.printed();
  // The blanks after a name fill it up to 20 columns, and the amount follows in 9. {W} and {w}
  // mark where the emphasis of the heading starts and ends.
  const std::string head =
      lines({"", "", "", "", "", "", "", "", "", b(22) + "{W}ΒΕΒΑΙΩΣΗ ΑΠΟΔΟΧΩΝ{w}", "",
             " Βεβαιώνεται ότι ο/η ΑΛΦΑ ΒΗΤΑ του ΓΑΜΜΑ είναι εκπαιδευτικός",
             " κλάδου ΠΕ70 με ΜΚ 12, έχει συνολικό χρόνο υπηρεσίας ...έτη ...μήνες ...μέρες",
             " ΦΕΚ διορισμού ............  και παίρνει τις παρακάτω αποδοχές:", "",
             b(32) + "ΔΩΡΟ ΠΑΣΧΑ 2011" + b(33), "",
             b(5) + "ΒΑΣΙΚΟΣ ΜΙΣΘΟΣ" + b(6) + "   500.00" + b(10) + "ΦΟΡΟΣ ΕΙΣΟΔΗΜΑΤ." + b(4) + "    20.00",
             b(5) + "ΟΙΚΟΓΕΝ. ΠΑΡΟΧΗ" + b(5) + "     0.00" + b(10) + "ΥΓΕΙΟΝ.ΠΕΡΙΘΑΛΨΗ" + b(4) + "    10.00"});
  // Only the start of the page is compared, cut to the length of head in UTF-8, where a Greek
  // letter takes more than one byte.
  EXPECT_EQ(cp737_to_utf8(head), text.substr(0, cp737_to_utf8(head).size()));
  // Lines 12 to 14: items 12 and 13 on the left, then the left column empty.
  EXPECT_TRUE(printed(cp737_to_utf8(lines({
      b(5) + "ΚΙΝΗΤΡΟ ΑΠΟΔΟΣΗΣ" + b(4) + "     0.00" + b(10) + "ΕΙΔ.ΠΡΟΣ.ΤΣΜΕΔΕ" + b(5) + "     0.00",
      b(5) + "ΕΠΙΚ.ΕΡΓΟΔ. 0292" + b(4) + "     0.00" + b(10) + "ΕΦ'ΑΠΑΞ ΤΣΜΕΔΕ" + b(6) + "     0.00",
      b(44) + "ΤΣΜΕΔΕ ΚΥΤ" + b(10) + "     0.00"}))));
  // The totals stand beside items 35, 37 and 40; the body ends with item 40.
  EXPECT_TRUE(printed(cp737_to_utf8(lines({
      b(5) + "ΑΚΑΘΑΡΙΣΤΑ" + b(10) + "   500.00" + b(10) + "ΔΑΝΕΙΟ ΜΤΠΥ" + b(9) + "     0.00",
      b(44) + "ΕΙΣΦ.ΑΛΛΗΛΕΓΓΥΗΣ" + b(4) + "     0.00",
      b(5) + "ΣΥΝΟΛΟ ΚΡΑΤΗΣΕΩΝ" + b(4) + "    30.00" + b(10) + "ΟΔΔΥ" + b(16) + "     0.00",
      b(44) + "ΣΥΝΔΙΚ.ΣΥΝΔΡΟΜΗ" + b(5) + "     0.00",
      b(44) + "ΑΧΡ.ΚΑΤΑΒΛΗΘΕΝΤΑ" + b(4) + "     0.00",
      b(5) + "ΚΑΘΑΡΑ" + b(14) + "   470.00" + b(10) + "ΛΟΓΩ ΑΠΕΡΓΙΑΣ" + b(7) + "     0.00", "",
      "Η βεβαίωση αυτή χορηγείται ύστερα από αίτησή του/της για να τη ", "",
      "χρησιμοποιήσει για ..........................................", "", "",
      b(53) + "ΑΘΗΝΑ ........ 2011" + b(8)}))));
  // The form feed comes last, so the certificate closes its own page.
  EXPECT_EQ(text.back(), '\f');
}

TEST_F(SlotCertificateTest, ASlotNotWrittenCertifiesNothing) {
  // set_amount alone does not make the slot count as written, and the test rests on that.
  record.set_amount(4, 0, 777);  // left over, never posted
  slot_certificate(f.context(), employee, record, 4);
  EXPECT_TRUE(printed(b(33) + "ΑΠΡΙΛΙΟΣ 2011" + b(34)));
  EXPECT_TRUE(printed(b(5) + "ΒΑΣΙΚΟΣ ΜΙΣΘΟΣ" + b(6) + "     0.00"));
  EXPECT_FALSE(printed("777.00"));
}

TEST_F(SlotCertificateTest, OvertimeSlotsNameHoursRateAndAmount) {
  // 10 hours at 8.50 make 85.00. The slot 13 certificate shows item 0 as ΒΑΣΙΚΟΣ ΜΙΣΘΟΣ, so the
  // names expected here prove that the overtime view was applied.
  post(record, 19, {{0, 10}, {1, 8.5}, {2, 85}});
  slot_certificate(f.context(), employee, record, 19);
  EXPECT_TRUE(printed(b(5) + "ΩΡΕΣ ΥΠΕΡΩΡΙΑΣ" + b(6) + "    10.00"));
  EXPECT_TRUE(printed(b(5) + "ΩΡΙΑΙΑ ΑΝΤΙΜΙΣΘΙΑ" + b(3) + "     8.50"));
  EXPECT_TRUE(printed(b(5) + "ΠΟΣΟ ΥΠΕΡΩΡΙΩΝ" + b(6) + "    85.00"));
}

// The program pays the administrative staff too: their certificates do not call them teachers.
TEST_F(SlotCertificateTest, AdministrativeStaffAreNamedAsEmployees) {
  // The context is copied so that teaching can be switched off for the two printouts of this test.
  RegisterPrintoutContext ctx = f.context();
  ctx.teaching = false;
  slot_certificate(ctx, employee, record, 13);
  termination_request(ctx, employee, record, 13, "Υ.Π.Ε.Θ."_cp);
  EXPECT_TRUE(printed(" Βεβαιώνεται ότι ο/η ΑΛΦΑ ΒΗΤΑ του ΓΑΜΜΑ είναι υπάλληλος\r\n"));
  // Two blanks after Ο/Η are expected: one from the sentence and one that staff_noun brings.
  EXPECT_TRUE(printed("Ο/Η  υπάλληλος ΑΛΦΑ ΒΗΤΑ του ΓΑΜΜΑ κλάδου ΠΕ70 με ΜΚ 12\r\n"));
  EXPECT_TRUE(printed("Ο παραπάνω  υπάλληλος μισθοδοτήθηκε από"));
  EXPECT_FALSE(printed("εκπαιδευτικός"));
}

TEST_F(SlotCertificateTest, TerminationRequestNamesTheMonthPayStopped) {
  // The slot gets a mark but no amounts; the test looks at the text before and after the body, not
  // at the figures.
  record.set_slot_mark(6, 1);
  termination_request(f.context(), employee, record, 6, "Υ.Π.Ε.Θ."_cp);
  const std::string text = f.printed();
  EXPECT_EQ(text.substr(0, 18), "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");  // nine empty lines
  EXPECT_TRUE(printed(cp737_to_utf8(lines({
      b(22) + "{W}ΑΙΤΗΣΗ ΕΚΔΟΣΗΣ Φ.Δ.Μ.{w}", "", "",
      "Ο/Η  εκπαιδευτικός ΑΛΦΑ ΒΗΤΑ του ΓΑΜΜΑ κλάδου ΠΕ70 με ΜΚ 12",
      "μετατέθηκε σύμφωνα με την ................................ απόφαση του Υ.Π.Ε.Θ.",
      "από την υπηρεσία μας στ...  ....................................",
      "Για τον λόγο αυτό σας παρακαλούμε να εκδόσετε Φ.Δ.Μ. για τη Δ.Ο.Υ. ............",
      "Ο παραπάνω  εκπαιδευτικός μισθοδοτήθηκε από την υπηρεσία μας μέχρι 30/6/2011",
      "με τις παρακάτω αποδοχές:", ""}))));
  // The place line is centred in 35 columns that start after 45 blanks: its 19 characters get 8
  // blanks on each side, hence 45 + 8 = 53 in front.
  EXPECT_TRUE(printed(cp737_to_utf8(lines({
      "", "ΠΑΡΑΤΗΡΗΣΕΙΣ ................................................", "", "",
      ".............................................................", "", "", "",
      b(53) + "ΑΘΗΝΑ ........ 2011" + b(8)}))));
}

}  // namespace
}  // namespace payroll
