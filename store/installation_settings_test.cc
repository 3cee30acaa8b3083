#include "store/installation_settings.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"

namespace payroll {
namespace {

TEST(InstallationSettingsTest, WrittenFileReadsBackAndShowsEveryDefault) {
  InstallationSettings s = default_installation_settings();
  s.printers[1] = "command: lp -d office -o raw";
  s.year_end_code_hash = "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA";
  std::string text = format_installation_settings(s);
  EXPECT_NE(text.find("\npiraeus_ordering_account = 2243599897002\n"), std::string::npos);
  EXPECT_NE(text.find("\nministry_heading = ΥΠΟΥΡΓΕΙΟ ΠΑΙΔΕΙΑΣ\n"), std::string::npos);
  // The port of the printer model PDF, as an example that sets nothing.
  EXPECT_NE(text.find("\n# prints as the screen shows it, for example:\n# lpt1 = command: lp -d QUEUE\nlpt1 = \n"),
            std::string::npos);
  EXPECT_NE(text.find("\n# SEPA credit transfers: the IBAN of the account debited. Empty: no SEPA file is "
                      "written\n# until it is set.\nsepa_debtor_iban = \n"),
            std::string::npos);
  EXPECT_NE(text.find("\nsepa_debtor_name = ΥΠΟΥΡΓΕΙΟ ΠΑΙΔΕΙΑΣ\n"), std::string::npos);  // UTF-8
  EXPECT_EQ(parse_installation_settings(text, "installation.conf"), s);
  EXPECT_EQ(default_installation_settings().signature, "Εκκαθάριση Μισθών"_cp);
}

TEST(InstallationSettingsTest, ValuesCommentsAndMissingKeys) {
  InstallationSettings s = parse_installation_settings(
      "# comment\n\n  signature =  ΓΡΑΦΕΙΟ ΜΙΣΘΟΔΟΣΙΑΣ \r\ndiskette_folder=/media/floppy\n"
      "lpt3 = file: out = here.prn\n",
      "x.conf");
  EXPECT_EQ(s.signature, "ΓΡΑΦΕΙΟ ΜΙΣΘΟΔΟΣΙΑΣ"_cp);
  EXPECT_EQ(s.diskette_folder, "/media/floppy");
  EXPECT_EQ(s.printers[2], "file: out = here.prn");  // the first "=" separates
  EXPECT_EQ(s.agrotiki_code, "43");                  // not in the file: the default
}

TEST(InstallationSettingsTest, BadLinesNameFileAndLine) {
  struct Case { const char* text; const char* message; };
  for (Case c : {Case{"lpt1 = file: a\nbogus = 1\n", "x.conf: line 2: unknown setting \"bogus\""},
                 {"\n\njust words\n", "x.conf: line 3: expected \"key = value\""},
                 {"lpt2 = printer please\n", "x.conf: line 1: \"lpt2\" is not \"command: ...\", \"device: ...\", \"file: ...\" or empty"},
                 {"signature = 日本\n", "x.conf: line 1: \"signature\" holds a character outside the Greek code page"}}) {
    try {
      parse_installation_settings(c.text, "x.conf");
      ADD_FAILURE() << c.text;
    } catch (const SettingsError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(InstallationSettingsTest, YearEndCodesAreHashedAndComparedExactly) {
  InstallationSettings s = default_installation_settings();
  EXPECT_FALSE(year_end_code_accepts(s, "VRAXOI"));  // no hashes: nothing opens it
  set_default_year_end_codes(s);
  EXPECT_EQ(format_installation_settings(s).find("VRAXOI"), std::string::npos);
  EXPECT_TRUE(year_end_code_accepts(s, "ΒΡΑΧΟΙ"_cp));
  EXPECT_TRUE(year_end_code_accepts(s, "VRAXOI"));
  EXPECT_FALSE(year_end_code_accepts(s, "vraxoi"));
  EXPECT_FALSE(year_end_code_accepts(s, "VRAXO"));
}

}  // namespace
}  // namespace payroll
