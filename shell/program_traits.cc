/*
 * Holds one constant set of traits for each program and uses their staff names to adapt a shared
 * banner line.
 */
#include "shell/program_traits.h"

#include "core/base/cp737.h"
#include "core/base/text.h"

namespace payroll {

const ProgramTraits& traits(Program program) {
  static constexpr ProgramTraits kPermpay{Program::permpay, "permpay", "ΜΟΝΙΜΩΝ"_cp, "sxoleia",
                                          "dioik", 514, 6775, true};
  static constexpr ProgramTraits kSubpay{Program::subpay, "subpay", "ΑΝΑΠΛΗΡΩΤΩΝ"_cp, "anapl",
                                         "danapl", 400, 5875, false};
  return program == Program::permpay ? kPermpay : kSubpay;
}

std::string banner_staff_line(std::string_view file_line, Program program) {
  const Program other = program == Program::permpay ? Program::subpay : Program::permpay;
  // Blanks are trimmed for the comparison only: a line that does not match is returned with its
  // own blanks kept.
  if (trim_left(trim_right(file_line)) == traits(other).banner_staff)
    return std::string(traits(program).banner_staff);
  return std::string(file_line);
}

}  // namespace payroll
