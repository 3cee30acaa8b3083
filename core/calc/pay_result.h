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

/// Employer shares E0..E5; item 13 is their sum.
enum EmployerShare : int {
  kTeadyEmployer = 0,          // E0 ΤΕΑΔΥ
  kTeachEmployer = 1,          // E1 ΤΕΑΧ
  kPensionEmployer = 2,        // E2 pension fund, pension (in item 25)
  kSupplementaryEmployer = 3,  // E3 pension fund, supplementary insurance (in item 29)
  kHealthEmployer = 4,         // E4 pension fund, health (in item 28)
  kOtherEmployer = 5,          // E5 always 0 in permpay
};
inline constexpr int kEmployerShareCount = 6;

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
