// The monthly results vector: one amount in euro per pay item of the catalogue for the
// employee just computed. The index is the item number as the catalogue numbers it,
// 0 .. item_count - 1 (permpay 45 items 0..44, subpay 39 items 0..38): results[14] is
// "ΑΚΑΘΑΡΙΣΤΑ" in permpay. An item outside that range throws RuntimeFault{201}.
#pragma once

#include <array>
#include <cstddef>

namespace payroll {

inline constexpr int kPermpayItemCount = 45;
inline constexpr int kSubpayItemCount = 39;

class ResultsVector {
 public:
  static constexpr int kMaxItems = kPermpayItemCount;

  /// All items zero. item_count is 45 (permpay) or 39 (subpay); any other value outside
  /// 1..45 throws RuntimeFault{201}.
  explicit ResultsVector(int item_count = kPermpayItemCount);

  int item_count() const { return count_; }

  double& operator[](int item);
  double operator[](int item) const;

  /// Sets every item to 0 (done before each employee is computed).
  void clear();

  friend bool operator==(const ResultsVector&, const ResultsVector&) = default;

 private:
  int count_;
  std::array<double, kMaxItems> amounts_{};
};

}  // namespace payroll
