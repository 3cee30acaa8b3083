#include "screens/bank_files_operation.h"

#include <gtest/gtest.h>

#include "exports/bank_test_list.h"
#include "platform/keys.h"
#include "shell/session_testing.h"

namespace payroll {
namespace {

using keys::kEnter;
using keys::kEsc;

// Today is 10/01/2025 and the payroll month February 2025.
class BankFilesOperation : public ::testing::Test {
 protected:
  BankFilesOperation() : clock_(Date{10, 1, 2025}) {
    ts_.write_services({"1ο ΔΗΜ.ΣΧΟΛΕΙΟ ΑΘΗΝΩΝ"_cp, "2ο ΔΗΜ.ΣΧΟΛΕΙΟ"_cp});
    ts_.session.run.pay_month = 2;
    ts_.session.run.pay_year = 2025;
    write_whole_file(ts_.in_folder("prints/SCH1.el1"), testing::sample_bank_list());
  }
  void run() {
    bank_list_files(ts_.session, clock_);
    EXPECT_EQ(ts_.t.term.keys_left(), 0u);
  }
  std::string screen_text() {
    std::string all;
    for (int row = 1; row <= 25; ++row) all += ts_.t.term.row_text(row) + "\n";
    return all;
  }

  TestSession ts_;
  FixedClock clock_;
};

TEST_F(BankFilesOperation, ShowsTheChosenServicesFilesUntilEscAtTheServiceChoice) {
  const std::string folder = ts_.mapper.current_folder();
  ts_.t.term.type("1").press({kEnter, kEsc});  // the screen of SCH1, left with Esc
  ts_.t.term.type("2").press(kEnter);          // SCH2 has no file: told, then back
  ts_.t.term.press('x');
  ts_.t.term.press(kEsc);
  run();
  EXPECT_EQ(ts_.mapper.current_folder(), folder);
  EXPECT_EQ(ts_.session.run.service_code, "SCH2");
}

TEST_F(BankFilesOperation, TheBankMenuOffersTheDebitDateOfTheRule) {
  ts_.t.term.type("1").press({kEnter, 'B', kEnter});  // EuroBank's dialog
  EXPECT_THROW(bank_list_files(ts_.session, clock_), OutOfKeys);
  EXPECT_NE(screen_text().find("Ημερομηνία Χρέωσης  :  16/01/2025"), std::string::npos)
      << screen_text();
  EXPECT_NE(screen_text().find("1ο ΔΗΜ.ΣΧΟΛΕΙΟ ΑΘΗΝΩΝ"), std::string::npos);
}

}  // namespace
}  // namespace payroll
