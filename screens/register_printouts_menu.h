// The register printouts menu ("Εκτυπώσεις" of the register menu): the eleven printouts of
// the annual register, each after its print options (" Εξοδος ", " Κατάσταση ",
// " Κατακόρ.γραμμές ") and the service, to the screen, the printer or PRINTS\<code>.<ext>;
// and as item 12 the payslips of a slot as PDF files (screens/payslips_screen.h).
// The menu repeats until Esc; Esc in a dialog or the service choice returns to it with
// nothing printed. The Αγροτική file from a register slot (item 9) asks for the slot and the
// half month, the service, then the debit date and the file's place in the bank's dialog;
// its control listing goes to the session's output choice (a file: PRINTS\<code>.agr).
// subpay's menu has seven of them: the payroll lists, the register printout, the two
// certificates, the Αγροτική file, the statistics and the payslips, over its 400-byte
// records and 39-item register. The payroll lists from the register (item 1) are the payroll-lists menu's run
// reading the register slots (screens/payroll_menu.h); subpay's are not available yet.
// File failures end the program (IoError).
#pragma once

#include <string_view>

#include "platform/clock.h"
#include "reports/register/register_printout_run.h"
#include "shell/session.h"

namespace payroll {

/// What the clerk chose in the print options dialog.
struct PrintoutOptions {
  int output_choice = 0;     ///< 0 screen, 1 printer, 2 file
  bool all_records = true;   ///< "Ολων"; otherwise "Ορισμένων"
  bool vertical_lines = true;
};

/// The dialog (box 11, 9, 30 x 4, highlight 18). False on Esc.
bool ask_printout_options(Screen& screen, PrintoutOptions& options);

/// Runs one printout: options, service, files, output. Returns when done or abandoned.
/// `clock` gives today for the bank file's header and debit date.
void run_register_printout(Session& s, RegisterPrintout printout, const Clock& clock);

/// The menu action, on the host's clock.
void register_printouts(Session& s);
void register_printouts(Session& s, const Clock& clock);

}  // namespace payroll
