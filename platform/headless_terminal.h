// A terminal for tests: keys come from a script, the screen is recorded cell by cell.
// Reading past the end of the script throws OutOfKeys, so a test can never hang on a widget
// that wants more keys than it was given.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal.h"

namespace payroll {

/// Thrown by HeadlessTerminal::read_key when the scripted keys are used up.
class OutOfKeys : public std::exception {
 public:
  const char* what() const noexcept override;
};

/// The key codes of typing `utf8`: every character becomes its code-page-737 byte
/// (a character outside the code page becomes '?').
std::vector<int> keys_of(std::string_view utf8);

/// The whole screen as the terminal last received it.
using ScreenCells = std::array<CellRow, kScreenRows>;

class HeadlessTerminal : public Terminal {
 public:
  explicit HeadlessTerminal(std::vector<int> keys = {}, bool colours = true);

  /// Appends keys to the script.
  HeadlessTerminal& press(int key);
  HeadlessTerminal& press(const std::vector<int>& keys);
  /// Appends the keys of typing a UTF-8 text.
  HeadlessTerminal& type(std::string_view utf8);

  void write_row(int row, const CellRow& cells) override;
  void set_cursor(int x, int y, CursorShape shape) override;
  void flush() override;
  /// The next scripted key; throws OutOfKeys when none is left.
  int read_key() override;
  bool key_waiting() override;
  void bell() override;
  bool has_colours() const override;
  void set_colours(bool colours) { colours_ = colours; }

  /// Row `row` (1..25) as UTF-8 text of 80 characters, as last written.
  std::string row_text(int row) const;
  /// The cell at column x, row y (1-based), as last written.
  Cell cell(int x, int y) const;
  std::uint8_t attr(int x, int y) const { return cell(x, y).attr; }

  int cursor_x() const { return cursor_x_; }
  int cursor_y() const { return cursor_y_; }
  CursorShape cursor_shape() const { return cursor_shape_; }
  int bell_count() const { return bells_; }
  int flush_count() const { return flushes_; }
  /// How many row writes were received in all (to see that only changed rows are sent).
  int rows_written() const { return rows_written_; }
  std::size_t keys_left() const { return keys_.size(); }

  /// From now on keeps the screen as it stood at every read_key (the one that runs out of
  /// keys included), so a test can compare the screens a program showed while it waited.
  void record_screens() { recording_ = true; }
  /// The screen at the n-th key read since record_screens() (0-based).
  const std::vector<ScreenCells>& screens_at_keys() const { return key_screens_; }

 private:
  ScreenCells rows_{};
  std::deque<int> keys_;
  bool recording_ = false;
  std::vector<ScreenCells> key_screens_;
  bool colours_;
  int cursor_x_ = 1;
  int cursor_y_ = 1;
  CursorShape cursor_shape_ = CursorShape::normal;
  int bells_ = 0;
  int flushes_ = 0;
  int rows_written_ = 0;
};

}  // namespace payroll
