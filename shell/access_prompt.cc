/*
 * Reads complete attempts from the message row and compares each one only after its last key, so a
 * wrong first key still costs the whole length. The window state is saved before the first prompt
 * and restored after the last, whatever the result; an empty code returns before the screen is
 * touched.
 */
#include "shell/access_prompt.h"

#include <random>
#include <string>

#include "core/base/cp737.h"
#include "ui/widgets.h"

namespace payroll {
namespace {

/// One attempt: the typed keys, upper-cased, keeping the first eight. An attempt after a
/// wrong one says so at the end of the row.
std::string read_attempt(Screen& screen, int length, const std::function<char()>& random_letter,
                         bool again) {
  screen.message_row(13);
  screen.write("Κωδικός ; "_cp);
  if (again) show_reason(screen, "Λάθος κωδικός"_cp);
  std::string typed;
  for (int i = 0; i < length; ++i) {
    int key = screen.read_key();
    // Extended keys lie outside 0..255 and become a NUL that still takes a place in the attempt,
    // so an arrow key counts as a wrong key.
    char c = key >= 0 && key < 256 ? upper(static_cast<char>(key)) : '\0';
    if (static_cast<int>(typed.size()) < kAccessCodeKept) typed += c;
    screen.write(std::string(1, random_letter()));
  }
  return typed;
}

}  // namespace

bool ask_access_code(Screen& screen, const AccessCode& code,
                     const std::function<char()>& random_letter) {
  if (code.none()) return true;
  WindowState saved = screen.save_state();
  bool accepted = false;
  for (int attempt = 0; attempt < kAccessAttempts && !accepted; ++attempt)
    accepted = access_code_accepts(code, read_attempt(screen, code.length, random_letter, attempt > 0));
  screen.message_row(1);
  screen.restore_state(saved);
  return accepted;
}

std::function<char()> random_capital_letters() {
  // Copies of the returned function share this engine and continue one sequence; an engine held by
  // value would be duplicated and repeat its letters.
  auto engine = std::make_shared<std::mt19937>(std::random_device{}());
  return [engine] {
    return static_cast<char>('A' + std::uniform_int_distribution<int>(0, 25)(*engine));
  };
}

}  // namespace payroll
