// The monthly results vector: one amount in euro per pay item of the catalogue for the
// employee just computed. The index is the item number as the catalogue numbers it,
// 0 .. item_count - 1 (permpay 45 items 0..44, subpay 39 items 0..38): results[item::gross]
// is "ΑΚΑΘΑΡΙΣΤΑ" in permpay, results[subpay_item::gross] in subpay. An item outside that range throws RuntimeFault{201}.
#pragma once

#include <array>
#include <cstddef>

namespace payroll {

inline constexpr int kPermpayItemCount = 45;
inline constexpr int kSubpayItemCount = 39;

/// permpay's pay items by meaning, so that every reader of an item names it.
namespace item {
inline constexpr int basic_salary = 0;
inline constexpr int family_allowance = 1;
inline constexpr int postgraduate = 2;
inline constexpr int personal_difference = 3;
inline constexpr int teaching_preparation = 4;
inline constexpr int remote_area = 5;
inline constexpr int innovative_action = 6;  // "ΑΝΘΥΓΙΕΙΝΟ" for administrative staff
inline constexpr int position_allowance = 7;
inline constexpr int executive = 8;
inline constexpr int special_education = 9;
inline constexpr int extracurricular = 10;
inline constexpr int partial_total = 11;  // total of items 0..10
inline constexpr int performance_bonus = 12;
inline constexpr int employer_supplement = 13;  // the employer shares' sum
inline constexpr int gross = 14;                // partial total + performance + employer
inline constexpr int income_tax = 15;
inline constexpr int health_care = 16;
inline constexpr int mtpy = 17;
inline constexpr int mtpy_new = 18;
inline constexpr int teady = 19;
inline constexpr int teady_new = 20;
inline constexpr int teady_purchase = 21;
inline constexpr int provident_fund = 22;
inline constexpr int pension_0824 = 23;
inline constexpr int garnishment = 24;
inline constexpr int tsmede_pension = 25;
inline constexpr int tsmede_special = 26;
inline constexpr int tsmede_lump_sum = 27;
inline constexpr int tsmede_health = 28;
inline constexpr int tsmede_supplementary = 29;
inline constexpr int postal_consumer = 30;
inline constexpr int insurance_0825 = 31;
inline constexpr int postal_savings = 32;
inline constexpr int deposits_loans = 33;
inline constexpr int teady_loan = 34;
inline constexpr int mtpy_loan = 35;
inline constexpr int solidarity = 36;
inline constexpr int oddy = 37;
inline constexpr int union_dues = 38;
inline constexpr int overpayment = 39;
inline constexpr int strike = 40;
inline constexpr int deductions_total = 41;  // total of first_deduction..last_deduction
inline constexpr int net = 42;               // gross - deductions total
inline constexpr int first_instalment = 43;
inline constexpr int second_instalment = 44;  // net - first instalment

// The overtime view of the register's overtime slots.
inline constexpr int overtime_hours = 0;
inline constexpr int hourly_rate = 1;
inline constexpr int overtime_amount = 2;

inline constexpr int first_earning = basic_salary;
inline constexpr int last_partial_earning = extracurricular;
inline constexpr int first_deduction = income_tax;
inline constexpr int last_deduction = strike;
}  // namespace item

/// subpay's pay items by meaning; items 0 to 12 are the earnings, as in permpay.
namespace subpay_item {
inline constexpr int basic_salary = 0;
inline constexpr int family_allowance = 1;
inline constexpr int postgraduate = 2;
inline constexpr int personal_difference = 3;
inline constexpr int teaching_preparation = 4;
inline constexpr int remote_area = 5;
inline constexpr int hazard = 6;
inline constexpr int position_allowance = 7;
inline constexpr int executive = 8;
inline constexpr int special_education = 9;
inline constexpr int extracurricular = 10;
inline constexpr int partial_total = 11;  // items 0..10
inline constexpr int performance_bonus = 12;
inline constexpr int ika_employer_earning = 13;  // the employer's ΙΚΑ among the earnings
inline constexpr int employer_supplement = 14;   // E1 + E2 + E3, ΤΣΜΕΔΕ's employer shares
inline constexpr int gross = 15;                 // items 11 + 12 + 13 + 14
inline constexpr int income_tax = 16;
inline constexpr int mtpy = 17;
inline constexpr int teach = 18;  // the employee part
inline constexpr int union_dues = 19;
inline constexpr int tsmede_pension = 20;  // W1 + W2
inline constexpr int tsmede_special = 21;  // W3
inline constexpr int oaed = 22;
inline constexpr int tsmede_lump_sum = 23;       // W6
inline constexpr int tsmede_health = 24;         // W7 + W8
inline constexpr int tsmede_supplementary = 25;  // W4 + W5
inline constexpr int overpayment = 26;
inline constexpr int strike = 27;
inline constexpr int postal_savings = 28;
inline constexpr int deposits_loans = 29;
inline constexpr int tpdy = 30;
inline constexpr int deductions_total = 31;  // items 16..30, no ΙΚΑ item
inline constexpr int net = 32;               // gross - deductions total
inline constexpr int ika_employer = 33;
inline constexpr int ika_employee = 34;
inline constexpr int ika_total = 35;       // items 33 + 34
inline constexpr int to_beneficiary = 36;  // the amount paid: net - ΙΚΑ total
inline constexpr int first_instalment = 37;
inline constexpr int second_instalment = 38;

inline constexpr int first_deduction = income_tax;
inline constexpr int last_deduction = tpdy;
}  // namespace subpay_item

/// Employer shares E0..E5; item::employer_supplement is their sum.
enum EmployerShare : int {
  kTeadyEmployer = 0,          // E0 ΤΕΑΔΥ
  kTeachEmployer = 1,          // E1 ΤΕΑΧ
  kPensionEmployer = 2,        // E2 pension fund, pension (in item 25)
  kSupplementaryEmployer = 3,  // E3 pension fund, supplementary insurance (in item 29)
  kHealthEmployer = 4,         // E4 pension fund, health (in item 28)
  kOtherEmployer = 5,          // E5 always 0 in permpay
};
inline constexpr int kEmployerShareCount = 6;

class ResultsVector {
 public:
  static constexpr int kMaxItems = kPermpayItemCount;

  /// All items zero. item_count is 45 (permpay) or 39 (subpay); any other value outside
  /// 1..45 throws RuntimeFault{201}.
  explicit ResultsVector(int item_count = kPermpayItemCount);

  int item_count() const { return count_; }

  /// Inline: the lists, the files and the register read every item of every employee.
  double& operator[](int item) {
    if (item < 0 || item >= count_) item_out_of_range(item, count_);
    return amounts_[static_cast<std::size_t>(item)];
  }
  double operator[](int item) const {
    if (item < 0 || item >= count_) item_out_of_range(item, count_);
    return amounts_[static_cast<std::size_t>(item)];
  }

  /// Sets every item to 0 (done before each employee is computed).
  void clear();

  friend bool operator==(const ResultsVector&, const ResultsVector&) = default;

 private:
  [[noreturn]] static void item_out_of_range(int item, int count);

  int count_;
  std::array<double, kMaxItems> amounts_{};
};

}  // namespace payroll
