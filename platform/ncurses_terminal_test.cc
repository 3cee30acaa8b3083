/*
 * Checks host_key_of_curses against a table of ncurses key codes, without opening a screen. Keypad
 * and alternative codes must give the same HostKey as the plain ones.
 */
#include "platform/ncurses_terminal.h"

#include <gtest/gtest.h>

// Only for the KEY_ codes the library hands over.
#include <curses.h>

namespace payroll {
namespace {

TEST(NcursesTerminal, LibraryKeyCodesAndTheirKeypadTwins) {
  struct Case {
    int curses_code;
    std::optional<HostKey> key;
  };
  // KEY_A1 and KEY_FIND count as home, KEY_C1 and KEY_SELECT as end. The last two rows hold codes
  // that must give no key: F11 and the mouse.
  const Case cases[] = {
      {KEY_UP, HostKey::up},          {KEY_DOWN, HostKey::down},       {KEY_LEFT, HostKey::left},
      {KEY_RIGHT, HostKey::right},    {KEY_HOME, HostKey::home},       {KEY_A1, HostKey::home},
      {KEY_FIND, HostKey::home},      {KEY_END, HostKey::end},         {KEY_C1, HostKey::end},
      {KEY_SELECT, HostKey::end},     {KEY_PPAGE, HostKey::page_up},   {KEY_NPAGE, HostKey::page_down},
      {KEY_IC, HostKey::insert},      {KEY_DC, HostKey::del},          {KEY_BTAB, HostKey::back_tab},
      {KEY_BACKSPACE, HostKey::backspace}, {KEY_ENTER, HostKey::enter}, {KEY_F(1), HostKey::f1},
      {KEY_F(10), HostKey::f10},      {KEY_F(11), std::nullopt},       {KEY_MOUSE, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(host_key_of_curses(c.curses_code), c.key) << "curses code " << c.curses_code;
}

}  // namespace
}  // namespace payroll
