// The 400-byte employee record of subpay (substitute staff), kept in <code>.eap like the
// permpay record and with the same rules: the record is its bytes, reserved bytes and the
// bytes after a text's length survive a read-modify-write, text setters throw
// std::invalid_argument when the text does not fit, money setters round to cents.
//
//   offset  width  type      field
//   0       2      word      list_order          0 marks a deleted record
//   2       10     text[9]   register_no
//   12      16     text[15]  bank_account
//   28      2      word      record_no
//   30      6      date      appointment_date    default 1/9 of the payroll year
//   36      6      date      release_date        default 21/6 of the next year
//   42      10     text[9]   tax_id
//   52      12     text[11]  tax_office
//   64      21     text[20]  surname
//   85      15     text[14]  first_name
//   100     11     text[10]  father_name
//   111     7      text[6]   branch              default "ΠΕ2"
//   118     1      byte      pay_grade           default 18
//   119     1      flag      contribution_reduction
//   120     1      byte      deduction_kind      default 0
//   121     6      real      family_allowance          (pay item 1)
//   127     6      real      personal_difference       (pay item 3)
//   133     6      real      postgraduate_allowance    (pay item 2)
//   139     6      real      position_allowance        (pay item 7)
//   145     6      real      executive_allowance       (pay item 8)
//   151     6      real      remote_area_allowance     (pay item 5)
//   157     6      real      hazard_allowance          (pay item 6)
//   163     2      -         reserved, 0
//   165     1      flag      teach_member
//   166     1      flag      ika_insured         1 in a new record
//   167     1      flag      unpaid_leave
//   168     6      real      income_tax
//   174     6      real      pension_fund_amount       (pay item 20)
//   180     6      real      postal_savings_loan
//   186     6      real      deposits_loan
//   192     6      real      overpayment_recovery
//   198     3      text[2]   special_cases
//   201     2      word      insurance_package   ΙΚΑ package code
//   203     6      real      special_education_allowance (pay item 9)
//   209     21     text[20]  address
//   230     11     text[10]  phone
//   241     6      real      working_hours       hours, not money: stored as given
//   247     26     text[25]  iban                without the country code "GR"
//   273     11     text[10]  id_card_no
//   284     12     text[11]  amka
//   296     104    -         reserved, 0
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

class SubpayRecord {
 public:
  static constexpr std::size_t kSize = 400;
  using Bytes = std::array<std::uint8_t, kSize>;

  /// 400 zero bytes (not yet a new record: see new_record()).
  SubpayRecord() = default;
  /// The record as read from the file; throws std::invalid_argument unless 400 bytes.
  explicit SubpayRecord(std::span<const std::uint8_t> bytes);

  /// A new record's defaults for the payroll year: branch "ΠΕ2", pay_grade 18,
  /// deduction_kind 0, ika_insured 1, appointment 1/9/pay_year, release 21/6/pay_year + 1.
  /// list_order and record_no are left 0 for the caller to number (record_file.h).
  static SubpayRecord new_record(int pay_year);

  std::span<const std::uint8_t> bytes() const { return bytes_; }

  std::uint16_t list_order() const { return read_word(bytes_, 0); }
  void set_list_order(std::uint16_t v) { write_word(bytes_, 0, v); }
  bool is_deleted() const { return list_order() == 0; }

  std::string register_no() const { return read_text(bytes_, kRegisterNo); }
  void set_register_no(std::string_view v) { write_text(bytes_, kRegisterNo, v); }
  std::string bank_account() const { return read_text(bytes_, kBankAccount); }
  void set_bank_account(std::string_view v) { write_text(bytes_, kBankAccount, v); }

  std::uint16_t record_no() const { return read_word(bytes_, 28); }
  void set_record_no(std::uint16_t v) { write_word(bytes_, 28, v); }

  Date appointment_date() const { return read_date(bytes_, 30); }
  void set_appointment_date(Date v) { write_date(bytes_, 30, v); }
  Date release_date() const { return read_date(bytes_, 36); }
  void set_release_date(Date v) { write_date(bytes_, 36, v); }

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
  /// The branch and the marker letters as views of the record's bytes, for the computation.
  std::string_view branch_view() const { return read_text_view(bytes_, kBranch); }
  std::string_view special_cases_view() const { return read_text_view(bytes_, kSpecialCases); }
  void set_branch(std::string_view v) { write_text(bytes_, kBranch, v); }

  std::uint8_t pay_grade() const { return read_byte(bytes_, 118); }
  void set_pay_grade(std::uint8_t v) { write_byte(bytes_, 118, v); }
  bool contribution_reduction() const { return read_flag(bytes_, 119); }
  void set_contribution_reduction(bool v) { write_flag(bytes_, 119, v); }
  std::uint8_t deduction_kind() const { return read_byte(bytes_, 120); }
  void set_deduction_kind(std::uint8_t v) { write_byte(bytes_, 120, v); }

  double family_allowance() const { return read_real(bytes_, 121); }
  void set_family_allowance(double v) { write_money(bytes_, 121, v); }
  double personal_difference() const { return read_real(bytes_, 127); }
  void set_personal_difference(double v) { write_money(bytes_, 127, v); }
  double postgraduate_allowance() const { return read_real(bytes_, 133); }
  void set_postgraduate_allowance(double v) { write_money(bytes_, 133, v); }
  double position_allowance() const { return read_real(bytes_, 139); }
  void set_position_allowance(double v) { write_money(bytes_, 139, v); }
  double executive_allowance() const { return read_real(bytes_, 145); }
  void set_executive_allowance(double v) { write_money(bytes_, 145, v); }
  double remote_area_allowance() const { return read_real(bytes_, 151); }
  void set_remote_area_allowance(double v) { write_money(bytes_, 151, v); }
  double hazard_allowance() const { return read_real(bytes_, 157); }
  void set_hazard_allowance(double v) { write_money(bytes_, 157, v); }

  bool teach_member() const { return read_flag(bytes_, 165); }
  void set_teach_member(bool v) { write_flag(bytes_, 165, v); }
  bool ika_insured() const { return read_flag(bytes_, 166); }
  void set_ika_insured(bool v) { write_flag(bytes_, 166, v); }
  bool unpaid_leave() const { return read_flag(bytes_, 167); }
  void set_unpaid_leave(bool v) { write_flag(bytes_, 167, v); }

  double income_tax() const { return read_real(bytes_, 168); }
  void set_income_tax(double v) { write_money(bytes_, 168, v); }
  double pension_fund_amount() const { return read_real(bytes_, 174); }
  void set_pension_fund_amount(double v) { write_money(bytes_, 174, v); }
  double postal_savings_loan() const { return read_real(bytes_, 180); }
  void set_postal_savings_loan(double v) { write_money(bytes_, 180, v); }
  double deposits_loan() const { return read_real(bytes_, 186); }
  void set_deposits_loan(double v) { write_money(bytes_, 186, v); }
  double overpayment_recovery() const { return read_real(bytes_, 192); }
  void set_overpayment_recovery(double v) { write_money(bytes_, 192, v); }

  std::string special_cases() const { return read_text(bytes_, kSpecialCases); }
  void set_special_cases(std::string_view v) { write_text(bytes_, kSpecialCases, v); }

  std::uint16_t insurance_package() const { return read_word(bytes_, 201); }
  void set_insurance_package(std::uint16_t v) { write_word(bytes_, 201, v); }

  double special_education_allowance() const { return read_real(bytes_, 203); }
  void set_special_education_allowance(double v) { write_money(bytes_, 203, v); }

  std::string address() const { return read_text(bytes_, kAddress); }
  void set_address(std::string_view v) { write_text(bytes_, kAddress, v); }
  std::string phone() const { return read_text(bytes_, kPhone); }
  void set_phone(std::string_view v) { write_text(bytes_, kPhone, v); }

  double working_hours() const { return read_real(bytes_, 241); }
  void set_working_hours(double v) { write_real(bytes_, 241, v); }

  std::string iban() const { return read_text(bytes_, kIban); }
  void set_iban(std::string_view v) { write_text(bytes_, kIban, v); }
  std::string id_card_no() const { return read_text(bytes_, kIdCardNo); }
  void set_id_card_no(std::string_view v) { write_text(bytes_, kIdCardNo, v); }
  std::string amka() const { return read_text(bytes_, kAmka); }
  void set_amka(std::string_view v) { write_text(bytes_, kAmka, v); }

  friend bool operator==(const SubpayRecord&, const SubpayRecord&) = default;

  static constexpr TextField kRegisterNo{2, 9, "register_no"};
  static constexpr TextField kBankAccount{12, 15, "bank_account"};
  static constexpr TextField kTaxId{42, 9, "tax_id"};
  static constexpr TextField kTaxOffice{52, 11, "tax_office"};
  static constexpr TextField kSurname{64, 20, "surname"};
  static constexpr TextField kFirstName{85, 14, "first_name"};
  static constexpr TextField kFatherName{100, 10, "father_name"};
  static constexpr TextField kBranch{111, 6, "branch"};
  static constexpr TextField kSpecialCases{198, 2, "special_cases"};
  static constexpr TextField kAddress{209, 20, "address"};
  static constexpr TextField kPhone{230, 10, "phone"};
  static constexpr TextField kIban{247, 25, "iban"};
  static constexpr TextField kIdCardNo{273, 10, "id_card_no"};
  static constexpr TextField kAmka{284, 11, "amka"};

 private:
  Bytes bytes_{};
};

}  // namespace payroll
