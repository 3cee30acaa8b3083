#include "reports/bank_batch.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "exports/bank_test_list.h"
#include "platform/testing_temp_folder.h"

namespace payroll {
namespace {

// The identifiers of the installation, not the built-in ones, reach the payment file: the
// Αγροτική header is "1", the bank code, the customer code and the date.
TEST(BankBatch, TheInstallationsBankIdentifiersReachThePaymentFile) {
  testing::TempFolder dir;
  dir.write("installation.conf", "agrotiki_code = 77\n");
  dir.write("SCH1.el1", testing::sample_bank_list());
  std::ostringstream out, err;
  const int status = run_bank_batch({"--bank", "agrotiki", "--list", (dir / "SCH1.el1"),
                                     "--output", (dir / "pay.dat")},
                                    dir.path(), out, err);
  ASSERT_EQ(status, 0) << err.str();
  EXPECT_EQ(dir.read("pay.dat").substr(0, 3), "177");
}

TEST(BankBatch, ABadSettingsFileIsABadRequest) {
  testing::TempFolder dir;
  dir.write("installation.conf", "no equals sign here\n");
  std::ostringstream out, err;
  EXPECT_EQ(run_bank_batch({"--bank", "agrotiki", "--list", "x"}, dir.path(), out, err), 2);
  EXPECT_NE(err.str().find("installation.conf"), std::string::npos);
}

}  // namespace
}  // namespace payroll
