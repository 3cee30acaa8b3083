/*
 * Feeds wait_for_printer made-up status bytes and checks its result, the bell count and the help
 * row. A reader that counts its calls stands for a printer that becomes ready.
 */
#include "ui/printer_wait.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "ui/screen_testing.h"

namespace payroll {
namespace {

TEST(PrinterWait, ReadyMeansSelectedAloneAmongTheTestedBits) {
  // Only the bits under mask 38h decide: D7h leaves 10h and is ready, 30h keeps a second bit and
  // is not.
  const struct { std::uint8_t status; bool ready; } cases[] = {
      {0x10, true}, {0x90, true}, {0xD7, true},  // busy, acknowledge and timeout are not tested
      {0x00, false}, {0x30, false}, {0x18, false}, {0x08, false}, {0x38, false}};
  for (const auto& c : cases) EXPECT_EQ(printer_ready(c.status), c.ready) << int(c.status);
}

TEST(PrinterWait, ReadyPrinterIsOpenedWithoutAMessage) {
  TestScreen t;
  wait_for_printer(t.screen, [] { return std::uint8_t{0x10}; });
  EXPECT_EQ(t.term.bell_count(), 0);
  EXPECT_EQ(t.text(1, 25, 10), "          ");
}

TEST(PrinterWait, RingsUntilReadyAndAsksOnTheHelpRow) {
  TestScreen t;
  // Poll 1 comes before the message and rings no bell; poll 4 ends the loop.
  int polls = 0;
  EXPECT_TRUE(wait_for_printer(
      t.screen, [&] { return static_cast<std::uint8_t>(++polls < 4 ? 0x30 : 0x10); }));
  EXPECT_EQ(t.term.bell_count(), 2);  // polls 2 and 3 were still not ready
  EXPECT_EQ(t.text(1, 25, 10), "Ετοιμάστε ");
  EXPECT_NE(t.attr(1, 25) & 0x80, 0);  // blinking
}

TEST(PrinterWait, EscEndsTheWaitAndOtherKeysDoNot) {
  TestScreen t;
  // One key is read per ring: 'a' is dropped on the first, Esc ends the second.
  t.term.press({'a', keys::kEsc});
  EXPECT_FALSE(wait_for_printer(t.screen, [] { return std::uint8_t{0x08}; }));
  EXPECT_EQ(t.term.bell_count(), 2);
}

}  // namespace
}  // namespace payroll
