// How a terminal shows a DOS attribute byte (foreground in bits 0-3, background in bits 4-6,
// blink in bit 7), for the colours the terminal has. Pure; the terminal turns the style into
// its own colour pairs and attributes.
#pragma once

#include <cstdint>

namespace payroll {

enum class ColourDepth {
  none,     // monochrome: the attribute is read as on the monochrome adapter
  eight,    // 8 colours: bright foregrounds become bold
  sixteen,  // 16 colours: bright foregrounds are colours 8..15
};

/// Colours in the terminal's (ANSI) numbering: 0 black, 1 red, 2 green, 3 yellow, 4 blue,
/// 5 magenta, 6 cyan, 7 white, +8 bright. Both are 0 in monochrome.
struct CellStyle {
  int foreground = 7;
  int background = 0;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool underline = false;
  friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

CellStyle cell_style(std::uint8_t attribute, ColourDepth depth);

}  // namespace payroll
