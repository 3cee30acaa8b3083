#include "platform/cell_style.h"

#include <array>

namespace payroll {

namespace {

// DOS colour order (black, blue, green, cyan, red, magenta, brown, grey) to ANSI order.
constexpr std::array<int, 8> kAnsiOfDos = {0, 4, 2, 6, 1, 5, 3, 7};

// The monochrome adapter knows only normal, reverse (black on grey), underline (foreground
// 1 on black), bright and blink; every other colour is shown as normal text.
CellStyle monochrome_style(std::uint8_t attribute) {
  CellStyle s;
  s.foreground = 0;
  s.background = 0;
  int fg = attribute & 0x07;
  int bg = (attribute >> 4) & 0x07;
  s.reverse = bg == 7 && fg == 0;
  s.underline = bg == 0 && fg == 1;
  s.bold = (attribute & 0x08) != 0;
  s.blink = (attribute & 0x80) != 0;
  return s;
}

}  // namespace

CellStyle cell_style(std::uint8_t attribute, ColourDepth depth) {
  if (depth == ColourDepth::none) return monochrome_style(attribute);
  CellStyle s;
  bool bright = (attribute & 0x08) != 0;
  s.foreground = kAnsiOfDos[attribute & 0x07];
  if (bright && depth == ColourDepth::sixteen) s.foreground += 8;
  s.bold = bright && depth == ColourDepth::eight;
  s.background = kAnsiOfDos[(attribute >> 4) & 0x07];
  s.blink = (attribute & 0x80) != 0;
  return s;
}

}  // namespace payroll
