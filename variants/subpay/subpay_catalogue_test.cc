/*
 * Compares the catalogue's texts with literal expectations, first for the plain table and then for
 * the variants alone and combined. The expectations are UTF-8 while the catalogue holds cp737, so
 * texts pass through utf8() before a comparison with Greek. The combined cases matter most,
 * because they fix the order in which EIDIKA, TEADY, the EPOXI overrides and the overtime view are
 * laid over each other.
 */
#include "variants/subpay/subpay_catalogue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/cp737.h"
#include "core/records/results.h"

namespace payroll {
namespace {

std::string utf8(std::string_view cp737) { return cp737_to_utf8(cp737); }

TEST(SubpayCatalogueTest, ThirtyNineItemsWithTheirNamesAndCodes) {
  const PayItemsCatalogue c = subpay_catalogue(false);
  // An assertion that stops the test, since the checks below index items up to 38.
  ASSERT_EQ(c.item_count(), kSubpayItemCount);
  struct Case {
    int item;
    const char* name;
    const char* code;
  };
  const Case cases[] = {
      {0, "ΜΙΣΘΟΣ ΚΛΙΜΑΚΙΟΥ", "0211"}, {9, "ΕΙΔΙΚΗΣ ΑΓΩΓΗΣ", "0239"},  {13, "ΙΚΑ ΕΡΓΟΔΟΤΗ", "0291"},
      {14, "ΕΠΙΚ.ΕΡΓΟΔ. 0352", "0292"}, {18, "ΤΕΑΧ", "82619"},          {19, "ΣΥΝΔΙΚΑΛΙΣΤΙΚΗ ΕΙ", "0000"},
      {25, "ΤΣΜΕΔΕ ΕΠΙΚ.ΑΣΦΑΛ", "82302"}, {30, "ΤΠΔΥ", "82627"},        {33, "ΙΚΑ ΕΡΓΟΔΟΤ ", "    "},
      {38, "Β' ΔΕΚΑΠΕΝΘΗΜΕΡΟ", "    "},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(utf8(c.item_name(k.item)), k.name) << "item " << k.item;
    EXPECT_EQ(utf8(c.item_code(k.item)), k.code) << "item " << k.item;
  }
  // These are the items whose code is blank in the table: totals, amounts paid, and a few others
  // such as 22 and 26.
  for (int i : {11, 15, 22, 26, 27, 31, 32, 33, 34, 35, 36, 37, 38}) EXPECT_FALSE(c.has_code(i)) << "item " << i;
  EXPECT_TRUE(c.has_code(19));  // "0000" is a code
  EXPECT_EQ(utf8(c.column_header(33)), "ΙΚΑεργ");
  EXPECT_EQ(utf8(c.header_row(0)), "Α/Α ΟΝΟΜΑΤΕΠΩΝΥΜΟ  ");
  // The header row has three columns ahead of the items, so item 38 stands at 38 + 3 = 41.
  EXPECT_EQ(c.header_row(41), c.column_header(38));
  for (int i = 0; i < c.item_count(); ++i) {
    // Sizes are taken on the cp737 text, where a Greek letter is one byte; after utf8() it would
    // be two and the limits would not compare.
    EXPECT_LE(c.item_name(i).size(), PayItemsCatalogue::kNameCapacity) << "item " << i;
    EXPECT_LE(c.column_header(i).size(), PayItemsCatalogue::kHeaderCapacity) << "item " << i;
  }
}

// Item 3 is the first item past the view and must keep its name. The last check builds a plain
// catalogue after the overtime one to show that the view did not alter the shared table.
TEST(SubpayCatalogueTest, OvertimeViewRenamesItems0To2Only) {
  const PayItemsCatalogue c = subpay_catalogue(true);
  EXPECT_EQ(utf8(c.item_name(0)), "ΩΡΕΣ ΥΠΕΡΩΡΙΑΣ");
  EXPECT_EQ(utf8(c.item_name(2)), "ΠΟΣΟ ΥΠΕΡΩΡΙΩΝ");
  EXPECT_EQ(utf8(c.item_name(3)), "ΠΡΟΣΩΠΙΚΗ ΔΙΑΦΟΡΑ");
  EXPECT_EQ(utf8(subpay_catalogue(false).item_name(0)), "ΜΙΣΘΟΣ ΚΛΙΜΑΚΙΟΥ");
}

// Ties the subpay_item constants to table positions. If an entry is inserted or moved without its
// constant, the calculation would fill one item while the lists print the name of another.
TEST(SubpayCatalogueTest, TheNamedItemsAreTheItemsOfThoseNames) {
  const PayItemsCatalogue c = subpay_catalogue(false);
  EXPECT_EQ(utf8(c.item_name(subpay_item::gross)), "ΑΚΑΘΑΡΙΣΤΑ");
  EXPECT_EQ(utf8(c.item_name(subpay_item::income_tax)), "ΦΟΡΟΣ ΕΙΣΟΔΗΜΑΤ.");
  EXPECT_EQ(utf8(c.item_name(subpay_item::tpdy)), "ΤΠΔΥ");
  EXPECT_EQ(utf8(c.item_name(subpay_item::deductions_total)), "ΣΥΝΟΛΟ ΚΡΑΤΗΣΕΩΝ");
  EXPECT_EQ(utf8(c.item_name(subpay_item::net)), "ΚΑΘΑΡΑ");
  EXPECT_EQ(utf8(c.item_name(subpay_item::ika_total)), "ΣΥΝΟΛΟ ΙΚΑ");
  EXPECT_EQ(utf8(c.item_name(subpay_item::to_beneficiary)), "ΣΤΟ ΔΙΚΑΙΟΥΧΟ");
  EXPECT_EQ(utf8(c.item_name(subpay_item::second_instalment)), "Β' ΔΕΚΑΠΕΝΘΗΜΕΡΟ");
}

// The column headers of the lists, item by item.
TEST(SubpayCatalogueTest, ColumnHeadersOfThe39Items) {
  // The blanks inside these headers are part of the expected text: \" ΟΑΕΔ \" and \"ΟΑΕΔ\" are
  // different. The order is the item order.
  const char* const headers[kSubpayItemCount] = {
      "  0211 ", "  0213 ", "  0219 ", " 0216 ",  " 0229 ",  " 0228 ",  " 0225 ",  " 0215 ",
      " 0227 ",  "  0239 ", "  0232 ", "Μ.ΣΥΝΟΛ", "  0217 ", "  0291 ", "  0292 ", "ΑΚΑΘΑΡΙ",
      " ΦΟΡΟΣ",  " ΜΤΠΥ ",  " ΤΕΑΧ ",  "ΣΥΝΔΡΟ",  "ΤΣσύντ",  "ΤΣΜπρσ",  " ΟΑΕΔ ",  "ΤΣΜΔεφ",
      "ΤΣ ΚΥΤ",  "ΤΣεπικ",  "ΑΧΡΕΩΣ",  "ΑΠΕΡΓΙ",  "ΤΑΧ.ΤΑ",  "ΠΑΡΑΚΑ",  " ΤΠΔΥ ",  "Σ.ΚΡΑΤ",
      " ΚΑΘΑΡΑ", "ΙΚΑεργ",  "ΙΚΑασφ",  "ΣΥΝΙΚΑ",  "ΔΙΚΑΙΟ",  "Α 15ΗΜ.", "Β 15ΗΜ.",
  };
  const PayItemsCatalogue c = subpay_catalogue(false);
  for (int i = 0; i < kSubpayItemCount; ++i)
    EXPECT_EQ(utf8(c.column_header(i)), headers[i]) << "item " << i;
}

TEST(SubpayCatalogueTest, OptionWordVariants) {
  struct Entry {
    int item;
    const char *name, *code, *header;
  };
  // A case lists just the items worth checking under its words, so an item that is not listed is
  // not tested there. The \"none\" case records the base texts that EIDIKA replaces.
  struct Case {
    const char* words;
    bool eidika, teady;
    std::vector<Entry> entries;
  } cases[] = {
      {"none", false, false,
       {{19, "ΣΥΝΔΙΚΑΛΙΣΤΙΚΗ ΕΙ", "0000", "ΣΥΝΔΡΟ"}, {22, "ΟΑΕΔ", "    ", " ΟΑΕΔ "},
        {23, "ΕΦ'ΑΠΑΞ ΤΣΜΕΔΕ", "82637", "ΤΣΜΔεφ"}, {30, "ΤΠΔΥ", "82627", " ΤΠΔΥ "}}},
      {"EIDIKA", true, false,
       {{19, "ΕΞΑΓΟΡΑ", "     ", "ΕΞΑΓΟ"}, {22, "ΤΕΑΔΥ", "84572", "ΤΕΑΔΥ"},
        {23, "ΤΑΜΕΙΟ ΠΡΟΝΟΙΑΣ", "82627", "ΠΡΟΝ."}, {30, "ΤΑΜΕΙΟ ΠΡΟΝΟΙΑΣ", "82627", "ΠΡΟΝ."}}},
      {"TEADY", false, true, {{22, "ΤΕΑΔΥ", "    ", "ΤΕΑΔΥ "}, {23, "ΕΦ'ΑΠΑΞ ΤΣΜΕΔΕ", "82637", "ΤΣΜΔεφ"}}},
      // EIDIKA first, then TEADY: the header of TEADY, the code of EIDIKA.
      {"EIDIKA TEADY", true, true, {{22, "ΤΕΑΔΥ", "84572", "ΤΕΑΔΥ "}, {19, "ΕΞΑΓΟΡΑ", "     ", "ΕΞΑΓΟ"}}},
  };
  for (const Case& k : cases) {
    SubpayCatalogueOptions options;
    options.eidika = k.eidika;
    options.teady = k.teady;
    const PayItemsCatalogue c = subpay_catalogue(options);
    for (const Entry& e : k.entries) {
      SCOPED_TRACE(testing::Message() << k.words << ", item " << e.item);
      EXPECT_EQ(utf8(c.item_name(e.item)), e.name);
      EXPECT_EQ(utf8(c.item_code(e.item)), e.code);
      EXPECT_EQ(utf8(c.column_header(e.item)), e.header);
    }
  }
  SubpayCatalogueOptions eidika;
  eidika.eidika = true;
  // Under EIDIKA item 19 goes from the code \"0000\", which counts as one, to blanks, which do
  // not.
  EXPECT_FALSE(subpay_catalogue(eidika).has_code(19));  // five blanks: no code
}

TEST(SubpayCatalogueTest, EpoxiOverridesAfterTheOtherVariantsAndOutliveTheirSource) {
  SubpayCatalogueOptions options;
  options.teady = true;
  // Item 22 is also renamed by TEADY, so finding the override's name proves that it came later.
  // Item 0 is also renamed by the overtime view, which proves the other end of the order.
  options.epoxi = {{22, std::string("ΤΕΑΔΥ ΕΠΟΧΙΚΩΝ"_cp), "84999", std::string("ΤΕΑεπ"_cp)},
                   {0, std::string("ΑΠΟΔΟΧΕΣ"_cp), "0211", std::string("ΑΠΟΔ."_cp)}};
  options.overtime = true;  // the overtime view is applied last
  // Declared outside the block so that it survives the catalogue it is assigned from.
  PayItemsCatalogue copy = subpay_catalogue(false);
  {
    const PayItemsCatalogue c = subpay_catalogue(options);
    options.epoxi.clear();  // the catalogue keeps its own texts
    // Copied after the source strings are gone: the checks below then read texts that neither the
    // options nor the first catalogue still holds.
    copy = c;
  }
  EXPECT_EQ(utf8(copy.item_name(22)), "ΤΕΑΔΥ ΕΠΟΧΙΚΩΝ");
  EXPECT_EQ(utf8(copy.item_code(22)), "84999");
  EXPECT_EQ(utf8(copy.column_header(22)), "ΤΕΑεπ");
  EXPECT_EQ(copy.electronic_code(22), "84999");
  EXPECT_EQ(utf8(copy.item_name(0)), "ΩΡΕΣ ΥΠΕΡΩΡΙΑΣ");
  // The view replaced the name of item 0 but not its header, so the override's header shows
  // through.
  EXPECT_EQ(utf8(copy.column_header(0)), "ΑΠΟΔ.");
  SubpayCatalogueOptions outside;
  // 39 is the first number past the last item, 38.
  outside.epoxi = {{39, std::string("Χ"_cp), "", ""}};
  EXPECT_THROW(subpay_catalogue(outside), std::out_of_range);
}

}  // namespace
}  // namespace payroll
