// The terminal on an ncursesw screen: cells painted as Unicode (code page 737 and the PC
// symbols), DOS attributes as colour pairs (16 colours, or 8 with bold for bright, or the
// monochrome rules when the terminal has no colours), keys decoded to DOS codes with a short
// escape delay so that Esc is seen at once. Only LC_CTYPE is taken from the environment, so
// numbers keep the C format. The constructor throws TerminalUnusable (see host_terminal.h)
// before anything is drawn; a read on ended input throws IoError{161}. The destructor ends
// ncurses and paints the last screen again on the normal screen (see host_terminal.h).
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "platform/cell_style.h"
#include "platform/host_terminal.h"
#include "platform/key_decoder.h"
#include "platform/terminal.h"

namespace payroll {

/// The key of an ncurses key code (KEY_UP, KEY_F(1), ...), or nothing for keys the
/// programs have no use for.
std::optional<HostKey> host_key_of_curses(int curses_code);

class NcursesTerminal : public Terminal {
 public:
  NcursesTerminal();
  ~NcursesTerminal() override;
  NcursesTerminal(const NcursesTerminal&) = delete;
  NcursesTerminal& operator=(const NcursesTerminal&) = delete;

  void write_row(int row, const CellRow& cells) override;
  void set_cursor(int x, int y, CursorShape shape) override;
  void flush() override;
  int read_key() override;
  bool key_waiting() override;
  void bell() override;
  bool has_colours() const override { return depth_ != ColourDepth::none; }

  /// Paints every row again from the cells last written (after the window was resized).
  void repaint();

 private:
  struct Session;  // the ncurses screen and its input source
  void draw_row(int row) const;
  void paint_on_normal_screen() const;

  std::unique_ptr<Session> session_;
  ColourDepth depth_ = ColourDepth::none;
  std::array<CellRow, kScreenRows> rows_{};
  int cursor_x_ = 1;
  int cursor_y_ = 1;
  CursorShape shape_ = CursorShape::normal;
  std::optional<CursorShape> shape_shown_;
};

}  // namespace payroll
