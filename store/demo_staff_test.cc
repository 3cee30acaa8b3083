/*
 * Checks the generated staffs as a whole: their numbering, the branches and rare cases they must
 * contain, their repeatability and the size limit of the benchmark staff. The first two tests walk
 * through whole_office, which asks demo_services how many services there are, so a service added
 * there without a staff fails the size check.
 */
#include "store/demo_staff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/base/checks.h"
#include "core/base/cp737.h"
#include "store/demo_office.h"

namespace payroll {
namespace {

std::vector<std::vector<EmployeeRecord>> whole_office() {
  std::vector<std::vector<EmployeeRecord>> office;
  for (StaffKind kind : {StaffKind::teaching, StaffKind::administrative})
    for (std::size_t i = 0; i < demo_services(kind).size(); ++i)
      office.push_back(demo_staff(kind, static_cast<int>(i)));
  return office;
}

TEST(DemoStaff, EveryDemoServiceHasAStaffNumberedAsTheFileWouldBe) {
  for (const std::vector<EmployeeRecord>& staff : whole_office()) {
    // An assertion that ends the test, because size() - 1 below would wrap for an empty staff.
    ASSERT_GE(staff.size(), 10u);
    std::vector<std::uint16_t> live;
    for (std::size_t p = 0; p < staff.size(); ++p) {
      EXPECT_EQ(staff[p].record_no(), p + 1);
      if (!staff[p].is_deleted()) live.push_back(staff[p].list_order());
    }
    EXPECT_EQ(live.size(), staff.size() - 1);  // one deleted record
    // Once sorted, orders without gaps or duplicates must read 1, 2, 3 and so on.
    std::sort(live.begin(), live.end());
    for (std::size_t i = 0; i < live.size(); ++i) EXPECT_EQ(live[i], i + 1);
  }
}

TEST(DemoStaff, CoversTheBranchesAndTheRarerCases) {
  std::set<std::string> branches;
  int with_loans = 0, with_court_orders = 0, markers = 0;
  for (const std::vector<EmployeeRecord>& staff : whole_office())
    for (const EmployeeRecord& r : staff) {
      // Converted to UTF-8 to match the plain literals compared below.
      branches.insert(cp737_to_utf8(r.branch()));
      // Counts loans, not employees: someone with two loans adds two.
      for (const Loan& loan : r.loans()) with_loans += loan.amount > 0;
      // An employee with both alimony and a garnishment adds one.
      with_court_orders += r.alimony() > 0 || r.garnishment() > 0;
      markers += !r.special_cases().empty();
      EXPECT_TRUE(tax_number_valid(r.tax_id())) << r.tax_id();
      EXPECT_TRUE(social_security_number_valid(r.amka())) << r.amka();
      EXPECT_TRUE(iban_valid(r.iban())) << r.iban();
      EXPECT_GE(r.pay_grade(), 1);
      EXPECT_LE(r.pay_grade(), 18);
      EXPECT_FALSE(r.surname().empty());
    }
  for (const char* b : {"ΠΕ70", "ΠΕ2", "ΠΕ11", "ΤΕ0", "ΔΕ1", "ΥΕ"})
    EXPECT_TRUE(branches.count(b)) << b;
  EXPECT_GE(with_loans, 5);
  EXPECT_GE(with_court_orders, 2);
  EXPECT_GE(markers, 2);
}

TEST(DemoStaff, IsTheSameOnEveryRun) {
  EXPECT_EQ(demo_staff(StaffKind::teaching, 0), demo_staff(StaffKind::teaching, 0));
  EXPECT_NE(demo_staff(StaffKind::teaching, 0), demo_staff(StaffKind::teaching, 1));
  // Index 3 is the first one past the three schools.
  EXPECT_TRUE(demo_staff(StaffKind::teaching, 3).empty());
}

TEST(BenchmarkStaff, GivesThatManyLiveEmployeesUpToTheLastListOrder) {
  const std::vector<EmployeeRecord> staff = benchmark_staff(1500);
  ASSERT_EQ(staff.size(), 1500u);
  EXPECT_EQ(staff.back().list_order(), 1500);
  EXPECT_EQ(staff.back().record_no(), 1500);
  EXPECT_TRUE(std::none_of(staff.begin(), staff.end(),
                           [](const EmployeeRecord& r) { return r.is_deleted(); }));
  // One more than the largest 16-bit number; the refusal comes before any record is generated.
  EXPECT_THROW(benchmark_staff(65536), std::invalid_argument);
}

}  // namespace
}  // namespace payroll
