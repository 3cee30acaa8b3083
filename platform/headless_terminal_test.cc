/*
 * Checks both halves of the test terminal: keys come back in script order and then throw, and
 * rows, cursor and bell are recorded as they were sent. Each test builds its own terminal, so the
 * counts start at zero.
 */
#include "platform/headless_terminal.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "platform/keys.h"

namespace payroll {
namespace {

TEST(HeadlessTerminal, ScriptedKeysThenOutOfKeys) {
  HeadlessTerminal t({keys::kUp});
  t.type("Αa").press(keys::kEsc);
  EXPECT_TRUE(t.key_waiting());
  EXPECT_EQ(t.read_key(), keys::kUp);
  EXPECT_EQ(t.read_key(), 128);  // Α in code page 737
  EXPECT_EQ(t.read_key(), 'a');
  EXPECT_EQ(t.read_key(), 27);
  EXPECT_FALSE(t.key_waiting());
  EXPECT_THROW(t.read_key(), OutOfKeys);
}

TEST(HeadlessTerminal, RecordsRowsAsUtf8AndCells) {
  HeadlessTerminal t;
  CellRow row{};
  std::string_view greek = "ΜΗΤΡΩΟ╔"_cp;
  for (std::size_t i = 0; i < greek.size(); ++i)
    row[i] = Cell{static_cast<std::uint8_t>(greek[i]), 0x1E};
  t.write_row(3, row);
  // Seven characters were set; the other 73 cells of the 80 are default ones and read as spaces.
  EXPECT_EQ(t.row_text(3), "ΜΗΤΡΩΟ╔" + std::string(73, ' '));
  EXPECT_EQ(t.attr(1, 3), 0x1E);
  // ╔ sits in column 7 and is stored as its code page byte.
  EXPECT_EQ(t.cell(7, 3).ch, 0xC9);
  EXPECT_EQ(t.rows_written(), 1);
}

TEST(HeadlessTerminal, CursorBellAndColours) {
  HeadlessTerminal t({}, false);
  EXPECT_FALSE(t.has_colours());
  t.set_cursor(5, 24, CursorShape::block);
  t.bell();
  t.bell();
  EXPECT_EQ(t.cursor_x(), 5);
  EXPECT_EQ(t.cursor_y(), 24);
  EXPECT_EQ(t.cursor_shape(), CursorShape::block);
  EXPECT_EQ(t.bell_count(), 2);
}

}  // namespace
}  // namespace payroll
