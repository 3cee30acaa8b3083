/*
 * Checks the settings parser and writer against each other and against literal file text. Tests
 * compare single fields, lines of the written file or the exact message of a thrown SettingsError.
 * Texts meant for screen or paper are compared in code page 737 through the _cp literal, while the
 * file text around them is UTF-8. The year-end test works on the hashes, which start empty and
 * must be filled before a code can match.
 */
#include "store/installation_settings.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"

namespace payroll {
namespace {

TEST(InstallationSettingsTest, WrittenFileReadsBackAndShowsEveryDefault) {
  InstallationSettings s = default_installation_settings();
  s.printers[1] = "command: lp -d office -o raw";
  // The value holds further "=" signs, so reading it back also shows that a line is cut at its
  // first one only.
  s.year_end_code_hash = "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA";
  std::string text = format_installation_settings(s);
  // The newline at the front ties the key to the start of a line, so a commented-out example of
  // the same key could not satisfy the check.
  EXPECT_NE(text.find("\npiraeus_ordering_account = 2243599897002\n"), std::string::npos);
  EXPECT_NE(text.find("\nministry_heading = ΥΠΟΥΡΓΕΙΟ ΠΑΙΔΕΙΑΣ\n"), std::string::npos);
  // The port of the printer model PDF, as an example that sets nothing.
  EXPECT_NE(text.find("\n# prints as the screen shows it, for example:\n# lpt1 = command: lp -d QUEUE\nlpt1 = \n"),
            std::string::npos);
  EXPECT_NE(text.find("\n# SEPA credit transfers: the IBAN of the account debited. Empty: no SEPA file is "
                      "written\n# until it is set.\nsepa_debtor_iban = \n"),
            std::string::npos);
  EXPECT_NE(text.find("\nsepa_debtor_name = ΥΠΟΥΡΓΕΙΟ ΠΑΙΔΕΙΑΣ\n"), std::string::npos);  // UTF-8
  // A key the writer forgot would read back as its default and still compare equal, so in this
  // comparison only the fields changed above, lpt2 and the hash, prove that their values are
  // really written.
  EXPECT_EQ(parse_installation_settings(text, "installation.conf"), s);
  EXPECT_EQ(default_installation_settings().signature, "Εκκαθάριση Μισθών"_cp);
}

TEST(InstallationSettingsTest, ValuesCommentsAndMissingKeys) {
  // The input mixes spaces around a key, a CRLF line end and an "=" without spaces; the exact
  // comparisons below fail if a space or carriage return stays in a value.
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
  // A valid first line and leading blank lines come before the fault, so the expected numbers 2
  // and 3 show that every line counts, not just the faulty ones.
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

TEST(InstallationSettingsTest, SubpaysComputationSettings) {
  const InstallationSettings d = default_installation_settings();
  EXPECT_EQ(d.subpay_full_hours_teaching, "24.0");
  EXPECT_EQ(d.subpay_full_hours_administrative, "40.0");
  EXPECT_EQ(d.subpay_leave_days_per_30, "0.0");
  EXPECT_TRUE(d.subpay_epoxi_items.empty());
  const std::string defaults = format_installation_settings(d);
  EXPECT_NE(defaults.find("\nsubpay.full_hours.teaching = 24.0\n"), std::string::npos);
  EXPECT_NE(defaults.find("\nsubpay.leave_days_per_30 = 0.0\n"), std::string::npos);
  EXPECT_EQ(defaults.find("\nsubpay.epoxi.item."), std::string::npos);  // none built in

  InstallationSettings s = parse_installation_settings(
      "subpay.full_hours.administrative = 37.5\nsubpay.leave_days_per_30 = 1.75\n"
      "subpay.epoxi.item.22 = ΤΕΑΔΥ ΕΠΟΧΙΚΩΝ|84999|ΤΕΑεπ\nsubpay.epoxi.item.0 = ΑΠΟΔΟΧΕΣ||\n",
      "x.conf");
  EXPECT_EQ(s.subpay_full_hours_administrative, "37.5");
  EXPECT_EQ(s.subpay_leave_days_per_30, "1.75");
  EXPECT_EQ(s.subpay_full_hours_teaching, "24.0");
  EXPECT_EQ(s.subpay_epoxi_items.at(22), "ΤΕΑΔΥ ΕΠΟΧΙΚΩΝ|84999|ΤΕΑεπ"_cp);
  EXPECT_EQ(s.subpay_epoxi_items.at(0), "ΑΠΟΔΟΧΕΣ||"_cp);
  const std::string text = format_installation_settings(s);
  // Item 22 was given before item 0, yet the file lists 0 first: the map is keyed by number and
  // written in that order.
  EXPECT_NE(text.find("\nsubpay.epoxi.item.0 = ΑΠΟΔΟΧΕΣ||\nsubpay.epoxi.item.22 = ΤΕΑΔΥ ΕΠΟΧΙΚΩΝ|84999|ΤΕΑεπ\n"),
            std::string::npos);
  EXPECT_EQ(parse_installation_settings(text, "x.conf"), s);

  struct Case { const char* text; const char* message; };
  // Several cases sit just outside a limit: 39 is one past the last item, "021600" has 6
  // characters where 5 fit, and "ΠΡΟΣΩΠΙΚΗ ΔΙΑΦΟΡΑ Α" has 9 + 1 + 7 + 1 + 1 = 19 where 17 fit.
  // Zero is refused for full hours but is the default for leave days.
  for (Case c : {Case{"subpay.full_hours.teaching = 0\n",
                      "x.conf: line 1: \"subpay.full_hours.teaching\" is not a number above 0"},
                 {"subpay.full_hours.teaching = 24,0\n",
                  "x.conf: line 1: \"subpay.full_hours.teaching\" is not a number above 0"},
                 {"subpay.leave_days_per_30 = -1\n",
                  "x.conf: line 1: \"subpay.leave_days_per_30\" is not a number of 0 or more"},
                 {"subpay.epoxi.item.39 = Α|1|Β\n",
                  "x.conf: line 1: \"subpay.epoxi.item.39\" names no pay item 0..38"},
                 {"subpay.epoxi.item.x = Α|1|Β\n",
                  "x.conf: line 1: \"subpay.epoxi.item.x\" names no pay item 0..38"},
                 {"subpay.epoxi.item.3 = ΠΡΟΣΩΠΙΚΗ|0216\n",
                  "x.conf: line 1: \"subpay.epoxi.item.3\" is not \"name|code|header\""},
                 {"subpay.epoxi.item.3 = ΠΡΟΣΩΠΙΚΗ ΔΙΑΦΟΡΑ Α|0216|Χ\n",
                  "x.conf: line 1: \"subpay.epoxi.item.3\" has a text longer than 17 characters"},
                 {"subpay.epoxi.item.3 = Α|021600|Χ\n",
                  "x.conf: line 1: \"subpay.epoxi.item.3\" has a text longer than 5 characters"}}) {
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
  // The written file may carry the hashes but not the readable Latin code, not even in a comment
  // line.
  EXPECT_EQ(format_installation_settings(s).find("VRAXOI"), std::string::npos);
  EXPECT_TRUE(year_end_code_accepts(s, "ΒΡΑΧΟΙ"_cp));
  EXPECT_TRUE(year_end_code_accepts(s, "VRAXOI"));
  EXPECT_FALSE(year_end_code_accepts(s, "vraxoi"));
  EXPECT_FALSE(year_end_code_accepts(s, "VRAXO"));
}

}  // namespace
}  // namespace payroll
