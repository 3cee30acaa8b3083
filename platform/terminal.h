// The host terminal under the 80 x 25 cell screen: write whole rows of cells, place and shape
// the cursor, flush, read DOS key codes, ring the bell. The screen (ui/) keeps the cell buffer
// and hands over only the rows that changed.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace payroll {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;

/// One screen cell: a code-page-737 character and a DOS attribute (foreground in the low 4
/// bits, background in bits 4-6, blink in bit 7).
struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

using CellRow = std::array<Cell, kScreenColumns>;

enum class CursorShape { normal, hidden, block };

class Terminal {
 public:
  virtual ~Terminal() = default;

  /// Replaces row `row` (1..25) of the terminal with these cells.
  virtual void write_row(int row, const CellRow& cells) = 0;
  /// Puts the cursor at column x, row y (1-based) with the given shape.
  virtual void set_cursor(int x, int y, CursorShape shape) = 0;
  /// Makes everything written so far visible.
  virtual void flush() = 0;
  /// Waits for one key and returns its DOS code (see platform/keys.h).
  virtual int read_key() = 0;
  /// True when a key is waiting (used by the wait loops of the printer).
  virtual bool key_waiting() = 0;
  /// The bell (the tone of the original's speaker).
  virtual void bell() = 0;
  /// False on a terminal without colours: the programs then use the monochrome scheme.
  virtual bool has_colours() const = 0;
};

}  // namespace payroll
