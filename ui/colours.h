// The two colour schemes (colour and monochrome display) and the cursor shapes that go with
// them. The scheme is chosen once at start-up from the display and never changes.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/base/cp737.h"
#include "platform/terminal.h"

namespace payroll {

/// Attributes: foreground in the low 4 bits, background in bits 4-6, blink in bit 7.
inline constexpr std::uint8_t kBlinkBit = 0x80;

struct ColourScheme {
  std::uint8_t normal;        // ordinary text, frames of menus and dialogs
  std::uint8_t highlight;     // the selection bar, the top bar, highlighted help words
  std::uint8_t title;         // frame titles, emphasised values
  std::uint8_t form_heading;  // headings of full-screen forms
  std::uint8_t alert;         // message boxes of types 2 and 3, the end-of-program box
  std::uint8_t cursor_start;  // start and end scan line of the normal cursor
  std::uint8_t cursor_end;
};

inline constexpr ColourScheme kColourScheme{0x1B, 0x30, 0x1E, 0x1F, 0xCF, 6, 7};
inline constexpr ColourScheme kMonochromeScheme{0x07, 0x70, 0x0F, 0x01, 0xCF, 11, 12};

/// Start and end scan line of a cursor shape: hidden is 32/32 (the cursor-off shape), block
/// starts at the normal end line and ends at line 1.
struct CursorLines {
  int start;
  int end;
  friend bool operator==(const CursorLines&, const CursorLines&) = default;
};
CursorLines cursor_lines(const ColourScheme& scheme, CursorShape shape);

/// Frame strings: top-left, top, top-right, left, right, bottom-left, bottom, bottom-right.
inline constexpr std::string_view kDoubleFrame = "╔═╗║║╚═╝"_cp;
inline constexpr std::string_view kSingleFrame = "┌─┐││└─┘"_cp;

}  // namespace payroll
