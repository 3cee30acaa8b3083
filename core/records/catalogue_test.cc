/*
 * Checks the catalogue that permpay_catalogue returns, first with no options and then with each
 * variant. The expected texts are written out here instead of being taken from the table, so a
 * changed entry shows up as a failure. Each test builds its own catalogue, so no state passes
 * between them. The last test ties the item constants of results.h to the table by name.
 */
#include "core/records/catalogue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/base/cp737.h"
#include "core/records/results.h"

namespace payroll {
namespace {

// The catalogue holds code page 737 bytes while the literals here are UTF-8, so Greek texts must
// be converted before comparing. Codes are plain digits and spaces, the same bytes in both, and
// some checks compare them directly.
std::string utf8(std::string_view cp737) { return cp737_to_utf8(cp737); }

TEST(CatalogueTest, DefaultTableSpotChecks) {
  const PayItemsCatalogue c = permpay_catalogue({});
  // An assertion that stops the test: with a shorter table the lookups below would throw instead
  // of reporting a mismatch.
  ASSERT_EQ(c.item_count(), 45);
  struct Case {
    int item;
    const char* name;
    const char* code;
    const char* header;
  };
  // Includes blank codes of four, two and five spaces (items 14, 24 and 38), whose exact length is
  // part of the check.
  const Case cases[] = {
      {0, "ΒΑΣΙΚΟΣ ΜΙΣΘΟΣ", "0211", "  0211 "},     {3, "ΠΡΟΣΩΠΙΚΗ ΔΙΑΦΟΡΑ", "0216", " 0216 "},
      {6, "ΚΑΙΝΟΤΟΜΩΝ ΔΡΑΣΕΩ", "0229", " 0229 "},   {14, "ΑΚΑΘΑΡΙΣΤΑ", "    ", "ΑΚΑΘΑΡΙ"},
      {19, "ΤΕΑΔΥ ", "82974", " ΤΕΑΔΥ"},            {24, "ΚΑΤΑΣΧΕΣΗ-ΔΙΑΤΡΟΦ", "  ", "ΚΑΤΑΣΧ"},
      {25, "ΤΣΜΕΔΕ ΣΥΝΤΑΞΗ", "82637", "ΤΣσύντ"},    {27, "ΕΦ'ΑΠΑΞ ΤΣΜΕΔΕ", "82637", "ΤΣΜΔεφ"},
      {38, "ΣΥΝΔΙΚ.ΣΥΝΔΡΟΜΗ", "     ", "ΣΥΝΔΡΟ"},   {39, "ΑΧΡ.ΚΑΤΑΒΛΗΘΕΝΤΑ", "3241", "ΑΧΡΕΩΣ"},
      {42, "ΚΑΘΑΡΑ", "    ", " ΚΑΘΑΡΑ"},            {44, "Β' ΔΕΚΑΠΕΝΘΗΜΕΡΟ", "    ", "Β 15ΗΜ."},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(utf8(c.item_name(k.item)), k.name) << "item " << k.item;
    EXPECT_EQ(utf8(c.item_code(k.item)), k.code) << "item " << k.item;
    EXPECT_EQ(utf8(c.column_header(k.item)), k.header) << "item " << k.item;
  }
}

// 45 items and 3 identity rows make 48 rows, so the last one is row 47, which heads item 47 - 3 =
// 44.
TEST(CatalogueTest, HeaderTableHas48RowsStartingWithTheIdentityColumns) {
  const PayItemsCatalogue c = permpay_catalogue({});
  EXPECT_EQ(utf8(c.header_row(0)), "Α/Α ΟΝΟΜΑΤΕΠΩΝΥΜΟ  ");
  EXPECT_EQ(utf8(c.header_row(1)), "ΜΗΤΡΩΟ  ΜΚ  ΑΠΕΡΓΙΑ");
  EXPECT_EQ(utf8(c.header_row(2)), "ΚΛΑΔ ΑΡΙΘ.ΛΟΓΑΡΙΑΣΜ");
  EXPECT_EQ(c.header_row(3), c.column_header(0));
  EXPECT_EQ(c.header_row(47), c.column_header(44));
  EXPECT_THROW(c.header_row(48), std::out_of_range);
  EXPECT_THROW(c.header_row(-1), std::out_of_range);
  EXPECT_THROW(c.item_name(45), std::out_of_range);
}

TEST(CatalogueTest, EveryBuiltInTextFitsItsCapacity) {
  // The members are administrative, tsay and overtime, in that order; overtime stays false in all
  // four sets.
  const CatalogueOptions variants[] = {{}, {true, false, false}, {false, true, false}, {true, true, false}};
  for (const CatalogueOptions& o : variants) {
    const PayItemsCatalogue c = permpay_catalogue(o);
    for (int i = 0; i < c.item_count(); ++i) {
      // size() counts code page 737 bytes, one for each character. In UTF-8 a Greek letter takes
      // two bytes, and the limits would not fit.
      EXPECT_LE(c.item_name(i).size(), PayItemsCatalogue::kNameCapacity) << "item " << i;
      EXPECT_LE(c.item_code(i).size(), PayItemsCatalogue::kCodeCapacity) << "item " << i;
      EXPECT_LE(c.column_header(i).size(), PayItemsCatalogue::kHeaderCapacity) << "item " << i;
    }
  }
}

// Exports that sum by code add these items together.
TEST(CatalogueTest, ItemsSharingACodeAndItemsWithout) {
  const PayItemsCatalogue c = permpay_catalogue({});
  EXPECT_EQ(c.item_code(4), c.item_code(6));
  EXPECT_EQ(c.item_code(7), c.item_code(8));
  // Item 28 is left out because it has its own code, 82302, in the middle of the 82637 group.
  for (int i : {26, 27, 29}) EXPECT_EQ(c.item_code(i), c.item_code(25)) << "item " << i;
  for (int i = 0; i < c.item_count(); ++i) {
    // Items 11, 14, 24 and 38, and the closing totals and instalments 41 to 44, have codes made of
    // spaces.
    const bool blank = i == 11 || i == 14 || i == 24 || i == 38 || i >= 41;
    EXPECT_EQ(c.has_code(i), !blank) << "item " << i;
    // With no variant applied the two code lists agree for every item, blank codes included.
    EXPECT_EQ(c.electronic_code(i), c.item_code(i)) << "item " << i;
  }
}

TEST(CatalogueTest, AdministrativeStaffRenameItems6To9) {
  const PayItemsCatalogue c = permpay_catalogue({.administrative = true});
  EXPECT_EQ(utf8(c.item_name(6)), "ΑΝΘΥΓΙΕΙΝΟ");
  EXPECT_EQ(utf8(c.item_code(6)), "0225");
  EXPECT_EQ(utf8(c.column_header(6)), " 0225 ");
  // This name is the same in the default table, so only the code below shows that item 7 was
  // replaced.
  EXPECT_EQ(utf8(c.item_name(7)), "ΕΠΙΔΟΜΑ ΘΕΣΗΣ");
  EXPECT_EQ(utf8(c.item_code(7)), "0215");
  EXPECT_EQ(utf8(c.item_name(8)), "ΠΛΗΡΟΦΟΡΙΚΗΣ");
  EXPECT_EQ(utf8(c.column_header(8)), " 0226 ");
  EXPECT_EQ(utf8(c.item_name(9)), "Ε.Σ.Δ.Δ.");
  EXPECT_EQ(utf8(c.column_header(9)), "  0229 ");
  // Item 5, just before the replaced range, must keep its default name.
  EXPECT_EQ(utf8(c.item_name(5)), "ΠΡΟΒΛ.& ΠΑΡΑΜΕΘ.");
  // The electronic files send the renamed items under their new budget codes.
  for (int i : {6, 7, 8, 9}) EXPECT_EQ(c.electronic_code(i), c.item_code(i)) << "item " << i;

  // Every rebuild starts from the default table: back to teaching staff, back to the defaults.
  const PayItemsCatalogue teaching = permpay_catalogue({});
  EXPECT_EQ(utf8(teaching.item_name(6)), "ΚΑΙΝΟΤΟΜΩΝ ΔΡΑΣΕΩ");
  EXPECT_EQ(utf8(teaching.item_code(7)), "0227");
  EXPECT_EQ(utf8(teaching.item_name(8)), "ΣΤΕΛΕΧΩΝ ΕΚΠΑΙΔ.");
  EXPECT_EQ(utf8(teaching.item_code(9)), "0224");
}

TEST(CatalogueTest, TsayRenamesThePensionItemsAndTheTeadyCodesOfTheElectronicFiles) {
  const PayItemsCatalogue c = permpay_catalogue({.tsay = true});
  const char* names[] = {"Σύνταξη ΤΣΑΥ", "Στέγη Υγειον.", "Πρόνοια ΤΣΑΥ", "Ασθένεια ΤΣΑΥ"};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(utf8(c.item_name(25 + k)), names[k]);
    EXPECT_EQ(utf8(c.item_code(25 + k)), "82634");
    // set_item carries the new code into the electronic list, so these four items show 82634 in
    // both places.
    EXPECT_EQ(c.electronic_code(25 + k), "82634");
  }
  // The renamed items keep their old headers; the new headers belong to items 29, 30, 32 and 33.
  EXPECT_EQ(utf8(c.column_header(25)), "ΤΣσύντ");
  EXPECT_EQ(utf8(c.column_header(29)), "Στέγη ");
  EXPECT_EQ(utf8(c.column_header(30)), "ΤΣΑΥσυ");
  // Item 31 lies between the changed columns and must stay as it was.
  EXPECT_EQ(utf8(c.column_header(31)), " 0825 ");
  EXPECT_EQ(utf8(c.column_header(32)), "ΤΣΑασθ");
  EXPECT_EQ(utf8(c.column_header(33)), "ΤΣασΕρ");
  EXPECT_EQ(utf8(c.item_code(29)), "82637");  // not renamed, keeps its code
  // These items have two different codes at once: a new electronic one, and the stored one that
  // item_code still returns.
  for (int i : {19, 20, 21}) {
    EXPECT_EQ(c.electronic_code(i), "84563") << "item " << i;
    EXPECT_EQ(c.item_code(i), "82974") << "item " << i;
  }
  EXPECT_EQ(c.electronic_code(34), "89845");
  // Item 35 follows the last changed item, and its electronic code still equals its default code.
  EXPECT_EQ(c.electronic_code(35), "82420");
}

TEST(CatalogueTest, OvertimeViewComesLastOverTheOtherVariants) {
  const PayItemsCatalogue c = permpay_catalogue({.administrative = true, .tsay = true, .overtime = true});
  EXPECT_EQ(utf8(c.item_name(0)), "ΩΡΕΣ ΥΠΕΡΩΡΙΑΣ");
  EXPECT_EQ(utf8(c.item_name(1)), "ΩΡΙΑΙΑ ΑΝΤΙΜΙΣΘΙΑ");
  EXPECT_EQ(utf8(c.item_name(2)), "ΠΟΣΟ ΥΠΕΡΩΡΙΩΝ");
  // The overtime view changes names only, so the default code remains under the new name.
  EXPECT_EQ(utf8(c.item_code(1)), "0213");
  EXPECT_EQ(utf8(c.item_name(6)), "ΑΝΘΥΓΙΕΙΝΟ");
  EXPECT_EQ(utf8(c.item_name(25)), "Σύνταξη ΤΣΑΥ");
  // A new call builds another object, so the renaming above cannot reach it.
  EXPECT_EQ(utf8(permpay_catalogue({}).item_name(0)), "ΒΑΣΙΚΟΣ ΜΙΣΘΟΣ");
}

// Adding or moving a table entry without adjusting the constants makes a name here differ.
TEST(CatalogueTest, TheNamedItemsAreTheItemsOfThoseNames) {
  const PayItemsCatalogue c = permpay_catalogue({});
  EXPECT_EQ(utf8(c.item_name(item::partial_total)), "ΜΕΡΙΚΟ ΣΥΝΟΛΟ");
  EXPECT_EQ(utf8(c.item_name(item::gross)), "ΑΚΑΘΑΡΙΣΤΑ");
  EXPECT_EQ(utf8(c.item_name(item::income_tax)), "ΦΟΡΟΣ ΕΙΣΟΔΗΜΑΤ.");
  EXPECT_EQ(utf8(c.item_name(item::strike)), "ΛΟΓΩ ΑΠΕΡΓΙΑΣ");
  EXPECT_EQ(utf8(c.item_name(item::deductions_total)), "ΣΥΝΟΛΟ ΚΡΑΤΗΣΕΩΝ");
  EXPECT_EQ(utf8(c.item_name(item::net)), "ΚΑΘΑΡΑ");
  EXPECT_EQ(utf8(c.item_name(item::first_instalment)), "Α' ΔΕΚΑΠΕΝΘΗΜΕΡΟ");
  EXPECT_EQ(utf8(c.item_name(item::second_instalment)), "Β' ΔΕΚΑΠΕΝΘΗΜΕΡΟ");
  EXPECT_EQ(item::first_deduction, item::income_tax);
  // The deductions run without a gap from income tax, item 15, to item 40, just before their total
  // at 41, so the range does not include its own sum.
  EXPECT_EQ(item::last_deduction + 1, item::deductions_total);
}

}  // namespace
}  // namespace payroll
