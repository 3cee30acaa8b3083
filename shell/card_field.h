// The entry field of the service card: insert-only editing as in every field (Backspace,
// Del, Left, Right; refused characters and a full field beep), but a card field is also
// left with the keys that move through the card: Enter, Down, Up and End, besides Esc.
// (The single-line editor of the widgets ends on Enter and Esc only.)
#pragma once

#include <string>

#include "ui/screen.h"
#include "ui/widgets.h"

namespace payroll {

/// Edits `text` at the window position (x, y) in `width` cells; returns the key that left
/// the field. Esc sets escape_pressed and keeps `text` as it was; every other ending key
/// stores the edited text. The field is shown blank-padded to its width afterwards.
int edit_card_field(Screen& screen, int x, int y, int width, const CharSet& allowed,
                    std::string& text);

}  // namespace payroll
