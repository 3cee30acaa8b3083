// One piece of a differences run as its analysis and the payment authority's file read it,
// in either program's items: the five columns of the piece (entitled, received, difference,
// amount for the days, bonus share), each as long as the program's items. A view: the
// vectors it was made from outlive it.
#pragma once

#include <span>

namespace payroll {

struct DifferenceColumns {
  std::span<const double> entitled;
  std::span<const double> received;
  std::span<const double> difference;
  std::span<const double> amount;
  std::span<const double> bonus_share;
};

/// The columns of permpay's PieceVectors or subpay's SubpayPieceVectors.
template <class Vectors>
DifferenceColumns difference_columns(const Vectors& v) {
  return {v.entitled, v.received, v.difference, v.amount, v.bonus_share};
}

}  // namespace payroll
