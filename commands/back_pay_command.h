// The batch command `--back-pay`: the back-pay run of the payroll lists ("Αναδρομικά")
// without the screen, the back-pay screen's answers read from a changes file
// (commands/back_pay_changes.h) for the employees it names, in its order.
//
//   permpay|subpay --back-pay --service CODE --month M --year Y --changes FILE.json
//                  [--mode list|analysis] [--output file|printer] [--post] [--admin]
//                  [WORD ...]
//
// M and Y are the payroll month; the changes file names the fields of the program's record.
// Each employee's periods are computed and closed as the screen's "Ν ... Ο" closes them; an
// employee whose differences add up to less than nothing
// is told on `err` and left out, as the screen's review leaves him. The list goes into
// PRINTS\<code>.dia (or to the printer of the option words) with the XML file, the bank
// list, the postings and, in list mode, each paid employee's entitled record, all or
// nothing, as the menu's run. Status and messages are the frame's (commands/batch_frame.h);
// a changes file that does not read or names a position the file does not have is a bad
// argument, and nothing is written.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "commands/batch_frame.h"

namespace payroll {

const CommandUsage& back_pay_command();

/// `arguments` are those after "--back-pay"; `root` is the installation folder.
int run_back_pay_command(const std::vector<std::string>& arguments, Program program,
                         const std::filesystem::path& root, std::ostream& out, std::ostream& err);

}  // namespace payroll
