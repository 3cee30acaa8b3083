// Yes/no, press a key and the beep of a refused key.
#include "core/base/cp737.h"
#include "platform/keys.h"
#include "ui/widgets.h"

namespace payroll {

namespace {

// Latin and Greek letters alike: N/Ν for yes, O/Ο for no.
constexpr std::string_view kYesLetters = "NnΝν"_cp;
constexpr std::string_view kNoLetters = "OoΟο"_cp;

// A code outside 0..255 is turned away before the cast, which would cut it to one byte: 256 + 'N'
// would pass for N.
bool among(int key, std::string_view letters) {
  return key >= 0 && key < 256 && letters.find(static_cast<char>(key)) != std::string_view::npos;
}

}  // namespace

bool yes_no(Screen& screen) {
  for (;;) {
    const int key = screen.read_key();
    const bool yes = among(key, kYesLetters);
    if (yes || among(key, kNoLetters)) {
      // The question goes only once an answer is taken; other keys leave it standing.
      screen.delete_line();
      return yes;
    }
  }
}

bool press_a_key(Screen& screen) {
  screen.cursor_hidden();
  help_line(screen, "Πάτα ένα πλήκτρο ..."_cp);
  const bool escaped = screen.read_key() == keys::kEsc;
  // Sets the normal shape, whatever the cursor was before.
  screen.cursor_normal();
  return escaped;
}

void beep(Screen& screen) { screen.bell(); }

void refuse(Screen& screen, std::string_view reason) {
  beep(screen);
  show_reason(screen, reason);
}

void show_reason(Screen& screen, std::string_view reason) {
  const WindowState saved = screen.save_state();
  // Row and column below count from the whole screen, not from the caller's window.
  screen.full_screen();
  // At most 80 bytes, one a character, keep the start at column 1 or later; 14 characters start at
  // 81 - 14 = 67 and end at 80.
  const std::string_view shown = reason.substr(0, 80);
  screen.write_text(81 - static_cast<int>(shown.size()), 24, shown, screen.colours().title);
  screen.restore_state(saved);
}

bool refuse_and_wait(Screen& screen, std::string_view reason) {
  refuse(screen, reason);
  const bool escaped = press_a_key(screen);
  const WindowState saved = screen.save_state();
  screen.message_row(1);
  screen.help_row();
  screen.restore_state(saved);
  return escaped;
}

}  // namespace payroll
