// The payroll-lists menu ("Μισθοδοτικές καταστάσεις"): the mode, the list kind, the period,
// the print options and the service, then the run to the printer, a file in PRINTS or (in
// analysis mode) the screen, under a progress line. A run to the printer or a file ends with
// the run summary (screens/run_summary_screen.h) until a key, one to the screen with its
// preview; a run that lists nobody says "Δεν υπάρχουν εργαζόμενοι για πληρωμή" and leaves no
// list, XML or bank list file. Esc at any choice returns to the menu without output. The
// run's failures end the program as the list engine states (IoError, ProgramEnd).
#pragma once

#include "reports/lists/list_run.h"
#include "shell/session.h"

namespace payroll {

/// What the clerk chose before the service.
struct ListChoices : ListRequest {
  int output_choice = 1;  // 0 screen (analysis mode only), 1 printer, 2 file
};

/// The options dialog of the mode (box 11, 9, 31 wide): "Εξοδος" (list mode: printer and
/// file only), "Καταχ. σε Μητρώο" (list mode only), "Κατάσταση", "Ολο το διαστημα",
/// "Επιδόματα", "Εγιναν Απεργίες", "Τρίμηνες Αποδοχές". False on Esc.
bool ask_list_options(Screen& screen, ListChoices& choices);

/// Mode, kind, period and options, starting from the session's payroll month and year.
/// False on Esc. Strike deductions ask the month and the half month; overtime its title
/// (empty: the last one), first and last day (calendar dates, the last not before the
/// first; a wrong one is named on the message line and asked again after a key), then every
/// employee's hours on the message line; special fees, the yearly increase and back pay
/// take the payroll month without a question. Back pay then runs over employees picked one
/// by one, each on the back-pay screen.
bool ask_list_choices(Session& s, ListChoices& choices);

/// The menu action: the choices, the service, the run. A yearly increase in which nobody
/// has an amount says so on the message line and writes nothing.
void payroll_lists(Session& s);

/// The payroll lists printed again from the register (" Μισθοδοτ. Καταστάσεις " of the
/// register printouts): the same choices without the posting and among the kinds whose
/// register slot holds one run's list, then the list of each employee's slot amounts with
/// its closing blocks and, in list mode, its payment-authority file made again; nothing is
/// posted and no bank list file is written.
void payroll_lists_from_register(Session& s);

}  // namespace payroll
