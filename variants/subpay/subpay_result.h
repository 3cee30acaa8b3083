// What one substitute's computation leaves behind: subpay's 39 items, the ΤΣΜΕΔΕ employer
// shares E1–E3 beside them (items 20, 25 and 24 hold them, item 14 is their sum) and the
// working values later steps and reports read. Overwritten for every employee.
#pragma once

#include <array>

#include "core/calc/branch.h"
#include "core/calc/pay_result.h"
#include "core/records/results.h"
#include "variants/subpay/ika_insurance.h"
#include "variants/subpay/subpay_items.h"

namespace payroll {

/// E1, E2, E3: the only employer shares subpay carries besides ΙΚΑ's, since the payment
/// authority's file has an employer line for these and item 13 alone.
namespace subpay_employer {
inline constexpr int pension = 0;        // E1 = W2, in item 20
inline constexpr int supplementary = 1;  // E2 = W5, in item 25
inline constexpr int health = 2;         // E3 = W8, in item 24
inline constexpr int count = 3;
}  // namespace subpay_employer

using SubpayEmployerShares = std::array<double, subpay_employer::count>;

struct SubpayResult {
  SubpayItems items{};
  SubpayEmployerShares employer{};
  Bases bases;               // basic (item 0) and partial (item 11) read by the funds
  InsuranceBases insurance;  // B and B2 of the ΙΚΑ shares
  Branch branch;
  double days_worked = 0;    // days paid: of service, of the bonus period, of compensation
  double hours_factor = 1;   // working_hours ÷ the full timetable, or 1

  /// The items as subpay's 39-item results vector.
  ResultsVector results_vector() const;
};

}  // namespace payroll
