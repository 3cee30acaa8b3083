#include "reports/lists/substitute_back_pay.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/base/cp737.h"
#include "core/calc/dated_rules.h"
#include "core/calc/testing_prompts.h"
#include "platform/testing_temp_folder.h"
#include "reports/lists/back_pay_testing.h"
#include "reports/lists/differences_xml_testing.h"
#include "variants/subpay/subpay_catalogue.h"

namespace payroll {
namespace {

// A teacher ΠΕ70 of the school year 2011/12 (appointed 1/9/2011, released 21/6/2012), ΙΚΑ
// package 101, paid on grade 18 in October and November 2011 and entitled to grade 17; the
// back pay is paid with December. The regular month of each grade, the same in both months
// (nothing changes by date between them), full 30 days of service:
//   grade 17: item 0 1025.00, item 11 1398.15, B 1448.15; ΜΤΠΥ 13.98, ΤΠΔΥ 14.48; ΙΚΑ
//     231.70 + 7.24 = 238.94 and 406.35 + 7.24 = 413.59; the tax 0.75 of the rounding.
//   grade 18: item 0 985.00, item 11 1358.15, B 1408.15; ΜΤΠΥ 13.58, ΤΠΔΥ 14.08; ΙΚΑ
//     225.30 + 7.04 = 232.34 and 395.13 + 7.04 = 402.17; the tax 0.15.
// Each piece of 30 days adds its differences whole: 0 and 11 40.00, 13 and 33 11.42, 16
// 0.60, 17 and 30 0.40, 34 6.60; the two months twice that.
SubpayRecord substitute(std::uint8_t grade) {
  SubpayRecord r = SubpayRecord::new_record(2011);
  r.set_list_order(1);
  r.set_record_no(1);
  r.set_surname("ΓΑΜΜΑ"_cp);
  r.set_first_name("ΔΕΛΤΑ"_cp);
  r.set_branch("ΠΕ70"_cp);
  r.set_pay_grade(grade);
  r.set_insurance_package(101);
  return r;
}

// The screen as a script, the entitled grade 17 against the grade 18 received.
using ScriptedDialog = testing::ScriptedBackPayDialog<SubpayRecord>;

struct SubstituteBackPayTest : ::testing::Test {
  // The substitute's file holds him on grade 18.
  SubstituteBackPayTest() {
    const SubpayRecord r = substitute(18);
    file.append(r.bytes());
  }
  ComputedPay run(ScriptedDialog& dialog, const SubpayRules& rules = {}) {
    SubstituteBackPayComputation back_pay(employees, month_context(12, 2011, kTeachingStaff),
                                          12, 2011, rules, dialog, prompts, &xml);
    back_pay.set_analysis([this](const EmployeeRecord& entitled, const EmployeeRecord& received,
                                 const DifferencePiece& piece, const DifferenceColumns&) {
      analysed.push_back({entitled.pay_grade(), received.pay_grade(), piece.days});
    });
    const ComputedPay pay = back_pay.results(0, employees.read(0));
    closed = back_pay.record_bytes_once_paid();
    return pay;
  }
  static void expect_items(const ResultsVector& items, const std::map<int, double>& want) {
    ASSERT_EQ(items.item_count(), kSubpayItemCount);
    for (int i = 0; i < kSubpayItemCount; ++i) {
      const auto it = want.find(i);
      EXPECT_DOUBLE_EQ(items[i], it == want.end() ? 0 : it->second) << "item " << i;
    }
  }

  testing::TempFolder temp;
  RecordFile file{BinaryFile::create(temp.path() + "/SCH1.eap"), SubpayRecord::kSize};
  SubstituteEmployees employees{file};
  RecordingPrompts prompts;
  testing::MemoryScratch scratch;
  PayItemsCatalogue catalogue = subpay_catalogue(false);
  DifferencesXml xml{scratch, catalogue, {}, {.program = Program::subpay}};
  struct Analysed {
    int entitled_grade, received_grade, days;
    bool operator==(const Analysed&) const = default;
  };
  std::vector<Analysed> analysed;
  std::optional<std::vector<std::uint8_t>> closed;
};

// One period from 1/10 to the end offered (30/11) is two pieces; closed with "Ο". Without
// SAMONIMOI: the flat tax is 15 % of item 11's 80.00 = 12.00 in place of the tax's
// differences; 15 = 80.00 + 22.84 = 102.84; 31 = 12.00 + 0.80 + 0.80 = 13.60; 32 = 89.24;
// 35 = 22.84 + 13.20 = 36.04; paid 89.24 − 36.04 = 53.20 at once. With SAMONIMOI item 19
// withholds half of one month's 40.00 (not of the two months'): 20.00, the flat tax 15 % of
// 80.00 − 20.00 = 9.00, 31 = 9.00 + 0.80 + 20.00 + 0.80 = 30.60, 32 = 72.24, paid 36.20.
TEST_F(SubstituteBackPayTest, TwoMonthsWorkedByHand) {
  const struct {
    bool samonimoi;
    std::map<int, double> items;
  } cases[] = {
      {false,
       {{0, 80.00},  {11, 80.00},  {13, 22.84}, {15, 102.84}, {16, 12.00}, {17, 0.80},
        {30, 0.80},  {31, 13.60},  {32, 89.24}, {33, 22.84},  {34, 13.20}, {35, 36.04},
        {36, 53.20}, {37, 53.20}}},
      {true,
       {{0, 80.00},  {11, 80.00},  {13, 22.84}, {15, 102.84}, {16, 9.00},  {17, 0.80},
        {19, 20.00}, {30, 0.80},   {31, 30.60}, {32, 72.24},  {33, 22.84}, {34, 13.20},
        {35, 36.04}, {36, 36.20},  {37, 36.20}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.samonimoi ? "SAMONIMOI" : "without SAMONIMOI");
    analysed.clear();
    ScriptedDialog dialog;
    dialog.start = on(1, 10, 2011);
    dialog.ends = {on(30, 11, 2011)};
    dialog.answers = {BackPayNext::close};
    SubpayRules rules;
    rules.samonimoi = c.samonimoi;
    const ComputedPay pay = run(dialog, rules);
    expect_items(pay.items, c.items);
    ASSERT_EQ(dialog.shown.size(), 1u);
    EXPECT_EQ(dialog.shown[0].start, Date{});  // no start until the clerk types one
    EXPECT_EQ(dialog.shown[0].end, on(30, 11, 2011));  // the day before the payroll month
    EXPECT_EQ(dialog.reviewed, (std::vector{std::pair{pay.items, false}}));
    EXPECT_EQ(analysed, (std::vector<Analysed>{{17, 18, 30}, {17, 18, 30}}));
    // The employee file is to hold the entitled copy: the record as it was, on grade 17.
    SubpayRecord entitled = substitute(17);
    ASSERT_TRUE(closed);
    EXPECT_EQ(*closed, std::vector<std::uint8_t>(entitled.bytes().begin(), entitled.bytes().end()));
    // Each piece's income element waits in the scratch file until the list pays him.
    for (const char* start : {"startDate= \"2011-10-01\"", "startDate= \"2011-11-01\""})
      EXPECT_NE(scratch.scratch.find(start), std::string::npos) << start << scratch.scratch;
  }
}

// A substitute released on 15/11 is paid the part of the period that he served, whether the
// clerk's period ends on the 30th or on the release date: October's 30 days and November's
// 1st to 15th, each month computed whole and cut once by the days served. Item 0: 40.00 +
// round(40.00 × 15 ÷ 30) = 60.00, item 11 the same; ΙΚΑ's employer share 11.42 + 5.71 =
// 17.13; the flat tax 15 % of 60.00 = 9.00. November's income element ends on the release.
TEST_F(SubstituteBackPayTest, APartMonthOfServiceIsCutOnceByTheDaysServed) {
  SubpayRecord released = substitute(18);
  released.set_release_date(on(15, 11, 2011));
  file.write(0, released.bytes());
  for (const Date end : {on(30, 11, 2011), on(15, 11, 2011)}) {
    SCOPED_TRACE(end.day);
    analysed.clear();
    scratch.scratch.clear();
    ScriptedDialog dialog;
    dialog.start = on(1, 10, 2011);
    dialog.ends = {end};
    dialog.answers = {BackPayNext::close};
    const ComputedPay pay = run(dialog);
    EXPECT_EQ(analysed, (std::vector<Analysed>{{17, 18, 30}, {17, 18, 15}}));
    EXPECT_DOUBLE_EQ(pay.items[0], 60.00);
    EXPECT_DOUBLE_EQ(pay.items[11], 60.00);
    EXPECT_DOUBLE_EQ(pay.items[13], 17.13);
    EXPECT_DOUBLE_EQ(pay.items[16], 9.00);
    EXPECT_NE(scratch.scratch.find("endDate= \"2011-11-15\""), std::string::npos)
        << scratch.scratch;
  }
}

// "Ν" takes the same substitute through another period, from the day after the last one,
// into the same sums: October and then November add up as the two months did.
TEST_F(SubstituteBackPayTest, AnotherPeriodGoesOnFromTheLastOne) {
  ScriptedDialog dialog;
  dialog.start = on(1, 10, 2011);
  dialog.ends = {on(30, 10, 2011), on(30, 11, 2011)};
  dialog.answers = {BackPayNext::another_period, BackPayNext::close};
  const ComputedPay pay = run(dialog);
  ASSERT_EQ(dialog.shown.size(), 2u);
  EXPECT_EQ(dialog.shown[1].start, on(1, 11, 2011));
  EXPECT_EQ(dialog.shown[1].entitled.pay_grade(), 17);  // the copies stay as they were set
  EXPECT_DOUBLE_EQ(pay.items[0], 80.00);
  EXPECT_DOUBLE_EQ(pay.items[16], 12.00);
  EXPECT_DOUBLE_EQ(pay.items[36], 53.20);
}

// Entitled to grade 18 while 17 was paid: 40.00 less each month. Closing it would end the
// program; the substitute is shown as his differences add up, refused and left out: no
// result, no record to write back, nothing in the XML file.
TEST_F(SubstituteBackPayTest, DifferencesBelowNothingAreShownAsRefusedAndLeftOut) {
  SubpayRecord paid = substitute(17);
  file.write(0, paid.bytes());
  SubstituteEmployees fresh(file);
  ScriptedDialog dialog;
  dialog.start = on(1, 10, 2011);
  dialog.ends = {on(30, 10, 2011)};
  dialog.entitled_grade = 18;
  dialog.answers = {BackPayNext::close};
  SubstituteBackPayComputation back_pay(fresh, month_context(12, 2011, kTeachingStaff), 12, 2011,
                                        {}, dialog, prompts, &xml);
  const ComputedPay pay = back_pay.results(0, fresh.read(0));
  EXPECT_EQ(pay.items, ResultsVector(kSubpayItemCount));
  EXPECT_FALSE(back_pay.record_bytes_once_paid());
  EXPECT_EQ(scratch.scratch, "");
  EXPECT_EQ(scratch.xml, "");
  ASSERT_EQ(dialog.reviewed.size(), 1u);
  const auto& [shown, refused] = dialog.reviewed[0];
  EXPECT_TRUE(refused);
  // As they add up: 15 = −40.00 − 11.42, 31 = −6.00 − 0.40 − 0.40, 35 = −11.42 − 6.60.
  EXPECT_DOUBLE_EQ(shown[0], -40.00);
  EXPECT_DOUBLE_EQ(shown[15], -51.42);
  EXPECT_DOUBLE_EQ(shown[31], -6.80);
  EXPECT_DOUBLE_EQ(shown[32], -44.62);
  EXPECT_DOUBLE_EQ(shown[36], -26.60);
  EXPECT_DOUBLE_EQ(shown[37], -26.60);
}

// Esc on the screen or at the continue question drops the substitute without a trace.
TEST_F(SubstituteBackPayTest, EscDropsTheSubstituteWithoutResultOrTrace) {
  for (const bool at_screen : {true, false}) {
    ScriptedDialog dialog;
    dialog.start = on(1, 10, 2011);
    if (!at_screen) dialog.ends = {on(30, 10, 2011)};
    dialog.answers = {BackPayNext::drop};
    EXPECT_EQ(run(dialog).items, ResultsVector(kSubpayItemCount)) << at_screen;
    EXPECT_FALSE(closed) << at_screen;
    EXPECT_TRUE(dialog.reviewed.empty()) << at_screen;
    EXPECT_EQ(scratch.scratch, "") << at_screen;
    EXPECT_EQ(scratch.xml, "") << at_screen;
  }
}

}  // namespace
}  // namespace payroll
