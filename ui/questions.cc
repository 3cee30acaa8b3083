// Yes/no, press a key and the beep of a refused key.
#include "core/base/cp737.h"
#include "platform/keys.h"
#include "ui/widgets.h"

namespace payroll {

namespace {

// Latin and Greek letters alike: N/Ν for yes, O/Ο for no.
constexpr std::string_view kYesLetters = "NnΝν"_cp;
constexpr std::string_view kNoLetters = "OoΟο"_cp;

bool among(int key, std::string_view letters) {
  return key >= 0 && key < 256 && letters.find(static_cast<char>(key)) != std::string_view::npos;
}

}  // namespace

bool yes_no(Screen& screen) {
  for (;;) {
    const int key = screen.read_key();
    const bool yes = among(key, kYesLetters);
    if (yes || among(key, kNoLetters)) {
      screen.delete_line();
      return yes;
    }
  }
}

void press_a_key(Screen& screen) {
  screen.cursor_hidden();
  help_line(screen, "Πάτα ένα πλήκτρο ..."_cp);
  if (screen.read_key() == keys::kEsc) escape_pressed = true;
  screen.cursor_normal();
}

void beep(Screen& screen) { screen.bell(); }

}  // namespace payroll
