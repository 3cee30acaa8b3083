// The 514-byte employee payroll record of permpay (one per employee in <code>.eap, no
// header). The record is its bytes: accessors read and write the fields at their offsets,
// so reserved bytes and the undefined bytes after a text's length survive a read-modify-
// write untouched. Text setters throw std::invalid_argument when the text does not fit;
// money setters round to cents. Layout (little-endian; codec rules in field_codec.h):
//
//   offset  width  type      field
//   0       2      word      list_order        0 marks a deleted record ("ΔΙΑΓΡΑΜΜΕΝΟΣ")
//   2       7      text[6]   register_no
//   9       16     text[15]  bank_account
//   25      2      word      record_no         1-based position at creation; 0 moved in
//   27      10     text[9]   tax_id
//   37      12     text[11]  tax_office
//   49      21     text[20]  surname
//   70      15     text[14]  first_name
//   85      11     text[10]  father_name
//   96      7      text[6]   branch            default "ΠΕ2"
//   103     1      byte      pay_grade         a typed -1 is stored as 255
//   104     1      -         reserved, 0
//   105     6      real      family_allowance          (pay item 1)
//   111     6      real      personal_difference       (pay item 3)
//   117     6      real      postgraduate_allowance    (pay item 2)
//   123     6      real      position_allowance        (pay item 7)
//   129     6      real      innovation_allowance      (pay item 6)
//   135     6      real      executive_allowance       (pay item 8)
//   141     6      real      remote_area_allowance     (pay item 5)
//   147     1      -         reserved, 0
//   148     6      real      income_tax
//   154     6      real      mtpy_new_entrant          (pay item 18)
//   160     6      real      teady_new_entrant         (pay item 20)
//   166     6      real      pension_fund_amount       (pay item 25; 5.00 = reduced rates)
//   172     1      flag      mtpy_member       default 1
//   173     1      flag      teach_member
//   174     1      flag      teady_member      default 1
//   175     1      flag      teady_buyback
//   176     1      flag      unpaid_leave
//   177     1      byte      deduction_kind    0..15
//   178     184    8 x loan  loans             slot k (1..8) at 178 + 23 (k - 1)
//   362     6      text[5]   special_cases
//   368     6      real      special_education_allowance (pay item 9)
//   374     21     text[20]  address
//   395     11     text[10]  phone
//   406     26     text[25]  iban              without the country code "GR"
//   432     11     text[10]  id_card_no
//   443     12     text[11]  amka
//   455     6      real      alimony                   (pay item 24)
//   461     6      real      garnishment               (pay item 24)
//   467     47     -         reserved, 0
//
// Loan slot (23 bytes): 0 real amount, 6 date end_date, 12 text[10] loan_code.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/base/date.h"
#include "core/records/field_codec.h"

namespace payroll {

/// One loan slot: the monthly instalment, the date of the last one (informative only: a
/// loan is withheld while its amount is not zero) and the lender's reference.
struct Loan {
  double amount = 0;
  Date end_date;
  std::string loan_code;
  friend bool operator==(const Loan&, const Loan&) = default;
};

/// The eight loan slots in record order (slot numbers 1..8).
enum class LoanSlot : int {
  overpayment_recovery = 1,  // "Αχρεωστήτως Καταβλ."    -> pay item 39
  postal_consumer = 2,       // "Καταναλωτικό Ταχ.Ταμ."  -> pay item 30
  insurance_0832 = 3,        // "Διαδ. Ασφάλιση 0832"    -> pay item 31
  postal_savings = 4,        // "Ταχ.Ταμιευτήριο"        -> pay item 32
  deposits = 5,              // "Παρακαταθηκών"          -> pay item 33
  teady = 6,                 // "Δάνειο ΤΕΑΔΥ"           -> pay item 34
  mtpy = 7,                  // "Δάνειο Μετ.Ταμ."        -> pay item 35
  oddy = 8,                  // "ΟΔΔΥ"                   -> pay item 37
};

inline constexpr int kLoanSlotCount = 8;

/// The pay item that the instalment of loan slot k feeds, index k - 1.
inline constexpr std::array<int, kLoanSlotCount> kLoanPayItem = {39, 30, 31, 32, 33, 34, 35, 37};

class EmployeeRecord {
 public:
  static constexpr std::size_t kSize = 514;
  using Bytes = std::array<std::uint8_t, kSize>;

  /// 514 zero bytes (not yet a new record: see new_record()).
  EmployeeRecord() = default;
  /// The record as read from the file; throws std::invalid_argument unless 514 bytes.
  explicit EmployeeRecord(std::span<const std::uint8_t> bytes);

  /// A new record's defaults: all zero but mtpy_member = 1, teady_member = 1 and branch
  /// "ΠΕ2". list_order and record_no are left 0 for the caller to number (record_numbers.h).
  static EmployeeRecord new_record();

  std::span<const std::uint8_t> bytes() const { return bytes_; }

  std::uint16_t list_order() const { return read_word(bytes_, 0); }
  void set_list_order(std::uint16_t v) { write_word(bytes_, 0, v); }
  bool is_deleted() const { return list_order() == 0; }

  std::string register_no() const { return read_text(bytes_, kRegisterNo); }
  void set_register_no(std::string_view v) { write_text(bytes_, kRegisterNo, v); }
  std::string bank_account() const { return read_text(bytes_, kBankAccount); }
  void set_bank_account(std::string_view v) { write_text(bytes_, kBankAccount, v); }

  std::uint16_t record_no() const { return read_word(bytes_, 25); }
  void set_record_no(std::uint16_t v) { write_word(bytes_, 25, v); }

  std::string tax_id() const { return read_text(bytes_, kTaxId); }
  void set_tax_id(std::string_view v) { write_text(bytes_, kTaxId, v); }
  std::string tax_office() const { return read_text(bytes_, kTaxOffice); }
  void set_tax_office(std::string_view v) { write_text(bytes_, kTaxOffice, v); }
  std::string surname() const { return read_text(bytes_, kSurname); }
  void set_surname(std::string_view v) { write_text(bytes_, kSurname, v); }
  std::string first_name() const { return read_text(bytes_, kFirstName); }
  void set_first_name(std::string_view v) { write_text(bytes_, kFirstName, v); }
  std::string father_name() const { return read_text(bytes_, kFatherName); }
  void set_father_name(std::string_view v) { write_text(bytes_, kFatherName, v); }
  std::string branch() const { return read_text(bytes_, kBranch); }
  void set_branch(std::string_view v) { write_text(bytes_, kBranch, v); }

  /// The texts the list lines copy, as views of the record's bytes (valid while it lives).
  std::string_view register_no_view() const { return read_text_view(bytes_, kRegisterNo); }
  std::string_view bank_account_view() const { return read_text_view(bytes_, kBankAccount); }
  std::string_view surname_view() const { return read_text_view(bytes_, kSurname); }
  std::string_view first_name_view() const { return read_text_view(bytes_, kFirstName); }
  std::string_view branch_view() const { return read_text_view(bytes_, kBranch); }
  /// The marker letters as a view, for the computation's tests of one letter.
  std::string_view special_cases_view() const { return read_text_view(bytes_, kSpecialCases); }

  std::uint8_t pay_grade() const { return read_byte(bytes_, 103); }
  void set_pay_grade(std::uint8_t v) { write_byte(bytes_, 103, v); }

  double family_allowance() const { return read_real(bytes_, 105); }
  void set_family_allowance(double v) { write_money(bytes_, 105, v); }
  double personal_difference() const { return read_real(bytes_, 111); }
  void set_personal_difference(double v) { write_money(bytes_, 111, v); }
  double postgraduate_allowance() const { return read_real(bytes_, 117); }
  void set_postgraduate_allowance(double v) { write_money(bytes_, 117, v); }
  double position_allowance() const { return read_real(bytes_, 123); }
  void set_position_allowance(double v) { write_money(bytes_, 123, v); }
  double innovation_allowance() const { return read_real(bytes_, 129); }
  void set_innovation_allowance(double v) { write_money(bytes_, 129, v); }
  double executive_allowance() const { return read_real(bytes_, 135); }
  void set_executive_allowance(double v) { write_money(bytes_, 135, v); }
  double remote_area_allowance() const { return read_real(bytes_, 141); }
  void set_remote_area_allowance(double v) { write_money(bytes_, 141, v); }

  double income_tax() const { return read_real(bytes_, 148); }
  void set_income_tax(double v) { write_money(bytes_, 148, v); }
  double mtpy_new_entrant() const { return read_real(bytes_, 154); }
  void set_mtpy_new_entrant(double v) { write_money(bytes_, 154, v); }
  double teady_new_entrant() const { return read_real(bytes_, 160); }
  void set_teady_new_entrant(double v) { write_money(bytes_, 160, v); }
  double pension_fund_amount() const { return read_real(bytes_, 166); }
  void set_pension_fund_amount(double v) { write_money(bytes_, 166, v); }

  bool mtpy_member() const { return read_flag(bytes_, 172); }
  void set_mtpy_member(bool v) { write_flag(bytes_, 172, v); }
  bool teach_member() const { return read_flag(bytes_, 173); }
  void set_teach_member(bool v) { write_flag(bytes_, 173, v); }
  bool teady_member() const { return read_flag(bytes_, 174); }
  void set_teady_member(bool v) { write_flag(bytes_, 174, v); }
  bool teady_buyback() const { return read_flag(bytes_, 175); }
  void set_teady_buyback(bool v) { write_flag(bytes_, 175, v); }
  bool unpaid_leave() const { return read_flag(bytes_, 176); }
  void set_unpaid_leave(bool v) { write_flag(bytes_, 176, v); }

  std::uint8_t deduction_kind() const { return read_byte(bytes_, 177); }
  void set_deduction_kind(std::uint8_t v) { write_byte(bytes_, 177, v); }

  /// Loan slot 1..8 in record order; a slot outside 1..8 throws std::out_of_range.
  Loan loan(LoanSlot slot) const;
  void set_loan(LoanSlot slot, const Loan& loan);
  /// All eight slots in record order.
  std::array<Loan, kLoanSlotCount> loans() const;

  std::string special_cases() const { return read_text(bytes_, kSpecialCases); }
  void set_special_cases(std::string_view v) { write_text(bytes_, kSpecialCases, v); }

  double special_education_allowance() const { return read_real(bytes_, 368); }
  void set_special_education_allowance(double v) { write_money(bytes_, 368, v); }

  std::string address() const { return read_text(bytes_, kAddress); }
  void set_address(std::string_view v) { write_text(bytes_, kAddress, v); }
  std::string phone() const { return read_text(bytes_, kPhone); }
  void set_phone(std::string_view v) { write_text(bytes_, kPhone, v); }
  std::string iban() const { return read_text(bytes_, kIban); }
  void set_iban(std::string_view v) { write_text(bytes_, kIban, v); }
  std::string id_card_no() const { return read_text(bytes_, kIdCardNo); }
  void set_id_card_no(std::string_view v) { write_text(bytes_, kIdCardNo, v); }
  std::string amka() const { return read_text(bytes_, kAmka); }
  void set_amka(std::string_view v) { write_text(bytes_, kAmka, v); }

  double alimony() const { return read_real(bytes_, 455); }
  void set_alimony(double v) { write_money(bytes_, 455, v); }
  double garnishment() const { return read_real(bytes_, 461); }
  void set_garnishment(double v) { write_money(bytes_, 461, v); }

  friend bool operator==(const EmployeeRecord&, const EmployeeRecord&) = default;

  static constexpr TextField kRegisterNo{2, 6, "register_no"};
  static constexpr TextField kBankAccount{9, 15, "bank_account"};
  static constexpr TextField kTaxId{27, 9, "tax_id"};
  static constexpr TextField kTaxOffice{37, 11, "tax_office"};
  static constexpr TextField kSurname{49, 20, "surname"};
  static constexpr TextField kFirstName{70, 14, "first_name"};
  static constexpr TextField kFatherName{85, 10, "father_name"};
  static constexpr TextField kBranch{96, 6, "branch"};
  static constexpr TextField kSpecialCases{362, 5, "special_cases"};
  static constexpr TextField kAddress{374, 20, "address"};
  static constexpr TextField kPhone{395, 10, "phone"};
  static constexpr TextField kIban{406, 25, "iban"};
  static constexpr TextField kIdCardNo{432, 10, "id_card_no"};
  static constexpr TextField kAmka{443, 11, "amka"};

 private:
  Bytes bytes_{};
};

}  // namespace payroll
