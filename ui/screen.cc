/*
 * Keeps the picture of the screen in memory and hands it to the terminal in whole rows. Text
 * output, clearing, scrolling and putting back an area all end in put, which marks a row dirty
 * only when a cell really changes. flush then sends the dirty rows and the cursor, and both key
 * calls flush first, so the user sees the current picture before answering. Window, cursor and
 * attribute sit together in state_, with the cursor held in absolute coordinates and converted
 * from window-relative ones on entry.
 */
#include "ui/screen.h"

#include <algorithm>

namespace payroll {

namespace {

bool on_screen(int x, int y) { return x >= 1 && x <= kScreenColumns && y >= 1 && y <= kScreenRows; }

}  // namespace

Screen::Screen(Terminal& terminal, std::uint8_t startup_attr)
    : terminal_(terminal),
      scheme_(terminal.has_colours() ? kColourScheme : kMonochromeScheme),
      startup_attr_(startup_attr) {
  state_.attr = startup_attr;
  for (auto& row : rows_) row.fill(Cell{' ', startup_attr});
  dirty_.fill(true);  // the terminal's own contents are unknown
}

// A refused rectangle leaves the old window and its cursor in force, so drawing that follows lands
// there. The attribute is not touched in either case.
void Screen::set_window(int left, int top, int right, int bottom) {
  if (!on_screen(left, top) || !on_screen(right, bottom) || left > right || top > bottom) return;
  state_.window = Rect{left, top, right, bottom};
  state_.cursor_x = left;
  state_.cursor_y = top;
}

void Screen::restore_state(const WindowState& state) { state_ = state; }

void Screen::full_screen() {
  set_window(1, 1, kScreenColumns, kScreenRows);
  state_.attr = scheme_.normal;
}

void Screen::work_area() {
  set_window(1, 2, kScreenColumns, 24);
  state_.attr = scheme_.normal;
}

void Screen::lower_screen() {
  set_window(1, 2, kScreenColumns, kScreenRows);
  state_.attr = scheme_.normal;
}

// The attribute is set before clear because clear paints with it. clear also leaves the cursor at
// column 1, so a column outside 1 to 80, which goto_xy ignores, ends up there.
void Screen::message_row(int column) {
  set_window(1, 24, kScreenColumns, 24);
  state_.attr = scheme_.normal;
  clear();
  goto_xy(column, 1);
}

void Screen::help_row() {
  set_window(1, kScreenRows, kScreenColumns, kScreenRows);
  state_.attr = scheme_.normal;
  clear();
}

void Screen::banner_area() {
  set_window(1, 6, kScreenColumns, kScreenRows);
  clear();
}

void Screen::goto_xy(int x, int y) {
  if (x < 1 || y < 1 || x > window_width() || y > window_height()) return;
  state_.cursor_x = state_.window.left + x - 1;
  state_.cursor_y = state_.window.top + y - 1;
}

void Screen::put(int x, int y, Cell c) {
  if (!on_screen(x, y)) return;
  Cell& cell = at(x, y);
  if (cell == c) return;
  cell = c;
  dirty_[y - 1] = true;
}

// Rows are copied from the top down, so each one is read before it is overwritten. When from_row
// is the bottom row the loop does nothing and that row is just blanked.
void Screen::scroll_up(int from_row) {
  const Rect& w = state_.window;
  for (int y = from_row; y < w.bottom; ++y)
    for (int x = w.left; x <= w.right; ++x) put(x, y, at(x, y + 1));
  for (int x = w.left; x <= w.right; ++x) put(x, w.bottom, Cell{' ', state_.attr});
}

void Screen::newline() {
  state_.cursor_x = state_.window.left;
  if (state_.cursor_y < state_.window.bottom)
    ++state_.cursor_y;
  else
    scroll_up(state_.window.top);
}

// Wrapping happens as soon as the right column is filled, not at the next character, so writing
// the window's last cell scrolls at once. Byte 10 keeps the column; only 13 returns to the left
// edge.
void Screen::write(std::string_view text) {
  const Rect& w = state_.window;
  for (char ch : text) {
    auto c = static_cast<std::uint8_t>(ch);
    switch (c) {
      case 7: terminal_.bell(); break;
      case 8:
        if (state_.cursor_x > w.left) --state_.cursor_x;
        break;
      case 10:
        if (state_.cursor_y < w.bottom) ++state_.cursor_y; else scroll_up(w.top);
        break;
      case 13: state_.cursor_x = w.left; break;
      default:
        put(state_.cursor_x, state_.cursor_y, Cell{c, state_.attr});
        if (state_.cursor_x < w.right) ++state_.cursor_x; else newline();
    }
  }
}

void Screen::write_line(std::string_view text) {
  write(text);
  newline();
}

void Screen::clear() {
  const Rect& w = state_.window;
  for (int y = w.top; y <= w.bottom; ++y)
    for (int x = w.left; x <= w.right; ++x) put(x, y, Cell{' ', state_.attr});
  state_.cursor_x = w.left;
  state_.cursor_y = w.top;
}

void Screen::clear_to_eol() {
  for (int x = state_.cursor_x; x <= state_.window.right; ++x)
    put(x, state_.cursor_y, Cell{' ', state_.attr});
}

void Screen::delete_line() { scroll_up(state_.cursor_y); }

void Screen::write_blinking(std::string_view text) {
  std::uint8_t before = state_.attr;
  state_.attr = before | kBlinkBit;
  write(text);
  state_.attr = before;
}

// Bytes are stored as they are, control codes included. In a window 10 wide, a text of 6 at x = 8
// is cut to 10 - 8 + 1 = 3 cells.
void Screen::write_text(int x, int y, std::string_view text, std::uint8_t attr) {
  if (x < 1 || y < 1 || x > window_width() || y > window_height()) return;
  int n = std::min<int>(static_cast<int>(text.size()), window_width() - x + 1);
  for (int i = 0; i < n; ++i)
    put(state_.window.left + x - 1 + i, state_.window.top + y - 1,
        Cell{static_cast<std::uint8_t>(text[i]), attr});
}

void Screen::write_repeated(int x, int y, int count, std::uint8_t ch, std::uint8_t attr) {
  if (x < 1 || y < 1 || x > window_width() || y > window_height()) return;
  int n = std::min(count, window_width() - x + 1);
  for (int i = 0; i < n; ++i)
    put(state_.window.left + x - 1 + i, state_.window.top + y - 1, Cell{ch, attr});
}

void Screen::paint_attr(int x, int y, int count, std::uint8_t attr) {
  if (!on_screen(x, y)) return;
  int n = std::min(count, kScreenColumns - x + 1);
  for (int i = 0; i < n; ++i) put(x + i, y, Cell{at(x + i, y).ch, attr});
}

std::vector<Cell> Screen::save_area() const {
  const Rect& w = state_.window;
  std::vector<Cell> area;
  area.reserve(static_cast<std::size_t>(w.width() * w.height()));
  for (int y = w.top; y <= w.bottom; ++y)
    for (int x = w.left; x <= w.right; ++x) area.push_back(rows_[y - 1][x - 1]);
  return area;
}

// The cells are laid out by the current window's width, so another width would shift the rows. A
// list that is too short leaves the remaining cells alone.
void Screen::restore_area(const std::vector<Cell>& area) {
  const Rect& w = state_.window;
  std::size_t i = 0;
  for (int y = w.top; y <= w.bottom; ++y)
    for (int x = w.left; x <= w.right && i < area.size(); ++x) put(x, y, area[i++]);
}

std::size_t Screen::area_size() const {
  return static_cast<std::size_t>(window_width() * window_height() * 2);
}

Cell Screen::cell(int x, int y) const {
  if (!on_screen(x, y)) return Cell{};
  return rows_[y - 1][x - 1];
}

// The cursor is sent even when no row changed, since moving it or changing its shape marks nothing
// dirty.
void Screen::flush() {
  for (int y = 1; y <= kScreenRows; ++y) {
    if (!dirty_[y - 1]) continue;
    terminal_.write_row(y, rows_[y - 1]);
    dirty_[y - 1] = false;
  }
  terminal_.set_cursor(state_.cursor_x, state_.cursor_y, shape_);
  terminal_.flush();
}

int Screen::read_key() {
  flush();
  return terminal_.read_key();
}

bool Screen::key_waiting() {
  flush();
  return terminal_.key_waiting();
}

}  // namespace payroll
