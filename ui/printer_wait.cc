#include "ui/printer_wait.h"

#include "core/base/cp737.h"
#include "platform/keys.h"
#include "ui/escape_flag.h"

namespace payroll {

bool printer_ready(std::uint8_t status) {
  return (status & kPrinterStatusMask) == kPrinterSelected;
}

void wait_for_printer(Screen& screen, const std::function<std::uint8_t()>& read_status) {
  escape_pressed = false;
  if (printer_ready(read_status())) return;
  const WindowState saved = screen.save_state();
  screen.help_row();
  screen.write_blinking("Ετοιμάστε τον εκτυπωτή και βάλτε το χαρτί στην αρχή πριν συνεχίσετε"_cp);
  screen.restore_state(saved);
  screen.flush();
  while (!escape_pressed && !printer_ready(read_status())) {
    screen.bell();
    if (screen.key_waiting() && screen.read_key() == keys::kEsc) escape_pressed = true;
  }
}

}  // namespace payroll
