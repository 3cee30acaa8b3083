// The batch commands of both programs with their flags, in one table: `--help` lists the
// commands of a program from it, and each command shows its own entry under a bad-argument
// error, so the two never say different things.
#pragma once

#include <string>
#include <string_view>

#include "core/base/program.h"

namespace payroll {

enum class BatchCommand { init, settings, calc, payroll, employees, bank, tax_file, payslips, check, help };

/// "usage: permpay --calc ..." with the continuation lines under the first flag, ending in a
/// line end. A command the program does not have gives an empty text.
std::string usage_text(BatchCommand command, Program program);

/// Every batch command of the program with what it does, and how the interactive program
/// is started, for `--help`.
std::string help_text(Program program);

}  // namespace payroll
