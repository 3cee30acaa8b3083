/*
 * Checks the criteria by changing a few fields of an otherwise plain record, then looking at
 * whether apply_criterion takes it and what the columns hold. statement_employee supplies
 * identifiers that pass their checks, so a criterion fires only for what the test itself sets.
 * Greek literals are UTF-8 in the source and go through cp, because the records and the tables
 * hold cp737. The last test builds its SubpayRecord by hand, as the helper makes only
 * EmployeeRecord.
 */
#include "reports/statements/statement_criteria.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "reports/statements/statement_testing.h"

namespace payroll {
namespace {

using testing::statement_employee;

std::string cp(std::string_view utf8) { return utf8_to_cp737(utf8); }

TEST(StatementCriteria, NameBranchGradeAndKindCompareWithWhatWasTyped) {
  EmployeeRecord papas = statement_employee("ΠΑΠΑΔΟΠΟΥΛΟΣ", "ΓΙΑΝΝΗΣ");
  papas.set_branch(cp("ΠΕ70/4"));
  papas.set_pay_grade(5);
  papas.set_deduction_kind(12);
  EmployeeRecord other = statement_employee("ΝΙΚΟΛΑΟΥ", "ΜΑΡΙΑ");
  // "ΠΕ7" is the beginning of "ΠΕ70", so a comparison by prefix instead of equality would fail the
  // two branch rows.
  other.set_branch(cp("ΠΕ7"));
  other.set_pay_grade(255);  // a typed -1
  // Each row gives the text typed and whether each of the two employees is taken. In a name the
  // dash parts surname from first name and both must fit: "ΠΑΠ-ΜΑ" takes neither, while "-ΜΑ" asks
  // for the first name only. The row {3, "0"} relies on a new record having deduction kind 0.
  struct Case {
    int criterion;
    const char* typed;
    bool papas, other;
  } cases[] = {
      {0, "ΠΑΠ", true, false},    {0, "ΠΑΠ-ΓΙ", true, false}, {0, "ΠΑΠ-ΜΑ", false, false},
      {0, "-ΜΑ", false, true},    {0, "ΟΛΑ", true, true},     {1, "ΠΕ70", true, false},
      {1, "ΠΕ7", false, true},    {2, "5", true, false},      {2, "-1", false, true},
      {3, "12", true, false},     {3, "0", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.criterion) + " " + c.typed);
    EXPECT_EQ(apply_criterion(c.criterion, cp(c.typed), papas).has_value(), c.papas);
    EXPECT_EQ(apply_criterion(c.criterion, cp(c.typed), other).has_value(), c.other);
  }
  // The branch shows whole, slash and suffix included, in the widest column.
  EXPECT_EQ(apply_criterion(1, cp("ΠΕ70"), papas)->value2, cp("ΠΕ70/4"));
}

TEST(StatementCriteria, AmountsTakeTheEmployeeExactlyWhenNotZero) {
  EmployeeRecord r = statement_employee("Α", "Β");
  // Pairs a criterion with the setter of the field it must read, so a case wired to another getter
  // stays untaken and fails.
  struct Case {
    int criterion;
    void (EmployeeRecord::*set)(double);
  } cases[] = {
      {4, &EmployeeRecord::set_personal_difference},
      {5, &EmployeeRecord::set_postgraduate_allowance},
      {6, &EmployeeRecord::set_position_allowance},
      {7, &EmployeeRecord::set_innovation_allowance},
      {8, &EmployeeRecord::set_special_education_allowance},
      {9, &EmployeeRecord::set_executive_allowance},
      {10, &EmployeeRecord::set_remote_area_allowance},
      {12, &EmployeeRecord::set_pension_fund_amount},
      {13, &EmployeeRecord::set_mtpy_new_entrant},
      {14, &EmployeeRecord::set_teady_new_entrant},
      {23, &EmployeeRecord::set_alimony},
      {24, &EmployeeRecord::set_garnishment},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.criterion);
    // A fresh copy for each row keeps amounts set for earlier rows out of the way. The check
    // before the setter shows that the field starts at zero.
    EmployeeRecord e = r;
    EXPECT_FALSE(apply_criterion(c.criterion, "", e));
    (e.*c.set)(-12.5);  // a negative amount is an amount too
    const auto v = apply_criterion(c.criterion, "", e);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->value3, " -12.50");
    EXPECT_EQ(v->amount, -12.5);
    // Ties the row in the table to the case in the switch: a criterion that yields an amount must
    // carry the euro heading.
    EXPECT_EQ(std::string(permpay_criteria()[static_cast<std::size_t>(c.criterion)].heading),
              cp("ΕΥΡΩ"));
  }
}

TEST(StatementCriteria, LoanCriteriaReadTheirSlotWithCodeAndEndDate) {
  // The order is written out again here rather than taken from criterion_loan_slot, so a swap in
  // that list is noticed.
  const LoanSlot slots[] = {LoanSlot::postal_consumer, LoanSlot::insurance_0832,
                            LoanSlot::postal_savings,  LoanSlot::deposits,
                            LoanSlot::teady,           LoanSlot::mtpy,
                            LoanSlot::overpayment_recovery, LoanSlot::oddy};
  for (int criterion = 15; criterion <= 22; ++criterion) {
    SCOPED_TRACE(criterion);
    EmployeeRecord r = statement_employee("Α", "Β");
    // Every slot gets a loan and then the tested one is emptied. A criterion that read a
    // neighbouring slot would find an amount of 1 and take the employee.
    for (LoanSlot other : slots) r.set_loan(other, {1, {}, "X"});
    r.set_loan(slots[criterion - 15], {0, {}, ""});
    EXPECT_FALSE(apply_criterion(criterion, "", r));
    // The blanks around the code must go while the one inside stays: " AB 12 " is shown as "AB
    // 12".
    r.set_loan(slots[criterion - 15], {85.4, {30, 6, 2027}, " AB 12 "});
    auto v = apply_criterion(criterion, "", r);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->value1, "AB 12");
    EXPECT_EQ(v->value2, "30/06/2027");
    EXPECT_EQ(v->value3, "  85.40");
    r.set_loan(slots[criterion - 15], {85.4, {}, ""});
    EXPECT_EQ(apply_criterion(criterion, "", r)->value2, "");  // no end date: blank
  }
}

TEST(StatementCriteria, FlagsMarkersAndIdentifierChecks) {
  const EmployeeRecord plain = statement_employee("Α", "Β");
  // Criteria 27 and 28 take employees outside the two funds, so this also needs a new record to
  // start as a member of both.
  for (int criterion : {11, 25, 26, 27, 28, 29, 30, 31, 32})
    EXPECT_FALSE(apply_criterion(criterion, "", plain)) << criterion;

  EmployeeRecord r = plain;
  r.set_teach_member(true);
  r.set_unpaid_leave(true);
  r.set_teady_buyback(true);
  r.set_mtpy_member(false);
  r.set_teady_member(false);
  for (int criterion : {11, 25, 26, 27, 28})
    EXPECT_TRUE(apply_criterion(criterion, "", r)) << criterion;

  // Five spaces are the blank form of the field and must not count as a marker.
  r.set_special_cases("     ");
  EXPECT_FALSE(apply_criterion(29, "", r));
  r.set_special_cases(cp("κΤ"));
  auto markers = apply_criterion(29, "", r);
  ASSERT_TRUE(markers);
  // The columns are 9, 13 and 7 wide and right-aligned: 8 spaces and a dash, 11 spaces and two
  // letters, 6 spaces and a dash.
  EXPECT_EQ(statement_values(markers->value1, markers->value2, markers->value3),
            std::string(8, ' ') + "-" + std::string(11, ' ') + cp("κΤ") + "      -");

  r.set_iban("1701101250000000012300695");  // check digits one off
  auto iban = apply_criterion(30, "", r);
  ASSERT_TRUE(iban);
  EXPECT_EQ(iban->value1, "17011");
  EXPECT_EQ(iban->value2, "0125000000001");
  EXPECT_EQ(iban->value3, "2300695");
  // Three characters end before the second part starts at 5, so the column must come out empty
  // without an exception.
  r.set_iban("123");
  EXPECT_EQ(apply_criterion(30, "", r)->value2, "");

  // The last digit is one more than in the helper's valid number, which breaks the check; the same
  // is done to the social-security number below.
  r.set_tax_id("094014202");
  EXPECT_EQ(apply_criterion(31, "", r)->value2, "094014202");
  r.set_amka("15038012349");
  EXPECT_EQ(apply_criterion(32, "", r)->value2, "15038012349");
}

TEST(StatementCriteria, TitlesNameWhatWasTyped) {
  // The blank typed after the branch must not reach the title.
  EXPECT_EQ(criterion_title(permpay_criteria(), 1, cp("ΠΕ70 ")), cp("του κλαδου ΠΕ70"));
  EXPECT_EQ(criterion_title(permpay_criteria(), 2, "5"), cp("με Μ.Κ. 5"));
  EXPECT_EQ(criterion_title(permpay_criteria(), 3, "12"), cp("με κατηγορία κρατήσεων 12"));
  EXPECT_EQ(criterion_title(permpay_criteria(), 0, cp("ΠΑΠ")), "");
  EXPECT_EQ(criterion_title(permpay_criteria(), 32, ""), cp("με πρόβλημα στο ΑΜΚΑ"));
  EXPECT_EQ(permpay_criteria().size(), 33u);
  // The size counts bytes, which equals characters in cp737. A row padded wrongly would put the
  // menu list out of line.
  for (const Criterion& c : permpay_criteria()) EXPECT_EQ(c.menu_text.size(), 21u);
  EXPECT_EQ(subpay_criteria().size(), 20u);
  for (const Criterion& c : subpay_criteria()) EXPECT_EQ(c.menu_text.size(), 21u);
}

TEST(StatementCriteria, SubpayCriteriaReadTheSubstituteRecord) {
  SubpayRecord r = SubpayRecord::new_record(2027);
  r.set_list_order(1);
  r.set_surname(cp("ΠΑΠΑΣ"));
  r.set_branch(cp("ΠΕ70/4"));
  // These are the identifiers that statement_employee uses, so criteria 17 to 19 stay silent until
  // one is spoiled.
  r.set_iban("1601101250000000012300695");
  r.set_tax_id("094014201");
  r.set_amka("15038012348");
  EXPECT_TRUE(apply_criterion(1, cp("ΠΕ70"), r));
  EXPECT_TRUE(apply_criterion(2, "18", r));  // the new record's grade
  EXPECT_FALSE(apply_criterion(7, "", r));
  r.set_hazard_allowance(30);
  EXPECT_EQ(apply_criterion(7, "", r)->value3, "  30.00");
  // Number 14 is a yes-or-no criterion for this record, whereas for EmployeeRecord it is an
  // amount.
  EXPECT_FALSE(apply_criterion(14, "", r));
  r.set_contribution_reduction(true);
  EXPECT_TRUE(apply_criterion(14, "", r));
  EXPECT_TRUE(apply_criterion(15, "", r));  // no ΜΤΠΥ for substitute staff
  EXPECT_FALSE(apply_criterion(16, "", r));
  r.set_special_cases(cp("κ"));
  EXPECT_EQ(apply_criterion(16, "", r)->value2, cp("κ"));
  for (int criterion : {17, 18, 19}) EXPECT_FALSE(apply_criterion(criterion, "", r)) << criterion;
  r.set_amka("15038012349");
  EXPECT_TRUE(apply_criterion(19, "", r));
  // This heading is in Latin letters, unlike permpay's Greek one for the same criterion, so it is
  // compared without conversion.
  EXPECT_EQ(std::string(subpay_criteria()[18].heading), "AFM");
  EXPECT_EQ(std::string(subpay_criteria()[16].heading), cp("ΠΕΡΙΠΤΩΣΗ"));
}

}  // namespace
}  // namespace payroll
