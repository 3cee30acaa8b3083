// Every menu item of both programs, walked on a demo office: into the item's first screens,
// out again with Esc, and the screen the program then waits on compared cell by cell
// (characters and colours) with the screen before the item was chosen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "tests/screens/program_run.h"

namespace payroll::testing {
namespace {

using namespace keys;

/// In a script: the screen the program waits on at this point is the one to come back to.
constexpr int kMark = -1;

struct Walk {
  const char* name;
  std::vector<int> keys;  // with one kMark
  bool bank_list = false;  // a payroll list has left its bank list file first
};

std::vector<int> text(std::string_view utf8) { return keys_of(utf8); }

std::vector<int> join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> all;
  for (const std::vector<int>& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

/// The differing rows of two screens, for the failure message; empty when they agree.
std::string differences(const ScreenCells& before, const ScreenCells& after) {
  const std::string a = screen_text(before), b = screen_text(after);
  std::string rows;
  std::size_t ia = 0, ib = 0;
  for (int row = 0; row < kScreenRows; ++row) {
    const std::size_t ea = a.find('\n', ia), eb = b.find('\n', ib);
    const std::string la = a.substr(ia, ea - ia), lb = b.substr(ib, eb - ib);
    bool colours_differ = false;
    for (int x = 0; x < kScreenColumns; ++x)
      colours_differ |= before[static_cast<std::size_t>(row)][static_cast<std::size_t>(x)].attr !=
                        after[static_cast<std::size_t>(row)][static_cast<std::size_t>(x)].attr;
    if (la != lb || colours_differ)
      rows += "before " + la + "\nafter  " + lb + (colours_differ ? "  (colours)" : "") + "\n";
    ia = ea + 1;
    ib = eb + 1;
  }
  return rows;
}

void walk(Program program, const Walk& w) {
  DemoOffice office;
  if (w.bank_list) office.run_payroll_list();
  ProgramRun run(office, program);
  std::vector<int> keys;
  std::size_t mark = 0;
  for (int k : w.keys) {
    if (k == kMark) mark = keys.size();
    else keys.push_back(k);
  }
  run.run(keys);
  const std::vector<ScreenCells>& screens = run.terminal().screens_at_keys();
  ASSERT_EQ(screens.size(), keys.size() + 1) << w.name << ": the keys did not all reach the program";
  const std::string changed = differences(screens[mark], screens.back());
  if (!changed.empty()) ADD_FAILURE() << w.name << ": the screen differs\n" << changed;
}

// The payroll menu starts on item 2; the register menu is reached through item 5.
const std::vector<int> kToRegisterMenu = {kRight, kRight, kRight, kEnter, kEnter};
const std::vector<int> kDownNine = {kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown};

TEST(MenuWalk, EveryPermpayItemComesBackToTheScreenItWasChosenFrom) {
  const std::vector<Walk> walks = {
      {"parameters", {kMark, kEsc, kEsc}},
      {"employee file, Esc in its menu", {kLeft, kMark, kEnter, '1', kEnter, kEsc}},
      {"employee file, new record", join({{kLeft, kEnter, '1', kEnter, kMark, kEnter, kEsc}})},
      {"employee file, card", {kLeft, kEnter, '1', kEnter, kDown, kMark, kEnter, kEnter, kEsc, kEsc}},
      {"payroll lists, Esc on the mode", {kMark, kEnter, kEsc}},
      {"payroll lists, Esc on the options", {kMark, kEnter, kEnter, kEnd, kEnter, kEsc}},
      // The back-pay screen of one employee, abandoned, then the run.
      {"payroll lists, back pay",
       join({{kMark, kEnter, kEnter, kEnd, kEnter, kEnter}, text("1"), {kEnter}, text("1"),
             {kEnter, kEsc, kEsc, kEnter}})},  // the summary of a run that paid nobody
      {"statements, Esc in the dialog", {kRight, kEnter, kMark, kEnter, kEsc}},
      {"statements on the screen",
       join({{kRight, kEnter, kMark, kEnter, kEnter, kEnter}, text("ΟΛΑ"), {kEnter, kEsc}})},
      {"loan printout", {kRight, kEnter, kMark, kDown, kEnter, '1', kEnter, kEsc}},
      {"receipts, Esc in the form", {kRight, kEnter, kMark, kDown, kDown, kEnter, '1', kEnter, kEsc}},
      {"receipts, Esc on the sample",
       join({{kRight, kEnter, kMark, kDown, kDown, kEnter, '1', kEnter}, text("Α"), {kEnter},
             text("Β"), {kEnter}, text("10"), {kEnter}, text("Γ"), {kEnter}, text("Δ"), {kEnter},
             text("1"), {kEnter}, text("Ε"), {kEnter, kEsc}})},
      {"loans ending, Esc in the dialog", {kRight, kEnter, kMark, kDown, kDown, kDown, kEnter, kEsc}},
      {"loans ending on the screen",
       {kRight, kEnter, kMark, kDown, kDown, kDown, kEnter, kEnter, kEsc}},
      // No bank list file yet: a key for the reason, then Esc at the service prompt.
      {"bank list files", {kRight, kEnter, kMark, kEnd, kEnter, '1', kEnter, kEnter, kEsc}},
      {"bank list files, a bank's dialog",
       join({{kRight, kEnter, kMark, kEnd, kEnter, '1', kEnter, kHome}, text("Β"),
             {kEnter, kEsc, kEsc, kEsc}}),
       true},
      {"bank list files, a file viewed",
       join({{kRight, kEnter, kMark, kEnd, kEnter, '1', kEnter, kHome}, text("Ε"),
             {kEsc, kEsc, kEsc}}),
       true},
      {"services list", {kRight, kRight, kEnter, kMark, kEnter, kEnter, kEsc}},
      {"files overview", {kRight, kRight, kEnter, kDown, kMark, kEnter, kEsc}},
      {"end of work", {kRight, kRight, kRight, kMark, kEnter, kEsc}},
      {"register management", join({kToRegisterMenu, {kMark, kEnter, kEsc}})},
      {"register printouts, Esc in the list", join({kToRegisterMenu, {kRight, kMark, kEnter, kEsc}})},
      // Statistics on the screen: after the preview the list waits on the same item.
      {"register printouts, statistics on the screen",
       join({kToRegisterMenu, {kRight, kEnter}, kDownNine, {kMark, kEnter, kEnter, '1', kEnter, kEsc}})},
      {"year end, a wrong code", join({kToRegisterMenu, {kRight, kRight, kMark, kEnter}, text("XXXXXX"), {kEnter}})},
      {"register utilities", join({kToRegisterMenu, {kRight, kRight, kRight, kMark, kEnter, kEsc}})},
  };
  for (const Walk& w : walks) walk(Program::permpay, w);
}

// What comes back is the menu, not a stale picture of it: after a printout of another
// service the frame over the printouts' list names that service.
TEST(MenuWalk, TheFrameNamesTheServiceAPrintoutChose) {
  DemoOffice office;
  ProgramRun run(office, Program::permpay);
  run.run(join({kToRegisterMenu, {kRight, kEnter}, kDownNine, {kEnter, kEnter, '2', kEnter, kEsc}}));
  std::string row2;
  for (const Cell& c : run.terminal().screens_at_keys().back()[1]) row2 += static_cast<char>(c.ch);
  EXPECT_EQ(cp737_to_utf8(row2.substr(1, 24)), "2ο ΝΗΠΙΑΓΩΓΕΙΟ ΛΑΡΙΣΑΣ══");
}

TEST(MenuWalk, EverySubpayItemComesBackToTheScreenItWasChosenFrom) {
  const std::vector<Walk> walks = {
      {"parameters", {kMark, kEsc, kEsc}},
      {"employee file, Esc in its menu", {kLeft, kMark, kEnter, '1', kEnter, kEsc}},
      {"payroll lists, Esc on the mode", {kMark, kEnter, kEsc}},
      {"statements, Esc in the dialog", {kRight, kEnter, kMark, kEnter, kEsc}},
      {"receipts, Esc in the form", {kRight, kEnter, kMark, kDown, kDown, kEnter, '1', kEnter, kEsc}},
      // No bank list file yet: a key for the reason, then Esc at the service prompt.
      {"bank list files", {kRight, kEnter, kMark, kEnd, kEnter, '1', kEnter, kEnter, kEsc}},
      {"services list", {kRight, kRight, kEnter, kMark, kEnter, kEnter, kEsc}},
      {"files overview", {kRight, kRight, kEnter, kDown, kMark, kEnter, kEsc}},
      {"register management", join({kToRegisterMenu, {kMark, kEnter, kEsc}})},
      {"register printouts, Esc in the list", join({kToRegisterMenu, {kRight, kMark, kEnter, kEsc}})},
      {"register printouts, payroll lists, Esc on the mode",
       join({kToRegisterMenu, {kRight, kEnter, kMark, kEnter, kEsc}})},
      {"register printouts, statistics on the screen",
       join({kToRegisterMenu, {kRight, kEnter, kDown, kDown, kDown, kDown, kDown, kMark, kEnter, kEnter, '1',
                               kEnter, kEsc}})},
      {"year end, a wrong code", join({kToRegisterMenu, {kRight, kRight, kMark, kEnter}, text("XXXXXX"), {kEnter}})},
      {"register utilities", join({kToRegisterMenu, {kRight, kRight, kRight, kMark, kEnter, kEsc}})},
  };
  for (const Walk& w : walks) walk(Program::subpay, w);
}

}  // namespace
}  // namespace payroll::testing
