/*
 * Ties each allowance that back pay may change to its pay item, its field name and the record's
 * getter and setter, in one constant table per record type. Code templated on the record asks
 * back_pay_allowances for the table and can then read or set each allowance through the member
 * pointers, without naming the fields itself.
 */
#include "reports/lists/back_pay_fields.h"

#include "core/records/results.h"

namespace payroll {
namespace {

using E = EmployeeRecord;
using S = SubpayRecord;

// A row's position is not its item number: item 4 has no row, so the fourth row is item 5. Look
// items up by the item member.
constexpr BackPayAllowance<E> kPermpayAllowances[] = {
    {item::family_allowance, "family_allowance", &E::family_allowance, &E::set_family_allowance},
    {item::postgraduate, "postgraduate_allowance", &E::postgraduate_allowance,
     &E::set_postgraduate_allowance},
    {item::personal_difference, "personal_difference", &E::personal_difference,
     &E::set_personal_difference},
    {item::remote_area, "remote_area_allowance", &E::remote_area_allowance,
     &E::set_remote_area_allowance},
    {item::innovative_action, "innovation_allowance", &E::innovation_allowance,
     &E::set_innovation_allowance},
    {item::position_allowance, "position_allowance", &E::position_allowance,
     &E::set_position_allowance},
    {item::executive, "executive_allowance", &E::executive_allowance, &E::set_executive_allowance},
    {item::special_education, "special_education_allowance", &E::special_education_allowance,
     &E::set_special_education_allowance},
};

// Hazard stands here between remote area and position, and there are no rows for innovative action
// or special education.
constexpr BackPayAllowance<S> kSubpayAllowances[] = {
    {subpay_item::family_allowance, "family_allowance", &S::family_allowance,
     &S::set_family_allowance},
    {subpay_item::postgraduate, "postgraduate_allowance", &S::postgraduate_allowance,
     &S::set_postgraduate_allowance},
    {subpay_item::personal_difference, "personal_difference", &S::personal_difference,
     &S::set_personal_difference},
    {subpay_item::remote_area, "remote_area_allowance", &S::remote_area_allowance,
     &S::set_remote_area_allowance},
    {subpay_item::hazard, "hazard_allowance", &S::hazard_allowance, &S::set_hazard_allowance},
    {subpay_item::position_allowance, "position_allowance", &S::position_allowance,
     &S::set_position_allowance},
    {subpay_item::executive, "executive_allowance", &S::executive_allowance,
     &S::set_executive_allowance},
};

}  // namespace

// The span points at a constant with static lifetime, so callers may keep it. Its length comes
// from the array, so a row added to the table reaches them without a count to change.
template <>
std::span<const BackPayAllowance<E>> back_pay_allowances<E>() {
  return kPermpayAllowances;
}

template <>
std::span<const BackPayAllowance<S>> back_pay_allowances<S>() {
  return kSubpayAllowances;
}

}  // namespace payroll
