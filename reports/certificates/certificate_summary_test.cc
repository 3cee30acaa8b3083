/*
 * Checks the whole summary, from the headings to the form feed, for one paid employee and one with
 * an empty record.
 */
#include "reports/certificates/certificate_summary.h"

#include <gtest/gtest.h>

#include "reports/register/register_printouts_testing.h"

namespace payroll {
namespace {

using testing::lines;
using testing::post;

TEST(CertificatesSummary, OneLineOfSalariesPerRecordWithoutTheIncreaseOfTheYear) {
  testing::PrintoutFixture f;
  RegisterRecord r;
  // The deductions are 20 + 10 = 30 without the tax in item 15, the net is 970, and the tax due is
  // 49.25 / 0.985 = 50.00.
  post(r, 1, {{14, 1000}, {15, 49.25}, {16, 20}, {17, 10}});
  post(r, 17, {{14, 100}});
  EmployeeRecord e = testing::person("ΑΛΦΑ", "ΑΝΝΑ");
  e.set_tax_id("123456789");
  f.add(e, r);
  f.add(testing::person("ΒΗΤΑ", "ΒΑΣΩ"), RegisterRecord());
  AllRecords all(2);
  certificates_summary(f.context(), f.sources(), all);
  // The second employee's line is blank after the name: 25 - 9 = 16 blanks fill the name field and
  // 52 the five amounts.
  const std::string expected =
      lines({"  Α.Φ.Μ.   ΟΝΟΜΑΤΕΠΩΝΥΜΟ               ΑΚΑΘΑΡΙ     ΚΡΑΤΗ      ΚΑΘΑΡΑ     ΦΟΡΟΣ     ΦΟΡΟΣ",
             "                                          ΣΤΑ      ΣΕΙΣ                  ΠΑΡΑΚΡ   ΑΝΑΛΟΓ",
             std::string(88, '-'),
             "123456789  ΑΛΦΑ ΑΝΝΑ                    1000.00     30.00     970.00     49.25     50.00",
             "           ΒΗΤΑ ΒΑΣΩ" + std::string(16 + 52, ' ')}) +
      "\f";
  EXPECT_EQ(f.printed(), cp737_to_utf8(expected));
}

}  // namespace
}  // namespace payroll
