// What one employee's computation leaves behind: the results vector, the employer shares
// beside it and the working values later steps and reports read (the contribution bases,
// the parsed branch, the days worked). Overwritten for every employee.
#pragma once

#include <array>

#include "core/calc/branch.h"
#include "core/records/results.h"

namespace payroll {

/// The amounts the contribution percentages apply to.
struct Bases {
  double basic = 0;     // item 0 after proration
  double partial = 0;   // item 11
  double pension = 0;   // basic base + allowance A (+ item 7 from 1/1/2008)
  double extended = 0;  // partial base + allowance A
};

/// The 45 pay items of permpay while they are computed, index = item number.
using Items = std::array<double, kPermpayItemCount>;

struct PayResult {
  Items items{};
  std::array<double, kEmployerShareCount> employer{};
  /// The ΤΣΑΥ employer housing share: printed by the reports, not part of item 13.
  double tsay_extra_employer = 0;
  Bases bases;
  Branch branch;
  double days_worked = 0;
  double allowance_a = 0;

  /// The items as the monthly results vector that lists, files and the register read.
  ResultsVector results_vector() const;
};

}  // namespace payroll
