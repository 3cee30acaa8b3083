// The statements of employees by criterion without the screen, the menu's "Καταστάσεις" as
// it prints them:
//
//   --statement CRITERION [--value T] [--alphabetical] [--deleted]
//               [--service CODE] [--treasury PREFIX] [--admin] [WORD ...]
//
// CRITERION is the criterion's place in the menu's list counted from 0 (permpay 0 to 32,
// the loans 15 to 22; subpay 0 to 19). --value is what the menu asks after criteria 0 to 3
// (the name up to 20 characters, the branch up to 6, the grade -99 to 999, the deduction
// kind 0 to 99), required for them and taken by no other. --alphabetical sorts the lines by
// name, --deleted takes the deleted employees too. The scope and the printer are those of
// commands/statement_batch.h.
//
// Status: 0 printed (nothing on `out`); 1 a file or the printer failed; 2 bad arguments or a
// service the services list does not have.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "commands/batch_frame.h"
#include "core/base/program.h"

namespace payroll {

/// The command's flags and usage.
const CommandUsage& statement_command();

/// `arguments` are those after "--statement"; `root` is the installation folder.
int run_statement_command(const std::vector<std::string>& arguments, Program program,
                          const std::filesystem::path& root, std::ostream& out, std::ostream& err);

}  // namespace payroll
