/*
 * Tests the contribution steps one by one, each on a fresh copy of the same earnings, so that an
 * expected amount can be checked by hand from a few round bases. The tables vary run kind,
 * deduction kind and date, and the steps are called directly instead of through
 * contributions_and_deductions(). A step that needs another's item gets it either from a call made
 * just before or from a value set by hand. Scheme, levy, gross and tax are not exercised here.
 */
#include "core/calc/contributions.h"

#include <gtest/gtest.h>

#include "core/calc/dated_rules.h"

namespace payroll {
namespace {

// One employee's prorated earnings: basic base 1000.00, item 7 = 50.00, item 11 = partial
// base 1500.00, item 12 = 100.00, allowance A 140.80 (pension base 1000 + 140.80;
// the extended base 1500 + 140.80).
PayResult earnings() {
  PayResult pay;
  pay.items[0] = 1000.00;
  pay.items[7] = 50.00;
  pay.items[11] = 1500.00;
  pay.items[12] = 100.00;
  // The bases go in by position: basic, partial, pension, extended. All four are doubles, so a
  // swapped pair would still compile.
  pay.bases = Bases{1000.00, 1500.00, 1140.80, 1640.80};
  return pay;
}

// The membership flags keep the defaults of new_record(). The tests below count on them: a ΤΕΑΔΥ
// member, not a ΤΕΑΧ member, and no buy-back.
EmployeeRecord record(int code) {
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_deduction_kind(static_cast<std::uint8_t>(code));
  return r;
}

// The default date lies after the change of 1/7/2004 and before the addition of 2011, so a case
// that names no date gets the 2 % rules without the extra 1 %.
CalcContext context(RunKind kind, Date reference = on(30, 12, 2009)) {
  CalcContext ctx;
  ctx.reference = reference;
  ctx.run_kind = kind;
  return ctx;
}

constexpr RunKind kRegular = RunKind::regular;
constexpr RunKind kBonus = RunKind::bonus;
constexpr RunKind kOvertime = RunKind::overtime;
constexpr RunKind kLocal = RunKind::local_authority;
constexpr RunKind kStrike = RunKind::strike;

// Adding the three answers checks two things at once: a sum of 1 for codes 0 to 13 means that no
// code is missing and none is in two groups. The values outside 0 to 31 matter because one_of()
// must refuse them before it shifts; a shift by a negative count or by 32 and more is undefined
// for a 32-bit set.
TEST(ContributionsTest, Groups) {
  for (int code = 0; code <= 15; ++code) {
    const int groups = in_group1(code) + in_group2(code) + in_group3(code);
    EXPECT_EQ(groups, code >= 14 ? 0 : 1) << "code " << code;  // 14, 15 in no group
  }
  EXPECT_TRUE(in_group1(13));
  EXPECT_TRUE(in_group2(10));
  EXPECT_TRUE(in_group3(11));
  // A damaged record's kind byte above 15 (the sets are bits 0..31) is in no group.
  for (int code : {-1, 16, 31, 32, 33, 255})
    EXPECT_FALSE(in_group1(code) || in_group2(code) || in_group3(code)) << "code " << code;
}

TEST(ContributionsTest, HealthCareItem16) {
  // 2.55 % of 1500.00 = 38.25 for codes 0, 1, 2, 3, 7, 13, not in bonus runs.
  for (RunKind kind : {kRegular, kOvertime, kLocal, kStrike, kBonus}) {
    for (int code = 0; code <= 15; ++code) {
      PayResult pay = earnings();
      health_care(record(code), context(kind), pay);
      // The charged codes are written out as comparisons, not through deduction_kinds(), so a
      // wrong set in the rule cannot hide in the expectation.
      const bool charged = kind != kBonus && (code <= 3 || code == 7 || code == 13);
      EXPECT_DOUBLE_EQ(pay.items[16], charged ? 38.25 : 0)
          << "kind " << static_cast<int>(kind) << " code " << code;
    }
  }
}

// The two bonus rows show that the run kind wins over membership. The two non-member rows show the
// reverse outside a bonus: 1 % of item 11, whether the run is regular or local.
TEST(ContributionsTest, MtpyItem17) {
  struct Case { RunKind kind; bool member; double item17; } cases[] = {
      // 1 % × (1500 + 100 − 1000 − 50) + 4 % × 1140.80 = 5.50 + 45.632 = 51.132.
      {kRegular, true, 51.13}, {kStrike, true, 51.13},
      {kBonus, true, 0},       {kBonus, false, 0},
      {kOvertime, true, 30.00},  // 2 % of the partial base
      {kLocal, true, 30.00},
      {kRegular, false, 15.00},  // 1 % of item 11
      {kLocal, false, 15.00},
  };
  for (const auto& c : cases) {
    PayResult pay = earnings();
    EmployeeRecord r = record(14);  // no code named: codes 14 and 15 pay it too
    r.set_mtpy_member(c.member);
    mtpy(r, context(c.kind), pay);
    EXPECT_DOUBLE_EQ(pay.items[17], c.item17)
        << "kind " << static_cast<int>(c.kind) << " member " << c.member;
  }
}

// The rows dated 1/7/2004 fix the edge of the rule: on that day itself the old rule still holds,
// so Q is 0 and the local-authority run pays nothing. Codes 10 and 14 show how the run kind
// changes the outcome: 10 has an employer part in the bonus run but not in overtime, and 14 pays
// in the local-authority run only.
TEST(ContributionsTest, TeadyItem19AndEmployerShare) {
  struct Case { RunKind kind; int code; Date ref; double item19; double e0; } cases[] = {
      // G1: Q = 2 % × (1500 − 1000) = 10.00, E = 3 % × 1000 = 30.00, P = 40.00.
      {kRegular, 0, on(30, 12, 2009), 70.00, 30.00},
      {kStrike, 13, on(30, 12, 2009), 70.00, 30.00},
      {kRegular, 0, on(1, 7, 2004), 60.00, 30.00},     // Q = 0 until 1/7/2004
      {kRegular, 2, on(30, 12, 2009), 90.00, 45.00},   // G2: P = E = 3 % × 1500
      {kRegular, 4, on(30, 12, 2009), 0, 0},           // G3
      {kRegular, 14, on(30, 12, 2009), 0, 0},
      {kBonus, 0, on(30, 12, 2009), 0, 0},             // bonus: G2 only
      {kBonus, 10, on(30, 12, 2009), 90.00, 45.00},
      {kLocal, 14, on(30, 12, 2009), 30.00, 0},        // 2 % × 1500, no employer part
      {kLocal, 0, on(1, 7, 2004), 0, 0},
      {kOvertime, 0, on(30, 12, 2009), 30.00, 0},      // 2 % from 1/7/2004
      {kOvertime, 10, on(30, 6, 2004), 75.00, 0},      // 5 % before
      {kOvertime, 4, on(30, 12, 2009), 0, 0},
      {kOvertime, 14, on(30, 12, 2009), 0, 0},
  };
  for (const auto& c : cases) {
    PayResult pay = earnings();
    teady(record(c.code), context(c.kind, c.ref), pay);
    EXPECT_DOUBLE_EQ(pay.items[19], c.item19)
        << "kind " << static_cast<int>(c.kind) << " code " << c.code;
    EXPECT_DOUBLE_EQ(pay.employer[kTeadyEmployer], c.e0);
  }
}

TEST(ContributionsTest, TeadyNothingForTeachMembersNonMembersAndBasicPayOnly) {
  for (int variant = 0; variant < 3; ++variant) {
    EmployeeRecord r = record(0);
    // The buy-back is switched on so that its 0 below comes from the cleared item 19 in the first
    // two variants. In the third, basic pay only also stops it directly.
    r.set_teady_buyback(true);
    CalcContext ctx = context(kRegular);
    if (variant == 0) r.set_teach_member(true);
    if (variant == 1) r.set_teady_member(false);
    if (variant == 2) ctx.run.quarterly = true;
    PayResult pay = earnings();
    teady(r, ctx, pay);
    // Must follow teady(), whose item 19 it halves.
    teady_buyback(r, ctx, pay);
    EXPECT_EQ(pay.items[19], 0) << variant;
    EXPECT_EQ(pay.employer[kTeadyEmployer], 0) << variant;
    EXPECT_EQ(pay.items[21], 0) << variant;
  }
}

TEST(ContributionsTest, TeadyBuybackItem21IsHalfOfItem19InRegularRunsOnly) {
  EmployeeRecord r = record(0);
  r.set_teady_buyback(true);
  for (RunKind kind : {kRegular, kStrike}) {
    PayResult pay = earnings();
    // Item 19 is set by hand, so this test does not depend on the rates in teady().
    pay.items[19] = 70.00;
    teady_buyback(r, context(kind), pay);
    EXPECT_DOUBLE_EQ(pay.items[21], kind == kRegular ? 35.00 : 0);
  }
  PayResult pay = earnings();
  pay.items[19] = 70.00;
  // The same earnings without the buy-back flag give nothing, even in a regular run.
  teady_buyback(record(0), context(kRegular), pay);
  EXPECT_EQ(pay.items[21], 0);
}

// The two dates in January 2006 stand on either side of the edge: the first of the month still has
// the old cap, the 30th has the new one.
TEST(ContributionsTest, WelfareCapByDate) {
  struct Case { Date ref; double cap; } cases[] = {
      {on(30, 12, 2005), 82.20},   // 4 % × 2055.00
      {on(1, 1, 2006), 82.20},
      {on(30, 1, 2006), 86.31},    // 4 % × 2157.75
      {on(30, 1, 2007), 90.63},    // 90.6256
      {on(30, 1, 2008), 95.16},    // 95.1568
      {on(30, 1, 2009), 99.91},    // 99.9148
      {on(30, 1, 2010), 104.91},   // 104.9104
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(welfare_cap(c.ref), c.cap) << c.ref.year;
}

TEST(ContributionsTest, WelfareFundItem22) {
  struct Case { RunKind kind; int code; double basic; Date ref; double item22; } cases[] = {
      {kRegular, 0, 1000.00, on(30, 12, 2009), 40.00},   // 4 % × 1000 below the cap
      {kRegular, 0, 3000.00, on(30, 12, 2009), 99.91},   // 120.00 capped
      {kBonus, 13, 1000.00, on(30, 12, 2009), 40.00},
      {kRegular, 2, 1000.00, on(30, 12, 2009), 60.00},   // 4 % of the partial base
      {kRegular, 4, 1000.00, on(30, 12, 2009), 0},
      {kRegular, 14, 1000.00, on(30, 12, 2009), 0},
      {kOvertime, 0, 1000.00, on(30, 12, 2009), 0},
      {kLocal, 2, 1000.00, on(30, 12, 2009), 0},
      // From 2011 + 1 % × (1500 + 100) = 16.00, in every run kind and for every code.
      {kRegular, 0, 1000.00, on(30, 1, 2011), 56.00},
      {kRegular, 4, 1000.00, on(30, 1, 2011), 16.00},
      {kRegular, 15, 1000.00, on(30, 1, 2011), 16.00},
      {kOvertime, 0, 1000.00, on(30, 1, 2011), 16.00},
  };
  for (const auto& c : cases) {
    PayResult pay = earnings();
    // Only the basic base changes. The partial base stays at 1500.00, which is why code 2 gets
    // 60.00 whatever the basic base.
    pay.bases.basic = c.basic;
    welfare_fund(record(c.code), context(c.kind, c.ref), pay);
    EXPECT_DOUBLE_EQ(pay.items[22], c.item22)
        << "kind " << static_cast<int>(c.kind) << " code " << c.code << " " << c.ref.year;
  }
  // With a 2011 date both the 4 % and the added 1 % would apply, 56.00 in all; basic pay only has
  // to drop the two together.
  PayResult pay = earnings();
  CalcContext ctx = context(kRegular, on(30, 1, 2011));
  ctx.run.quarterly = true;
  welfare_fund(record(0), ctx, pay);
  EXPECT_EQ(pay.items[22], 0);
}

// Code 8 belongs to the same group as code 2 yet pays nothing, so the rule must test for code 2
// and not for the group. The bonus row shows that, unlike health care, this item is kept in a
// bonus run.
TEST(ContributionsTest, Pension0824Item23) {
  struct Case { RunKind kind; int code; double item23; } cases[] = {
      {kRegular, 0, 76.09},    // 6.67 % × 1140.80 = 76.09136
      {kBonus, 9, 76.09},
      {kRegular, 2, 109.44},   // 6.67 % × 1640.80 = 109.44136
      {kRegular, 4, 0},  {kRegular, 8, 0}, {kRegular, 11, 0}, {kRegular, 14, 0},
      {kOvertime, 0, 0},
  };
  for (const auto& c : cases) {
    PayResult pay = earnings();
    pension_0824(record(c.code), context(c.kind), pay);
    EXPECT_DOUBLE_EQ(pay.items[23], c.item23)
        << "kind " << static_cast<int>(c.kind) << " code " << c.code;
  }
  // Code 0 would pay 76.09 here, so the 0 comes from the basic-pay-only option.
  PayResult pay = earnings();
  CalcContext ctx = context(kRegular);
  ctx.run.quarterly = true;
  pension_0824(record(0), ctx, pay);
  EXPECT_EQ(pay.items[23], 0);
}

// The 1996 row lies before the first table entry and gives a cap of 0. The 2003 row is a plain
// euro amount that no longer goes through the drachma division.
TEST(ContributionsTest, TeachCapByDate) {
  struct Case { Date ref; double cap; } cases[] = {
      {on(30, 12, 1996), 0},
      {on(30, 1, 1997), 50.48},  // 17200 / 340.75 = 50.4769
      {on(30, 1, 1998), 52.00},  // 17720 / 340.75 = 52.0029
      {on(30, 1, 1999), 53.76},  // 53.7638
      {on(30, 1, 2000), 55.52},  // 55.5246
      {on(30, 1, 2001), 57.38},  // 57.3792
      {on(30, 1, 2002), 59.59},  // 59.5921
      {on(30, 1, 2003), 62.00},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(teach_cap(c.ref), c.cap) << c.ref.year;
}

// Members and non-members use item 24 for different things, so the table crosses membership with
// run kind and basic pay only. The last option clears a member's amount but leaves the others'
// 150.50 in place.
TEST(ContributionsTest, TeachOrCourtOrderedItem24) {
  struct Case { const char* note; RunKind kind; int code; bool member; double basic;
                bool quarterly; double item24; double e1; } cases[] = {
      {"member G1: 5 % × 1000", kRegular, 0, true, 1000.00, false, 50.00, 0},
      {"member G1 capped: 65.00 > 62.00", kRegular, 0, true, 1300.00, false, 62.00, 0},
      {"member code 2: P = E = 3 % × 1500", kRegular, 2, true, 1000.00, false, 90.00, 45.00},
      {"member code 2 in a bonus run", kBonus, 2, true, 1000.00, false, 90.00, 45.00},
      {"member code 4", kRegular, 4, true, 1000.00, false, 0, 0},
      {"member code 14", kRegular, 14, true, 1000.00, false, 0, 0},
      {"member overtime", kOvertime, 2, true, 1000.00, false, 0, 0},
      {"member basic pay only", kRegular, 2, true, 1000.00, true, 0, 0},
      {"others: alimony + garnishment", kRegular, 2, false, 1000.00, false, 150.50, 0},
      {"others keep them with basic pay only", kRegular, 0, false, 1000.00, true, 150.50, 0},
      {"others: not in a bonus run", kBonus, 0, false, 1000.00, false, 0, 0},
      {"others: not in a strike run", kStrike, 0, false, 1000.00, false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    EmployeeRecord r = record(c.code);
    r.set_teach_member(c.member);
    // Set for members too: their expected amounts hold no trace of the 150.50, so the court orders
    // must stay out of item 24 for them.
    r.set_alimony(100.00);
    r.set_garnishment(50.50);
    CalcContext ctx = context(c.kind);
    ctx.run.quarterly = c.quarterly;
    PayResult pay = earnings();
    // Raising the basic base to 1300.00 is enough to reach the cap; code 2 reads the partial base
    // and is not affected.
    pay.bases.basic = c.basic;
    pay.employer[kTeachEmployer] = 99;  // left from another employee
    teach_or_court(r, ctx, pay);
    EXPECT_DOUBLE_EQ(pay.items[24], c.item24);
    EXPECT_DOUBLE_EQ(pay.employer[kTeachEmployer], c.e1);
  }
}

}  // namespace
}  // namespace payroll
