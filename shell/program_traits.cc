#include "shell/program_traits.h"

namespace payroll {

const ProgramTraits& traits(Program program) {
  static constexpr ProgramTraits kPermpay{Program::permpay, "permpay", "sxoleia", "dioik",
                                          514, 6775, true};
  static constexpr ProgramTraits kSubpay{Program::subpay, "subpay", "anapl", "danapl",
                                         400, 5875, false};
  return program == Program::permpay ? kPermpay : kSubpay;
}

}  // namespace payroll
