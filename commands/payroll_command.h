// The batch payroll list of permpay, the same engine as the menu without the screen:
//
//   --payroll --service CODE --month M --year Y [--bonus easter|christmas|leave]
//             [--kind regular|strike|overtime|special-fees|yearly-increase]
//             [--title TEXT] [--start DD/MM/YYYY] [--end DD/MM/YYYY] [--hours H]
//             [--mode list|analysis] [--output file|printer] [--post] [--wide] [--quarterly]
//             [--positions 3,1,7] [--admin] [--from-register] [WORD ...]
//
// --from-register prints the list again from the register: every employee's amounts are
// those of the slot its run posted into (the month, the bonus's 13..15, 18 special fees,
// 19 overtime), nothing is computed or posted and no bank list file is written; the XML
// file of the month is made again from the slot. It takes neither --post nor the yearly
// increase (bad arguments).
//
// --kind chooses the strike deductions (".apr", the month recomputed under its strike rules),
// the overtime list (".ype": --hours for every employee, default 0, so nobody is paid without
// it; --title, default five blanks; the days default to the 1st and the 30th of the month,
// February's last day in February; both must be calendar dates and the end not before the
// start, or the arguments are bad), the special fees (".eid") or the yearly increase
// (".die", paid with the month given; its XML file is named by today's date). The list goes to PRINTS\<service file name>.mis
// (".dor" for a bonus, or the kind's extension) in the working folder
// of the staff kind (--admin: the administrative one), or to the printer port of the option
// words. --positions lists the chosen employees ("Ορισμένων") by their 1-based position in
// the employee file, in the order given; otherwise all are listed ("Ολων"). --post posts the
// register without the already-written question. Nothing is asked: every employee is paid for
// the whole period, strike days 0. WORDs are the interactive option words (FARDY, KENHGRAM,
// TSAY, printer words, ...). Progress goes to `err` for runs of 1,000 employees or more.
//
// A yearly increase in which nobody has an amount says so on `out` ("Κανείς δεν έχει ποσό
// αύξησης έτους") and writes nothing: no list, XML or bank list file, no posting. Any other
// run that lists nobody says "Δεν υπάρχουν εργαζόμενοι για πληρωμή" and leaves no list, XML
// or bank list file either (a file of the same name from before stays as it was).
//
// Status: 0 done (the run summary on `out`: the employees, their net and each file written
// by its folder's name, store/run_summary.h); 1 the run ended
// early: a file error, a failed balance check or a negative amount, with its Greek text and
// code on `err`, or another run writing the service; nothing is posted (the list, XML and
// bank list files it was writing are not left behind; a file of the same name from before
// stays as it was); 2 bad arguments or subpay.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "commands/batch_frame.h"
#include "core/base/program.h"

namespace payroll {

/// The command's flags and usage.
const CommandUsage& payroll_command();

/// `arguments` are those after "--payroll"; `root` is the installation folder.
int run_payroll_command(const std::vector<std::string>& arguments, Program program,
                        const std::filesystem::path& root, std::ostream& out, std::ostream& err);

}  // namespace payroll
