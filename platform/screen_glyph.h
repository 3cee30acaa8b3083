// The character a screen cell shows for its code-page-737 byte. The PC screen draws the
// control bytes 1..31 and 127 as symbols (the help lines use 17 ◄, 24 ↑ and 25 ↓), so a
// terminal must show those symbols and never the control codes themselves.
#pragma once

#include <cstdint>

namespace payroll {

/// Unicode character of the cell byte: the code-page-737 table for text, the PC symbol set
/// for the control bytes; byte 0 and the no-break space show as a blank.
char32_t screen_glyph(std::uint8_t byte);

}  // namespace payroll
