// The 80 x 25 cell screen over a Terminal: the cell buffer, the current window with its
// cursor and current attribute, the colour scheme, fast writes, frames, boxes and pop-ups.
// Coordinates are 1-based; "window-relative" counts from the window's top-left cell.
// Nothing here fails: writes outside the window are dropped, an invalid window is ignored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>
#include <vector>

#include "platform/terminal.h"
#include "ui/colours.h"

namespace payroll {

/// A window rectangle in absolute screen coordinates, both corners included.
struct Rect {
  int left = 1;
  int top = 1;
  int right = kScreenColumns;
  int bottom = kScreenRows;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

/// Everything a dialog changes and must put back: window, cursor (absolute) and attribute.
struct WindowState {
  Rect window;
  int cursor_x = 1;
  int cursor_y = 1;
  std::uint8_t attr = 0x07;
  friend bool operator==(const WindowState&, const WindowState&) = default;
};

/// What a pop-up covered, to be put back exactly by close_popup.
struct SavedPopUp {
  WindowState state;
  std::vector<Cell> area;
  Rect covered;  // the pop-up's window with its frame
};

class Screen {
 public:
  /// Chooses the scheme from the terminal (monochrome when it has no colours) and remembers
  /// `startup_attr` as the attribute to restore at the end. Window = full screen.
  explicit Screen(Terminal& terminal, std::uint8_t startup_attr = 0x07);

  const ColourScheme& colours() const { return scheme_; }
  bool monochrome() const { return scheme_.normal == kMonochromeScheme.normal; }
  std::uint8_t startup_attr() const { return startup_attr_; }

  // --- The current window -------------------------------------------------------------
  /// Sets the window (absolute corners) and puts the cursor at its (1, 1); a rectangle that
  /// is empty or leaves the screen is ignored.
  void set_window(int left, int top, int right, int bottom);
  const Rect& window() const { return state_.window; }
  int window_width() const { return state_.window.width(); }
  int window_height() const { return state_.window.height(); }
  WindowState save_state() const { return state_; }
  void restore_state(const WindowState& state);

  // Standard windows; each sets the current attribute to normal unless said otherwise.
  void full_screen();               // 1,1 - 80,25
  void work_area();                 // 1,2 - 80,24
  void lower_screen();              // 1,2 - 80,25
  void message_row(int column);     // 1,24 - 80,24, cleared, cursor at `column`
  void help_row();                  // 1,25 - 80,25, cleared
  void banner_area();               // 1,6 - 80,25, cleared, keeps the current attribute

  std::uint8_t attr() const { return state_.attr; }
  void set_attr(std::uint8_t attr) { state_.attr = attr; }

  // --- Cursor ---------------------------------------------------------------------------
  /// Window-relative; a position outside the window is ignored.
  void goto_xy(int x, int y);
  int where_x() const { return state_.cursor_x - state_.window.left + 1; }
  int where_y() const { return state_.cursor_y - state_.window.top + 1; }
  void cursor_hidden() { shape_ = CursorShape::hidden; }
  void cursor_normal() { shape_ = CursorShape::normal; }
  void cursor_block() { shape_ = CursorShape::block; }
  CursorShape cursor_shape() const { return shape_; }

  // --- Standard text output (at the cursor, current attribute) -------------------------
  /// Writes at the cursor and moves it; wraps at the right edge of the window and scrolls
  /// the window up at its bottom. Byte 7 rings the bell, 8 moves back one cell, 10 goes down
  /// a line, 13 back to the window's left column.
  void write(std::string_view text);
  /// write, then to the start of the next line.
  void write_line(std::string_view text);
  /// Fills the window with blanks in the current attribute; cursor to (1, 1).
  void clear();
  /// Blanks from the cursor to the right edge of the window; the cursor stays.
  void clear_to_eol();
  /// Removes the cursor's line of the window; the lines below move up, a blank line enters
  /// at the bottom.
  void delete_line();
  /// The text with the current attribute plus the blink bit.
  void write_blinking(std::string_view text);

  // --- Fast writes (window-relative, clipped to the window, cursor unchanged) -----------
  void write_text(int x, int y, std::string_view text, std::uint8_t attr);
  void write_repeated(int x, int y, int count, std::uint8_t ch, std::uint8_t attr);
  /// At the ABSOLUTE position (x, y): changes the attribute of `count` cells, keeping their
  /// characters (selection bars). Clipped to the screen, not to the window.
  void paint_attr(int x, int y, int count, std::uint8_t attr);
  /// The cells of the window, row by row.
  std::vector<Cell> save_area() const;
  /// Puts back cells taken by save_area of a window of the same size.
  void restore_area(const std::vector<Cell>& area);
  /// Bytes a saved area of the window takes: width x height x 2.
  std::size_t area_size() const;

  // --- Frames and boxes -----------------------------------------------------------------
  /// Frame on the border cells of the window; the title, cut to 63 characters and to the
  /// width - 2, centred on the top edge at column (width - length) div 2 + 1. Then the
  /// window shrinks by one cell on each side to the inside of the frame.
  void draw_frame(std::string_view title, std::string_view frame, std::uint8_t title_attr,
                  std::uint8_t frame_attr);
  /// Grows the window back by one cell on each side.
  void unshrink();
  /// A frame in the current attribute at absolute corners, no title; window state kept.
  void frame_at(int x1, int y1, int x2, int y2, std::string_view frame);
  /// Window (x-1, y-1) - (x+width+1, y+height), normal colour, untitled frame, shrunk and
  /// cleared: the inside is columns x .. x+width, rows y .. y+height-1.
  void box(int x, int y, int width, int height, std::string_view frame);
  /// Window (x1-1, y1-1) - (x2+1, y2+1), untitled frame, shrunk and cleared; type 0 normal
  /// single, 1 normal double, 2 alert single, 3 alert double. Inside (x1, y1) - (x2, y2).
  void message_box(int x1, int y1, int x2, int y2, int type);
  /// Saves the window state and the cells under (x, y) - (x+width+1, y+height+1), clears
  /// that window, frames it (title in the title colour, frame in normal) and shrinks.
  SavedPopUp popup(int x, int y, int width, int height, std::string_view frame,
                   std::string_view title);
  /// Puts back the cells the pop-up covered and the window state saved by popup (whatever
  /// window the dialog left behind inside it).
  void close_popup(const SavedPopUp& saved);
  /// The cells of `area` (absolute corners; the whole screen by default) and the window
  /// state, for a screen that may draw anywhere in it; put back by close_popup.
  SavedPopUp save_screen(Rect area = {}) const;

  // --- Terminal -------------------------------------------------------------------------
  /// The cell at absolute (x, y) as the program last drew it (flushed or not).
  Cell cell(int x, int y) const;
  /// Hands the changed rows and the cursor to the terminal.
  void flush();
  /// Flushes, then waits for one key (DOS code, see platform/keys.h).
  int read_key();
  /// Flushes, then tells whether a key is waiting (for the wait loops that poll).
  bool key_waiting();
  void bell() { terminal_.bell(); }

 private:
  Cell& at(int x, int y) { return rows_[y - 1][x - 1]; }
  void put(int x, int y, Cell c);
  void scroll_up(int from_row);
  void newline();

  Terminal& terminal_;
  ColourScheme scheme_;
  std::uint8_t startup_attr_;
  WindowState state_;
  CursorShape shape_ = CursorShape::normal;
  std::array<CellRow, kScreenRows> rows_{};
  std::array<bool, kScreenRows> dirty_{};
};

/// Keeps the screen (or the rows of `area`) while a screen that draws anywhere in it (a menu
/// item, a preview, the prompt of a choice) runs and puts it back, cells and window state,
/// when that screen ends by Esc or by finishing.
/// A failure on its way out leaves the screen as it is: the end of the program draws its
/// own last screen over it.
class KeptScreen {
 public:
  explicit KeptScreen(Screen& screen, Rect area = {})
      : screen_(screen), saved_(screen.save_screen(area)), failures_(std::uncaught_exceptions()) {}
  ~KeptScreen() {
    if (std::uncaught_exceptions() == failures_) screen_.close_popup(saved_);
  }
  KeptScreen(const KeptScreen&) = delete;
  KeptScreen& operator=(const KeptScreen&) = delete;

 private:
  Screen& screen_;
  SavedPopUp saved_;
  int failures_;
};

}  // namespace payroll
