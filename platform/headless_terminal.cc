/*
 * Stands in for a real screen and keyboard. Keys queued by press and type leave through read_key
 * in the order they came, while write_row keeps the last cells of a row for row_text and cell to
 * hand back. Rows and columns count from 1 and are shifted to array indexes here. Writing a row
 * off the screen does nothing and is not counted; reading one gives empty text or a default cell.
 */
#include "platform/headless_terminal.h"

#include "core/base/cp737.h"

namespace payroll {

const char* OutOfKeys::what() const noexcept { return "the scripted keys are used up"; }

std::vector<int> keys_of(std::string_view utf8) {
  std::vector<int> keys;
  // The cast keeps bytes above 127 positive: Α must give key 128, not -128.
  for (char c : utf8_to_cp737(utf8)) keys.push_back(static_cast<std::uint8_t>(c));
  return keys;
}

HeadlessTerminal::HeadlessTerminal(std::vector<int> keys, bool colours)
    : keys_(keys.begin(), keys.end()), colours_(colours) {}

HeadlessTerminal& HeadlessTerminal::press(int key) {
  keys_.push_back(key);
  return *this;
}

HeadlessTerminal& HeadlessTerminal::press(const std::vector<int>& keys) {
  keys_.insert(keys_.end(), keys.begin(), keys.end());
  return *this;
}

HeadlessTerminal& HeadlessTerminal::type(std::string_view utf8) { return press(keys_of(utf8)); }

void HeadlessTerminal::write_row(int row, const CellRow& cells) {
  if (row < 1 || row > kScreenRows) return;
  rows_[row - 1] = cells;
  ++rows_written_;
}

void HeadlessTerminal::set_cursor(int x, int y, CursorShape shape) {
  cursor_x_ = x;
  cursor_y_ = y;
  cursor_shape_ = shape;
}

void HeadlessTerminal::flush() { ++flushes_; }

int HeadlessTerminal::read_key() {
  // Stored before the empty check, so the read that throws leaves its screen too.
  if (recording_) key_screens_.push_back(rows_);
  if (keys_.empty()) throw OutOfKeys{};
  int key = keys_.front();
  keys_.pop_front();
  return key;
}

bool HeadlessTerminal::key_waiting() { return !keys_.empty(); }

void HeadlessTerminal::bell() { ++bells_; }

bool HeadlessTerminal::has_colours() const { return colours_; }

std::string HeadlessTerminal::row_text(int row) const {
  std::string bytes;
  if (row < 1 || row > kScreenRows) return bytes;
  for (const Cell& c : rows_[row - 1]) bytes += static_cast<char>(c.ch);
  return cp737_to_utf8(bytes);
}

Cell HeadlessTerminal::cell(int x, int y) const {
  if (x < 1 || x > kScreenColumns || y < 1 || y > kScreenRows) return Cell{};
  return rows_[y - 1][x - 1];
}

}  // namespace payroll
