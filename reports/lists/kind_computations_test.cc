#include "reports/lists/kind_computations.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "core/calc/testing_prompts.h"
#include "reports/lists/differences_xml_testing.h"

namespace payroll {
namespace {

EmployeeRecord teacher() {
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_surname(utf8_to_cp737("ΑΛΦΑ"));
  r.set_first_name(utf8_to_cp737("ΒΗΤΑ"));
  r.set_branch(utf8_to_cp737("ΠΕ70"));
  r.set_pay_grade(18);
  return r;
}

using testing::MemoryScratch;

TEST(KindComputations, StrikeDaysAskedWhateverTheOptionsSay) {
  CalcContext ctx = month_context(3, 2009, kTeachingStaff);
  ctx.run.strikes = false;
  for (const double days : {0.0, 2.0}) {
    RecordingPrompts prompts;
    prompts.strike = days;
    StrikeComputation strike(ctx, prompts);
    const ComputedPay pay = strike.compute(teacher());
    EXPECT_EQ(prompts.asked.size(), 1u);
    EXPECT_DOUBLE_EQ(pay.strike_days, days);
    EXPECT_EQ(pay.items[40] > 0, days > 0);
  }
}

// 3/2009 against the rules of 31/12/2008 for January and February (60 days): the basic
// salary 985.00 and the incentive 100.00 are the same; item 4 is 105.00 against 70.00,
// item 10 355.91 against 341.56. No bonus falls in the period, no basic-salary difference
// gives no ΤΕΑΔΥ share.
TEST(KindComputations, YearlyIncreaseOfJanuaryAndFebruary) {
  RecordingPrompts prompts;
  MemoryScratch scratch;
  const PayItemsCatalogue catalogue = permpay_catalogue({});
  DifferencesXml xml(scratch, catalogue, {}, {});
  YearlyIncreaseComputation increase(month_context(3, 2009, kTeachingStaff),
                                     {3, 2009, false, false}, prompts, &xml);
  const ComputedPay pay = increase.compute(teacher());
  const ResultsVector& it = pay.items;
  EXPECT_DOUBLE_EQ(it[0], 0);
  EXPECT_DOUBLE_EQ(it[4], 70.00);   // 35.00 × 60 ÷ 30
  EXPECT_DOUBLE_EQ(it[10], 28.70);  // 14.35 × 60 ÷ 30
  EXPECT_DOUBLE_EQ(it[11], 98.70);
  EXPECT_DOUBLE_EQ(it[12], 0);
  EXPECT_DOUBLE_EQ(it[21], 0);
  EXPECT_DOUBLE_EQ(it[15], 9.87);   // 10 % of 98.70
  EXPECT_DOUBLE_EQ(it[14], 98.70);  // the ΤΕΑΔΥ employer share follows the unchanged salary
  EXPECT_NEAR(it[42], it[14] - it[41], 1e-9);
  EXPECT_DOUBLE_EQ(it[43], it[42]);
  EXPECT_DOUBLE_EQ(it[44], 0);
  EXPECT_TRUE(prompts.asked.empty());  // whole period: nothing asked

  // The piece waits in the scratch file until the list pays the employee.
  EXPECT_EQ(scratch.xml, "");
  const std::string piece = scratch.scratch;
  EXPECT_NE(piece.find("<lastName>ΑΛΦΑ</lastName>"), std::string::npos);
  EXPECT_NE(piece.find("<income type=\"01\" startDate= \"2009-01-01\" endDate= \"2009-02-28\" "
                       "month= \"1\" year= \"2009\">"),
            std::string::npos);
  EXPECT_NE(piece.find("amount=\"70.00\""), std::string::npos);
  EXPECT_EQ(piece.find("amount=\"9.87\""), std::string::npos);  // the tax comes at the closing
}

// Computed first, the employees come back in the order added: their results, their record
// numbers as the picked ones, and their pieces written to the XML scratch file only then.
// An employee without gross keeps no pieces. With nobody's gross above zero there is
// nothing to pay.
TEST(KindComputations, PreparedYearlyIncreaseReplaysTheEmployees) {
  RecordingPrompts prompts;
  YearlyIncreaseComputation march(month_context(3, 2009, kTeachingStaff), {3, 2009, false, false},
                                  prompts, nullptr);
  YearlyIncreaseComputation january(month_context(1, 2009, kTeachingStaff),
                                    {1, 2009, false, false}, prompts, nullptr);
  PreparedYearlyIncrease nobody(item::gross);
  nobody.add(4, january.compute_pieces(0, teacher()));
  EXPECT_FALSE(nobody.has_amounts());

  PreparedYearlyIncrease prepared(item::gross);
  const YearlyIncreasePay paid = march.compute_pieces(0, teacher());
  ASSERT_EQ(paid.pieces.size(), 1u);
  YearlyIncreasePay unpaid = paid;
  unpaid.pay.items = ResultsVector();  // as if nothing had changed
  prepared.add(5, paid);
  prepared.add(2, unpaid);
  EXPECT_TRUE(prepared.has_amounts());

  MemoryScratch scratch;
  const PayItemsCatalogue catalogue = permpay_catalogue({});
  DifferencesXml xml(scratch, catalogue, {}, {});
  prepared.set_xml(&xml);
  EXPECT_EQ(prepared.compute(teacher()).items, paid.pay.items);
  EXPECT_NE(scratch.scratch.find("startDate= \"2009-01-01\" endDate= \"2009-02-28\""),
            std::string::npos);
  EXPECT_EQ(prepared.compute(teacher()).items, ResultsVector());
  EXPECT_EQ(scratch.scratch, "");  // the unpaid one's pieces are none
  EXPECT_EQ(prepared.next(), std::optional<std::size_t>(5));
  EXPECT_EQ(prepared.next(), std::optional<std::size_t>(2));
  EXPECT_EQ(prepared.next(), std::nullopt);
}

TEST(KindComputations, NoYearlyIncreaseInJanuary) {
  RecordingPrompts prompts;
  YearlyIncreaseComputation increase(month_context(1, 2009, kTeachingStaff),
                                     {1, 2009, false, false}, prompts, nullptr);
  EXPECT_EQ(increase.compute(teacher()).items, ResultsVector());
}

}  // namespace
}  // namespace payroll
