#include "variants/subpay/subpay_catalogue.h"

#include <gtest/gtest.h>

#include <string>

#include "core/base/cp737.h"
#include "core/records/results.h"

namespace payroll {
namespace {

std::string utf8(std::string_view cp737) { return cp737_to_utf8(cp737); }

TEST(SubpayCatalogueTest, ThirtyNineItemsWithTheirNamesAndCodes) {
  const PayItemsCatalogue c = subpay_catalogue(false);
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
  for (int i : {11, 15, 22, 26, 27, 31, 32, 33, 34, 35, 36, 37, 38}) EXPECT_FALSE(c.has_code(i)) << "item " << i;
  EXPECT_TRUE(c.has_code(19));  // "0000" is a code
  EXPECT_EQ(utf8(c.column_header(33)), "ΙΚΑεργ");
  EXPECT_EQ(utf8(c.header_row(0)), "Α/Α ΟΝΟΜΑΤΕΠΩΝΥΜΟ  ");
  EXPECT_EQ(c.header_row(41), c.column_header(38));
  for (int i = 0; i < c.item_count(); ++i) {
    EXPECT_LE(c.item_name(i).size(), PayItemsCatalogue::kNameCapacity) << "item " << i;
    EXPECT_LE(c.column_header(i).size(), PayItemsCatalogue::kHeaderCapacity) << "item " << i;
  }
}

TEST(SubpayCatalogueTest, OvertimeViewRenamesItems0To2Only) {
  const PayItemsCatalogue c = subpay_catalogue(true);
  EXPECT_EQ(utf8(c.item_name(0)), "ΩΡΕΣ ΥΠΕΡΩΡΙΑΣ");
  EXPECT_EQ(utf8(c.item_name(2)), "ΠΟΣΟ ΥΠΕΡΩΡΙΩΝ");
  EXPECT_EQ(utf8(c.item_name(3)), "ΠΡΟΣΩΠΙΚΗ ΔΙΑΦΟΡΑ");
  EXPECT_EQ(utf8(subpay_catalogue(false).item_name(0)), "ΜΙΣΘΟΣ ΚΛΙΜΑΚΙΟΥ");
}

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

}  // namespace
}  // namespace payroll
