#include "exports/sepa_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/base/cp737.h"

namespace payroll {
namespace {

struct Case {
  std::string_view cp737;
  std::size_t length;
  std::string sepa;
};

TEST(SepaText, GreekLettersByTheTableAndOtherSignsAsBlanks) {
  const Case cases[] = {
      {"ΠΑΠΑΔΟΠΟΥΛΟΣ"_cp, 70, "PAPADOPOYLOS"},
      {"ΘΕΟΧΑΡΗΣ ΨΑΡΡΑΣ"_cp, 70, "THEOCHARIS PSARRAS"},
      {"Θεοχάρης Ψαρράς"_cp, 70, "Theocharis Psarras"},  // Th before a small letter
      {"ΒΗΞΦΩΥΖ"_cp, 70, "VIXFOYZ"},
      {"άέήίόύώϊϋ ς"_cp, 70, "aeiioyoiy s"},            // accents, diaeresis, final sigma
      {"ΕΦ'ΑΠΑΞ 1/2 (Α-Β) ?:.,+"_cp, 70, "EF'APAX 1/2 (A-V) ?:.,+"},
      {"Α & Β_Γ\\Δ \"Ε\" <Ζ>"_cp, 70, "A V G D E Z"},    // signs outside the set are blanks
      {"  ΝΙΚΑ     ΜΑΡΙΑ  "_cp, 70, "NIKA MARIA"},         // the list's padding goes
      {"ΚΩΝΣΤΑΝΤΙΝΟΠΟΥΛΟΣ"_cp, 5, "KONST"},
      {"ΑΒΓ ΔΕ"_cp, 4, "AVG"},                             // no blank left at the cut
      {"ΧΘ"_cp, 3, "CHT"},                                 // the cut counts Latin letters
      {"\x01\x7f\xb0", 70, ""},  // controls and box drawing
  };
  for (const Case& c : cases)
    EXPECT_EQ(sepa_text(c.cp737, c.length), c.sepa) << cp737_to_utf8(c.cp737);
}

TEST(SepaText, SettingTextInUtf8) {
  EXPECT_EQ(sepa_setting_text("ΔΔΕ Αθηνών & Co.", 70), "DDE Athinon Co.");
  EXPECT_EQ(sepa_setting_text("Müller\xff", 70), "M ller");  // outside the set, malformed
}

}  // namespace
}  // namespace payroll
