// The batch commands that make and adjust an installation on the host:
//   --init DIR [--demo]   the settings file (empty access code), the installation settings
//                         with every default, both working folders of the program with their
//                         mhtr and prints folders and an empty services list, xml and euro;
//                         with --demo a few services with their files (permpay: with
//                         plausible staff and an empty register record per employee) and
//                         an example account debited by the SEPA transfers.
//   --settings DIR [--organisation T] [--banner-1 T] [--banner-2 T] [--version T]
//              [--access-code T] [--employees-per-page N] [--year-end-code T]
//              [--year-end-code-latin T]
//                         rewrites main1.dat / installation.conf with the values given.
// Files that exist are kept (--init never overwrites; a second program's --init adds its
// folders to the same installation). Every file is written whole under a temporary name and
// renamed, so a failed run leaves no half-written file. Status: 0 done, 1 a host error
// (message on err), 2 bad arguments.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "commands/batch_frame.h"
#include "core/base/program.h"

namespace payroll {

/// The commands' flags and usage.
const CommandUsage& init_command();
const CommandUsage& settings_command();

/// `arguments` are those after "--init".
int init_installation(const std::vector<std::string>& arguments, Program program,
                      std::ostream& out, std::ostream& err);

/// `arguments` are those after "--settings"; `program` names itself in the usage.
int change_settings(const std::vector<std::string>& arguments, std::ostream& out,
                    std::ostream& err, Program program = Program::permpay);

}  // namespace payroll
