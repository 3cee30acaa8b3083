/*
 * Polls the status reader once to decide whether a request is needed, then rings and polls until
 * the printer is ready or Esc is read.
 */
#include "ui/printer_wait.h"

#include "core/base/cp737.h"
#include "platform/keys.h"

namespace payroll {

bool printer_ready(std::uint8_t status) {
  return (status & kPrinterStatusMask) == kPrinterSelected;
}

bool wait_for_printer(Screen& screen, const std::function<std::uint8_t()>& read_status) {
  if (printer_ready(read_status())) return true;
  const WindowState saved = screen.save_state();
  screen.help_row();
  screen.write_blinking("Ετοιμάστε τον εκτυπωτή και βάλτε το χαρτί στην αρχή πριν συνεχίσετε"_cp);
  screen.restore_state(saved);
  screen.flush();
  while (!printer_ready(read_status())) {
    screen.bell();
    // Checking for a key first keeps read_key from holding up the polling.
    if (screen.key_waiting() && screen.read_key() == keys::kEsc) return false;
  }
  return true;
}

}  // namespace payroll
