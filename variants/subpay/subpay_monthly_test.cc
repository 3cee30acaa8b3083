#include "variants/subpay/subpay_monthly.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "core/calc/dated_rules.h"
#include "core/calc/testing_prompts.h"
#include "variants/subpay/subpay_testing.h"

namespace payroll {
namespace {

// October 2011, teaching staff: every dated rule holds, ΤΠΔΥ and the ΙΚΑ raise of 1/8/2011
// included. A teacher ΠΕ70 of grade 18 earns, before days and hours: item 0 985.00 (651,
// × 1.37 = 891.87 → 892, + 50 = 942, + 24 + 19), item 4 85.01, item 10 288.14 and item 12
// 50.00 (100.00 halved from 2011).
class SubpayMonthTest : public testing::Test {
 protected:
  CalcContext ctx_ = month_context(10, 2011, kTeachingStaff);
  RecordingPrompts prompts_;

  static SubpayRecord teacher() {
    SubpayRecord r = SubpayRecord::new_record(2011);  // 1/9/2011 to 21/6/2012, package 0
    r.set_branch("ΠΕ70"_cp);
    r.set_surname("ΑΛΦΑ"_cp);
    r.set_first_name("ΑΝΝΑ"_cp);
    return r;
  }

  // On a timetable of 20 hours of 24, package 101, family allowance 30.00, tax 40.00, a
  // postal-savings loan of 25.00.
  static SubpayRecord reduced_hours() {
    SubpayRecord r = teacher();
    r.set_working_hours(20);
    r.set_insurance_package(101);
    r.set_family_allowance(30.00);
    r.set_income_tax(40.00);
    r.set_postal_savings_loan(25.00);
    return r;
  }

  // An engineer ΠΕ12 of grade 16 with ΤΣΜΕΔΕ (code 4) instead of ΙΚΑ, taken up on 15/10,
  // tax 30.00.
  static SubpayRecord engineer() {
    SubpayRecord r = teacher();
    r.set_branch("ΠΕ12"_cp);
    r.set_pay_grade(16);
    r.set_deduction_kind(4);
    r.set_ika_insured(false);
    r.set_insurance_package(105);  // not insured with ΙΚΑ: the package changes nothing
    r.set_appointment_date(on(15, 10, 2011));
    r.set_income_tax(30.00);
    return r;
  }

  // A ΠΕ70 of grade 18, code 0, package 103 with the twelve-month reduction, tax 120.00,
  // paid with EIDIKA and TEADY.
  static SubpayRecord provident_member() {
    SubpayRecord r = teacher();
    r.set_insurance_package(103);
    r.set_contribution_reduction(true);
    r.set_income_tax(120.00);
    return r;
  }

  static SubpayRules eidika_teady() {
    SubpayRules rules;
    rules.samonimoi = rules.eidika = rules.teady = true;
    return rules;
  }

  SubpayResult compute(const SubpayRecord& r, const SubpayRules& rules = {}) {
    SubpayResult pay = compute_subpay_month(r, ctx_, prompts_, rules);
    expect_identities(pay);
    return pay;
  }
};

TEST_F(SubpayMonthTest, ThreeSubstitutesOfOneMonth) {
  // Reduced hours, 30 days: each earning × 30 ÷ 30 × 20 ÷ 24, rounded once: 820.83, 25.00,
  // 70.84, 240.12; item 11 1156.79; item 12 41.67; B = 1198.46.
  // ΜΤΠΥ 1 % of 1156.79 = 11.57; ΤΠΔΥ 1 % of 1198.46 = 11.98.
  // ΙΚΑ 101: employee 16 % = 191.75, employer 28.06 % = 336.29, each + 0.5 % = 5.99:
  // 197.74 and 342.28, together 540.02. Gross 1156.79 + 41.67 + 342.28 = 1540.74.
  // Deductions 40.00 + 11.57 + 25.00 + 11.98 = 88.55; 1540.74 − 88.55 = 1452.19; paid
  // 1452.19 − 540.02 = 912.17, brought down to 912.00 by 0.17 more tax.
  const SubpayResult a = compute(reduced_hours());
  expect_items(a, {{0, 820.83},   {1, 25.00},    {4, 70.84},    {10, 240.12},  {11, 1156.79},
                   {12, 41.67},   {13, 342.28},  {15, 1540.74}, {16, 40.17},   {17, 11.57},
                   {28, 25.00},   {30, 11.98},   {31, 88.72},   {32, 1452.02}, {33, 342.28},
                   {34, 197.74},  {35, 540.02},  {36, 912.00},  {37, 456.00},  {38, 456.00}});
  EXPECT_DOUBLE_EQ(a.hours_factor, 20.0 / 24);

  // The engineer, 16 days (15 to 30 October): item 0 1064.00 (651 + 2 × 28 = 707,
  // × 1.37 = 968.59 → 969, + 50 = 1019, + 25 + 20) × 16 ÷ 30 = 567.47; 45.34; 153.67;
  // item 11 766.48; item 12 26.67; B 793.15. ΜΤΠΥ 7.66; ΤΠΔΥ 7.93; no ΙΚΑ.
  // ΤΣΜΕΔΕ code 4 on 766.48: W1 51.12 + W2 102.17 (item 20), W3 83.20 (21), W6 30.66 (23),
  // W7 16.48 + W8 32.96 (24), W4 22.99 + W5 22.99 (25); item 14 = 102.17 + 22.99 + 32.96.
  // Gross 766.48 + 26.67 + 158.12 = 951.27. Tax 30.00 × 16 ÷ 30 = 16.00; deductions 394.16
  // leave 557.11, brought up to 558.00 by 0.89 less tax.
  const SubpayResult b = compute(engineer());
  EXPECT_EQ(b.days_worked, 16);
  expect_items(b, {{0, 567.47},  {4, 45.34},   {10, 153.67}, {11, 766.48},  {12, 26.67},
                   {14, 158.12}, {15, 951.27}, {16, 15.11},  {17, 7.66},    {20, 153.29},
                   {21, 83.20},  {23, 30.66},  {24, 49.44},  {25, 45.98},   {30, 7.93},
                   {31, 393.27}, {32, 558.00}, {36, 558.00}, {37, 279.00},  {38, 279.00}});
  EXPECT_DOUBLE_EQ(b.employer[subpay_employer::pension], 102.17);
  EXPECT_DOUBLE_EQ(b.employer[subpay_employer::supplementary], 22.99);
  EXPECT_DOUBLE_EQ(b.employer[subpay_employer::health], 32.96);

  // EIDIKA and TEADY, 30 days: 985.00, 85.01, 288.14; item 11 1358.15; B 1408.15.
  // ΜΤΠΥ 13.58; ΤΕΑΔΥ (item 22) 3 % of 985.00 = 29.55 + 2 % of 373.15 = 7.46: 37.01;
  // provident fund (item 23) 4 % of 985.00 = 39.40, below the cap 104.91; ΤΠΔΥ 14.08.
  // ΙΚΑ 103 reduced: employee 9.665 % = 136.10, employer 25.06 % = 352.88, each + 7.04:
  // 143.14 and 359.92, together 503.06. Gross 1358.15 + 50.00 + 359.92 = 1768.07.
  // Deductions 120.00 + 13.58 + 37.01 + 39.40 + 14.08 = 224.07; 1544.00 − 503.06 =
  // 1040.94 paid, brought down to 1040.00.
  const SubpayResult c = compute(provident_member(), eidika_teady());
  expect_items(c, {{0, 985.00},   {4, 85.01},    {10, 288.14},  {11, 1358.15}, {12, 50.00},
                   {13, 359.92},  {15, 1768.07}, {16, 120.94},  {17, 13.58},   {22, 37.01},
                   {23, 39.40},   {30, 14.08},   {31, 225.01},  {32, 1543.06}, {33, 359.92},
                   {34, 143.14},  {35, 503.06},  {36, 1040.00}, {37, 520.00},  {38, 520.00}});
  EXPECT_TRUE(prompts_.asked.empty());  // the days of service are never asked
}

TEST_F(SubpayMonthTest, OptionWordsOnlyChangeTheirItems) {
  // Without EIDIKA and TEADY items 22 and 23 stay 0; EIDIKA alone names the ΤΕΑΔΥ item but
  // withholds nothing there.
  const SubpayResult plain = compute(provident_member());
  EXPECT_DOUBLE_EQ(plain.items[22], 0);
  EXPECT_DOUBLE_EQ(plain.items[23], 0);
  SubpayRules eidika;
  eidika.eidika = true;
  EXPECT_DOUBLE_EQ(compute(provident_member(), eidika).items[22], 0);
  // A ΤΕΑΧ member pays ΤΕΑΧ (5 % of 985.00 = 49.25, below the cap 62.00) and no ΤΕΑΔΥ.
  SubpayRecord member = provident_member();
  member.set_teach_member(true);
  const SubpayResult t = compute(member, eidika_teady());
  EXPECT_DOUBLE_EQ(t.items[18], 49.25);
  EXPECT_DOUBLE_EQ(t.items[22], 0);
  EXPECT_DOUBLE_EQ(t.items[14], 0);
  // Code 2: the employee's 3 % of 1358.15 alone, no employer part carried; the provident
  // fund of code 2 is 4 % of the partial base.
  member.set_deduction_kind(2);
  const SubpayResult t2 = compute(member, eidika_teady());
  EXPECT_DOUBLE_EQ(t2.items[18], 40.74);
  EXPECT_DOUBLE_EQ(t2.items[14], 0);
  EXPECT_DOUBLE_EQ(t2.items[23], 54.33);
}

TEST_F(SubpayMonthTest, TsayKeepsPermpaysSchemeAndCarriesOnlyTheEmployerSharesWithALine) {
  ctx_.startup.tsay = true;
  SubpayRecord r = provident_member();
  r.set_ika_insured(false);
  r.set_deduction_kind(10);  // the ΤΣΑΥ kind C on 1358.15
  const SubpayResult pay = compute(r);
  // Pension 6.67 % = 90.59 and 13.33 % = 181.04; health 2.55 % = 34.63 and 4.30 % = 58.40.
  // Item 14 = 181.04 + 58.40; the employer's 1.32 % housing share has no line in the file.
  EXPECT_DOUBLE_EQ(pay.items[20], 271.63);
  EXPECT_DOUBLE_EQ(pay.items[24], 93.03);
  EXPECT_DOUBLE_EQ(pay.items[14], 239.44);
}

TEST_F(SubpayMonthTest, AdministrativeStaffOnFortyHours) {
  // Administrative staff: full timetable 40 hours, no items 4 and 10, the hazard allowance
  // (item 6) not cut. Basic salary: the category supplement of ΠΕ is 50.00 as the
  // teaching one, so 985.00; item 12 of ΠΕ from 2008 100.00, halved: 50.00. 20 of 40 hours
  // halves: 492.50; the hazard allowance 100.00 → 50.00; item 12 25.00.
  ctx_ = month_context(10, 2011, kAdministrativeStaff);
  SubpayRecord r = teacher();
  r.set_working_hours(20);
  r.set_hazard_allowance(100.00);
  r.set_ika_insured(false);
  const SubpayResult pay = compute(r);
  EXPECT_DOUBLE_EQ(pay.items[0], 492.50);
  EXPECT_DOUBLE_EQ(pay.items[4], 0);
  EXPECT_DOUBLE_EQ(pay.items[6], 50.00);
  EXPECT_DOUBLE_EQ(pay.items[10], 0);
  EXPECT_DOUBLE_EQ(pay.items[12], 25.00);
  // A teacher's hazard allowance takes the 2010 cuts: 100 × 0.88 × 0.92 = 80.96.
  ctx_ = month_context(10, 2011, kTeachingStaff);
  r.set_working_hours(0);
  EXPECT_DOUBLE_EQ(compute(r).items[6], 80.96);
  // An installation whose administrative timetable is 20 hours pays 20 hours in full.
  ctx_ = month_context(10, 2011, kAdministrativeStaff);
  r.set_working_hours(20);
  SubpayRules twenty;
  twenty.full_hours_administrative = 20;
  EXPECT_DOUBLE_EQ(compute(r, twenty).items[0], 985.00);
}

TEST_F(SubpayMonthTest, StrikeDeductionOnTheFiguresOfTheStrikeTable) {
  ctx_.run.strikes = true;
  prompts_.strike = 2;
  const SubpayResult pay = compute(reduced_hours());
  ASSERT_EQ(prompts_.asked.size(), 1u);
  EXPECT_EQ(prompts_.asked[0], strike_days_prompt("ΑΛΦΑ ΑΝΝΑ"_cp));
  // E = 1156.79 + 41.67 + 0 = 1198.46, D = Σ 17..24 = 11.57; (1186.89 × 1.2 ÷ 30) = 47.48
  // a day, for 2 days 94.96. The table reads back 94.96 × 25 ÷ 1186.89 = 2.0 days.
  EXPECT_DOUBLE_EQ(pay.items[27], 94.96);
}

TEST_F(SubpayMonthTest, NoDaysOfServiceNothingToPayOrWithhold) {
  SubpayRecord r = reduced_hours();
  r.set_appointment_date(on(1, 11, 2011));  // taken up next month
  ctx_.run.strikes = true;
  const SubpayResult pay = compute(r);
  expect_items(pay, {});  // no tax, no loan: nothing is earned
  EXPECT_TRUE(prompts_.asked.empty());
}

TEST_F(SubpayMonthTest, UnpaidLeaveWithholdsTheMonthAgain) {
  SubpayRecord r = engineer();
  r.set_unpaid_leave(true);
  r.set_ika_insured(true);
  const SubpayResult pay = compute(r);
  // 766.48 + 26.67 earned and withheld again: no fund, no ΙΚΑ, no employer share.
  expect_items(pay, {{0, 567.47},  {4, 45.34},  {10, 153.67}, {11, 766.48},
                     {12, 26.67},  {15, 793.15}, {26, 793.15}, {31, 793.15}});
  // "α" after unpaid leave gives the result of unpaid leave.
  r.set_special_cases("α"_cp);
  EXPECT_EQ(compute(r).items, pay.items);
}

TEST_F(SubpayMonthTest, MarkerAlphaLeavesTheEmployerSharesWhereTheFileTakesThemOff) {
  // The engineer: items 20, 25, 24 hold E1, E2, E3; item 26 the pay without them.
  SubpayRecord b = engineer();
  b.set_special_cases("α"_cp);
  expect_items(compute(b), {{0, 567.47},  {4, 45.34},   {10, 153.67}, {11, 766.48},
                            {12, 26.67},  {14, 158.12}, {15, 951.27}, {20, 102.17},
                            {24, 32.96},  {25, 22.99},  {26, 793.15}, {31, 951.27}});
  // Insured with ΙΚΑ: item 35 holds the employer's share alone, item 26 the pay without
  // it, so 36 = 32 − 35 = 0.
  // Texts as the office's program leaves them, padded with blanks.
  SubpayRecord c = provident_member();
  c.set_branch("ΠΕ70  "_cp);
  c.set_special_cases("α "_cp);
  expect_items(compute(c, eidika_teady()),
               {{0, 985.00},   {4, 85.01},    {10, 288.14}, {11, 1358.15}, {12, 50.00},
                {13, 359.92},  {15, 1768.07}, {26, 1408.15}, {31, 1408.15}, {32, 359.92},
                {33, 359.92},  {35, 359.92}});
}

TEST_F(SubpayMonthTest, BasicPayOnlyDropsThePensionFundsAndChargesIkaOnB) {
  ctx_.run.quarterly = true;
  SubpayRecord r = provident_member();
  r.set_insurance_package(50106);
  r.set_family_allowance(21.00);
  // Items 0 and 1 only: 985.00 + 21.00; B = 1006.00. ΜΤΠΥ 10.06; no ΤΕΑΔΥ, provident fund
  // or ΤΠΔΥ. 50106 on B alone: employee 3.55 % = 35.71 + 5.03, employer 6.85 % = 68.91 +
  // 5.03. Gross 1006.00 + 73.94 = 1079.94; 1079.94 − 130.06 − 114.68 = 835.20 paid, up to
  // 836.00 by 0.80 less tax; one instalment.
  expect_items(compute(r, eidika_teady()),
               {{0, 985.00},   {1, 21.00},    {11, 1006.00}, {13, 73.94},   {15, 1079.94},
                {16, 119.20},  {17, 10.06},   {31, 129.26},  {32, 950.68},  {33, 73.94},
                {34, 40.74},   {35, 114.68},  {36, 836.00},  {37, 836.00}});
}

}  // namespace
}  // namespace payroll
