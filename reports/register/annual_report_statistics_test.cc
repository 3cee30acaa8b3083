/*
 * Prints the statistics of two permpay records and compares the complete output, page end
 * included.
 */
#include "reports/register/annual_report_statistics.h"

#include <gtest/gtest.h>

#include "reports/register/register_printouts_testing.h"

namespace payroll {
namespace {

using testing::lines;
using testing::post;

std::string b(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(Statistics, ExtraordinaryFeesRunFromRowToRowIntoTheirTotal) {
  testing::PrintoutFixture f;
  RegisterRecord a;
  post(a, 1, {{14, 1000}, {13, 100}});
  post(a, 19, {{14, 50}});
  a.set_amount(20, 14, 30);  // slot 20 counts without a mark
  f.add(testing::person("ΑΛΦΑ", "ΑΝΝΑ"), a);
  RegisterRecord c;
  post(c, 2, {{14, 500}});
  c.set_amount(19, 14, 70);  // overtime never posted
  f.add(testing::person("ΒΗΤΑ", "ΒΑΣΩ"), c);
  AllRecords all(2);
  statistics(f.context(), f.sources(), all);
  const std::string expected =
      lines({"ΣΧΟΛΕΙΟ", "", "", "Στατιστικά μόνιμου διδακτικού προσωπικού  ", "",
             "│ΑΛΦΑ ΑΝΝΑ" + b(19) + " 1080.00│   80.00", "│ΒΗΤΑ ΒΑΣΩ" + b(19) + "  500.00│   80.00",
             "Σύνολο Ακαθάριστα        1580.00", "Εκτακτες Αμοιβές           80.00",
             "Λοιπές Αμοιβές           1500.00", "Εργοδοτικές Εισφορές      100.00"}) +
      "\f";
  EXPECT_EQ(f.printed(), cp737_to_utf8(expected));
}

}  // namespace
}  // namespace payroll
