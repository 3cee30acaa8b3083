/*
 * Checks the September boundary of the school year, then the demo substitutes of each service of
 * both staff kinds. The expected values follow the order of the terms table, so reordering its
 * rows breaks the checks on staff[1] and staff[2].
 */
#include "store/subpay_demo_staff.h"

#include <gtest/gtest.h>

#include "core/base/checks.h"
#include "store/demo_office.h"

namespace payroll {
namespace {

TEST(SubpayDemoStaffTest, SchoolYearRunsFromSeptember) {
  EXPECT_EQ(school_year_start(Date{31, 8, 2026}), 2025);
  EXPECT_EQ(school_year_start(Date{1, 9, 2026}), 2026);
  EXPECT_EQ(school_year_start(Date{15, 1, 2027}), 2026);
}

TEST(SubpayDemoStaffTest, SubstitutesForTheSchoolYearOfToday) {
  for (StaffKind kind : {StaffKind::teaching, StaffKind::administrative}) {
    for (int i = 0; i < static_cast<int>(demo_services(kind).size()); ++i) {
      // A March date lies in the school year's second half, so appointments must fall in 2026 and
      // the release in June 2027, which a plain use of today's year would get wrong.
      const std::vector<SubpayRecord> staff = demo_substitutes(kind, i, Date{10, 3, 2027});
      ASSERT_EQ(staff.size(), 4u);
      for (std::size_t n = 0; n < staff.size(); ++n) {
        const SubpayRecord& r = staff[n];
        SCOPED_TRACE(n);
        EXPECT_EQ(r.list_order(), n + 1);
        EXPECT_EQ(r.record_no(), n + 1);
        EXPECT_EQ(r.appointment_date().year, 2026);
        EXPECT_EQ(r.release_date(), (Date{21, 6, 2027}));
        EXPECT_TRUE(r.ika_insured());
        EXPECT_FALSE(r.surname().empty());
        EXPECT_TRUE(tax_number_valid(r.tax_id()));
      }
      EXPECT_EQ(staff[1].appointment_date(), (Date{15, 9, 2026}));
      EXPECT_EQ(staff[2].insurance_package(), 103u);
      EXPECT_DOUBLE_EQ(staff[2].working_hours(), 12);
    }
  }
}

}  // namespace
}  // namespace payroll
