// The criteria of the statements of employees ("Καταστάσεις") and of the loan-expiry list:
// each has its menu text, the title printed under the statement heading, the column heading
// of its values and a test on the employee payroll record as it stands. Nothing fails.
//
// Choices made where the rules leave room:
// * The titles of criteria 1, 2 and 3 are followed by the value typed ("του κλαδου ΠΕ70"),
//   so that the printout says which branch, grade or deduction kind it lists.
// * Criterion 32 (the social-security number) is titled "με πρόβλημα στο ΑΜΚΑ".
// * A single text value (branch, tax number, social-security number) goes into value 2,
//   the widest, so that all of it shows; a value longer than its width is written in full.
// * Criterion 2 compares the grade byte with the number typed taken as a byte, so a typed
//   -1 finds the grades stored as 255.
// * subpay's 20 criteria take the titles of permpay's criteria of the same meaning; "12μηνη
//   μείωση εισφορ." is titled "με 12μηνη μείωση εισφορών". Substitute staff pay no ΜΤΠΥ (the
//   record keeps no membership), so "Χωρίς Μετοχικό Ταμείο" takes every one of them. Their
//   special cases are taken when the two-letter field is not blank.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/base/program.h"
#include "core/records/employee_record.h"
#include "variants/subpay/subpay_record.h"

namespace payroll {

/// What the clerk types after choosing a criterion.
enum class CriterionAsks { nothing, name, branch, pay_grade, deduction_kind };

struct Criterion {
  std::string_view menu_text;  // as offered in the list, padded to 21 characters
  std::string_view title;      // printed under the heading ("" for criterion 0)
  std::string_view heading;    // of the value columns: "ΚΛΑΔΟΣ", "ΕΥΡΩ", ... or ""
  CriterionAsks asks = CriterionAsks::nothing;
};

/// The 33 criteria of permpay; 15 to 22 are the loan criteria.
std::span<const Criterion> permpay_criteria();
/// The 20 criteria of subpay (no loan criteria).
std::span<const Criterion> subpay_criteria();
/// The criteria of the program whose records are `Record`.
template <class Record>
std::span<const Criterion> criteria_of();

inline constexpr int kFirstLoanCriterion = 15;
inline constexpr int kLastLoanCriterion = 22;

/// The loan slot a loan criterion (15..22) reads.
LoanSlot criterion_loan_slot(int criterion);

/// The three value columns of a taken employee: value 1 (9 characters, right-aligned),
/// value 2 (13) and value 3 (7); `amount` is set for the criteria that yield one.
struct CriterionValues {
  std::string value1, value2, value3;
  std::optional<double> amount;
};

/// The values of the employee when criterion `criterion` (0..32) takes him, nothing when it
/// does not. `typed` is what the clerk typed for the criteria that ask (in capitals). The
/// deleted-record rule is the caller's.
std::optional<CriterionValues> apply_criterion(int criterion, std::string_view typed,
                                               const EmployeeRecord& r);
/// The same for subpay's criteria 0..19.
std::optional<CriterionValues> apply_criterion(int criterion, std::string_view typed,
                                               const SubpayRecord& r);

/// The title of criterion `criterion` of the table as printed, the value typed added for
/// criteria 1 to 3.
std::string criterion_title(std::span<const Criterion> criteria, int criterion,
                            std::string_view typed);

}  // namespace payroll
