// Both programs in one installation (one main1.dat, written by permpay's --init first): each
// shows its own staff in the banner of its menus.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/program_run.h"

namespace payroll::testing {
namespace {

std::string banner_line_2(ProgramRun& run) {
  std::string bytes;
  for (const Cell& c : run.terminal().screens_at_keys().back()[12])
    bytes += static_cast<char>(c.ch);
  return cp737_to_utf8(bytes.substr(29, 20));
}

TEST(ProgramBanner, EachProgramShowsItsOwnStaffInASharedInstallation) {
  DemoOffice office;
  ProgramRun permpay(office, Program::permpay);
  permpay.run({});
  EXPECT_EQ(banner_line_2(permpay), "      ΜΟΝΙΜΩΝ       ");
  ProgramRun subpay(office, Program::subpay);
  subpay.run({});
  EXPECT_EQ(banner_line_2(subpay), "    ΑΝΑΠΛΗΡΩΤΩΝ     ");
}

}  // namespace
}  // namespace payroll::testing
