/*
 * Follows option words and settings through to the rules and catalogue options. Each test starts
 * from the default installation settings and changes a few fields, so it shows both the built-in
 * values and what an override does to them.
 */
#include "store/subpay_rules_settings.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "store/options.h"

namespace payroll {
namespace {

// Goes through the real option reader with the program set to subpay, so the tests also cover how
// words are read, such as the lower-case "eidika".
OptionFlags words(const std::vector<std::string>& arguments) {
  RunParameters g;
  g.program = Program::subpay;
  read_option_words(arguments, g);
  return g.options;
}

TEST(SubpayRulesSettingsTest, OptionWordsAndSettingsReachTheComputation) {
  InstallationSettings s = default_installation_settings();
  const SubpayRules built_in = subpay_rules(words({}), s);
  EXPECT_FALSE(built_in.samonimoi || built_in.eidika || built_in.teady);
  EXPECT_DOUBLE_EQ(built_in.full_hours(true), 24.0);
  EXPECT_DOUBLE_EQ(built_in.full_hours(false), 40.0);
  EXPECT_DOUBLE_EQ(built_in.leave_days_per_30, 0.0);

  // Only the teaching timetable and the leave days are overridden, as text, and must come back as
  // the numbers 21 and 2.5.
  s.subpay_full_hours_teaching = "21";
  s.subpay_leave_days_per_30 = "2.5";
  const SubpayRules r = subpay_rules(words({"eidika", "TEADY"}), s);
  EXPECT_TRUE(r.samonimoi);  // implied by EIDIKA
  EXPECT_TRUE(r.eidika);
  EXPECT_TRUE(r.teady);
  EXPECT_DOUBLE_EQ(r.full_hours_teaching, 21);
  EXPECT_DOUBLE_EQ(r.leave_days_per_30, 2.5);
}

TEST(SubpayRulesSettingsTest, EpoxiOverridesOnlyWithTheWord) {
  InstallationSettings s = default_installation_settings();
  s.subpay_epoxi_items[22] = "ΤΕΑΔΥ ΕΠΟΧΙΚΩΝ|84999|ΤΕΑεπ"_cp;
  // The override is present in the settings here, yet without the EPOXI word the list must stay
  // empty.
  EXPECT_TRUE(subpay_catalogue_options(words({"TEADY"}), s, false).epoxi.empty());
  const SubpayCatalogueOptions c = subpay_catalogue_options(words({"EPOXI", "EIDIKA"}), s, true);
  EXPECT_TRUE(c.eidika);
  EXPECT_FALSE(c.teady);
  EXPECT_TRUE(c.overtime);
  ASSERT_EQ(c.epoxi.size(), 1u);
  EXPECT_EQ(c.epoxi[0].item, 22);
  EXPECT_EQ(c.epoxi[0].name, "ΤΕΑΔΥ ΕΠΟΧΙΚΩΝ"_cp);
  EXPECT_EQ(c.epoxi[0].code, "84999");
  EXPECT_EQ(c.epoxi[0].header, "ΤΕΑεπ"_cp);
  // No override built in: EPOXI alone changes nothing.
  EXPECT_TRUE(subpay_catalogue_options(words({"EPOXI"}), default_installation_settings(), false)
                  .epoxi.empty());
}

}  // namespace
}  // namespace payroll
