#include "reports/lists/back_pay.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/calc/dated_rules.h"
#include "core/calc/testing_prompts.h"
#include "reports/lists/back_pay_testing.h"
#include "reports/lists/differences_xml_testing.h"

namespace payroll {
namespace {

EmployeeRecord teacher(std::uint8_t grade) {
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_surname("ΑΛΦΑ"_cp);
  r.set_first_name("ΒΗΤΑ"_cp);
  r.set_branch("ΠΕ70"_cp);
  r.set_pay_grade(grade);
  return r;
}

// The screen as a script, the entitled grade 17 against the grade 18 received.
using ScriptedDialog = testing::ScriptedBackPayDialog<EmployeeRecord>;
using testing::MemoryScratch;

// Grade 17 against 18 in 2009: basic salary 1025.00 against 985.00, 40.00 a month.
// 1/3 to 15/5: March 40.00, April 40.00 and half of it for Easter, May 15 days 20.00.
TEST(BackPay, PeriodCutIntoMonthsWithTheEasterShare) {
  ScriptedDialog dialog;
  dialog.start = on(1, 3, 2009);
  dialog.ends = {on(15, 5, 2009)};
  dialog.answers = {BackPayDialog::Next::close};
  RecordingPrompts prompts;
  BackPayComputation back_pay(month_context(6, 2009, kTeachingStaff), 6, 2009, false, dialog,
                              prompts, nullptr);
  const ComputedPay pay = back_pay.compute(teacher(18));
  EXPECT_EQ(dialog.shown[0].start, Date{});  // no start until the clerk types one
  const ResultsVector& it = pay.items;
  EXPECT_DOUBLE_EQ(it[0], 120);
  EXPECT_DOUBLE_EQ(it[11], 120);  // the earnings of the results, the Easter share in them
  EXPECT_DOUBLE_EQ(it[21], 20);   // half of one month's difference for ΤΕΑΔΥ
  // The flat tax is set with each piece, from the difference of item 11 over the pieces,
  // 100.00 without the Easter share: (100 − 20) × 15 %.
  EXPECT_DOUBLE_EQ(it[15], 12);
  EXPECT_DOUBLE_EQ(it[43], it[42]);
  EXPECT_DOUBLE_EQ(it[44], 0);
  ASSERT_TRUE(back_pay.record_once_paid());
  EXPECT_EQ(back_pay.record_once_paid()->pay_grade(), 17);  // the entitled data stay
  ASSERT_EQ(dialog.reviewed.size(), 1u);  // the results shown as they are paid
  EXPECT_EQ(dialog.reviewed[0], std::make_pair(pay.items, false));
}

TEST(BackPay, AnotherPeriodGoesOnFromTheLastOne) {
  ScriptedDialog dialog;
  dialog.start = on(1, 3, 2009);
  dialog.ends = {on(30, 3, 2009), on(30, 4, 2009)};
  dialog.answers = {BackPayDialog::Next::another_period, BackPayDialog::Next::close};
  RecordingPrompts prompts;
  BackPayComputation back_pay(month_context(6, 2009, kTeachingStaff), 6, 2009, false, dialog,
                              prompts, nullptr);
  const ComputedPay pay = back_pay.compute(teacher(18));
  ASSERT_EQ(dialog.shown.size(), 2u);
  EXPECT_EQ(dialog.shown[1].start, on(1, 4, 2009));
  EXPECT_DOUBLE_EQ(pay.items[0], 100);  // 40 + 40 + 20 for Easter
}

TEST(BackPay, EscDropsTheEmployeeWithoutResultOrTrace) {
  for (const bool at_screen : {true, false}) {
    ScriptedDialog dialog;
    dialog.start = on(1, 3, 2009);
    if (!at_screen) dialog.ends = {on(30, 4, 2009)};
    dialog.answers = {BackPayDialog::Next::drop};
    RecordingPrompts prompts;
    MemoryScratch scratch;
    const PayItemsCatalogue catalogue = permpay_catalogue({});
    DifferencesXml xml(scratch, catalogue, {}, {});
    BackPayComputation back_pay(month_context(6, 2009, kTeachingStaff), 6, 2009, false, dialog,
                                prompts, &xml);
    EXPECT_EQ(back_pay.compute(teacher(18)).items, ResultsVector()) << at_screen;
    EXPECT_FALSE(back_pay.record_once_paid());
    EXPECT_EQ(scratch.scratch, "");
    EXPECT_EQ(scratch.xml, "");
  }
}

// Entitled to grade 18 while grade 17 was paid, March 2009: 40.00 less basic salary, and
// less flat tax on it. Nothing to pay: shown as it adds up, refused, and no trace.
TEST(BackPay, DifferencesBelowNothingAreShownAndRefused) {
  ScriptedDialog dialog;
  dialog.start = on(1, 3, 2009);
  dialog.ends = {on(30, 3, 2009)};
  dialog.entitled_grade = 18;
  dialog.answers = {BackPayDialog::Next::close};
  RecordingPrompts prompts;
  MemoryScratch scratch;
  const PayItemsCatalogue catalogue = permpay_catalogue({});
  DifferencesXml xml(scratch, catalogue, {}, {});
  BackPayComputation back_pay(month_context(6, 2009, kTeachingStaff), 6, 2009, false, dialog,
                              prompts, &xml);
  EXPECT_EQ(back_pay.compute(teacher(17)).items, ResultsVector());
  EXPECT_FALSE(back_pay.record_once_paid());
  EXPECT_EQ(scratch.scratch, "");
  EXPECT_EQ(scratch.xml, "");
  ASSERT_EQ(dialog.reviewed.size(), 1u);
  const auto& [shown, refused] = dialog.reviewed[0];
  EXPECT_TRUE(refused);
  EXPECT_DOUBLE_EQ(shown[0], -40);
  EXPECT_DOUBLE_EQ(shown[15], round_cents((shown[11] + shown[12]) * 0.15));  // no ΤΕΑΔΥ share
  EXPECT_DOUBLE_EQ(shown[42], round_cents(shown[14] - shown[41]));
  EXPECT_LT(shown[42], 0);
}

}  // namespace
}  // namespace payroll
