// The services-list record of "sxoleia.dat" (166 bytes, the same in both programs): one
// paying unit with its title, the heading fields of its lists, its bank identifiers and the
// file name that gives the service code. Texts are length-prefixed code-page-737 text.
//
//   offset  width  field              capacity
//   0       26     title              text[25]
//   26      10     eap_code           text[9]
//   36      16     city               text[15]
//   52      16     public_fund        text[15]
//   68      36     clearing_officer   text[35]
//   104     11     file_name          text[10]
//   115     21     debit_account      text[20]
//   136     8      customer_code      text[7]
//   144     5      contract_number    text[4]
//   149     17     reserved, zero in new records (kept as read)
//
// A length byte above the capacity reads as the capacity; the bytes after the length are
// undefined and survive a read-modify-write untouched. Setting a text longer than its
// capacity throws std::invalid_argument naming the field.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace payroll {

class ServicesRecord {
 public:
  static constexpr std::size_t kSize = 166;
  /// The service code is made of the first 8 characters of `file_name`.
  static constexpr std::size_t kServiceCodeLength = 8;

  /// A new record: all 166 bytes zero (every text empty).
  ServicesRecord() = default;
  /// The record as stored; `bytes` must hold exactly kSize bytes (else invalid_argument).
  explicit ServicesRecord(std::span<const std::uint8_t> bytes);

  std::span<const std::uint8_t, kSize> bytes() const { return bytes_; }

  std::string title() const { return text(kTitle); }
  std::string eap_code() const { return text(kEapCode); }
  std::string city() const { return text(kCity); }
  std::string public_fund() const { return text(kPublicFund); }
  std::string clearing_officer() const { return text(kClearingOfficer); }
  std::string file_name() const { return text(kFileName); }
  std::string debit_account() const { return text(kDebitAccount); }
  std::string customer_code() const { return text(kCustomerCode); }
  std::string contract_number() const { return text(kContractNumber); }

  void set_title(std::string_view t) { set_text(kTitle, t); }
  void set_eap_code(std::string_view t) { set_text(kEapCode, t); }
  void set_city(std::string_view t) { set_text(kCity, t); }
  void set_public_fund(std::string_view t) { set_text(kPublicFund, t); }
  void set_clearing_officer(std::string_view t) { set_text(kClearingOfficer, t); }
  void set_file_name(std::string_view t) { set_text(kFileName, t); }
  void set_debit_account(std::string_view t) { set_text(kDebitAccount, t); }
  void set_customer_code(std::string_view t) { set_text(kCustomerCode, t); }
  void set_contract_number(std::string_view t) { set_text(kContractNumber, t); }

  /// `file_name` cut to 8 characters, trailing blanks removed: the name of the service's
  /// employee and register files, its lists and electronic files, and what `--service`
  /// matches. The services card pads the file name with blanks ("DIM1VOL   "), and DOS
  /// drops them from a name, so the office's files are DIM1VOL.EAP and MHTR\DIM1VOL.MTR.
  std::string service_code() const;

  /// A text field: its offset and capacity in characters (the field takes capacity + 1 bytes).
  struct TextField {
    std::size_t offset;
    std::size_t capacity;
    const char* name;
  };
  static constexpr TextField kTitle{0, 25, "title"};
  static constexpr TextField kEapCode{26, 9, "eap_code"};
  static constexpr TextField kCity{36, 15, "city"};
  static constexpr TextField kPublicFund{52, 15, "public_fund"};
  static constexpr TextField kClearingOfficer{68, 35, "clearing_officer"};
  static constexpr TextField kFileName{104, 10, "file_name"};
  static constexpr TextField kDebitAccount{115, 20, "debit_account"};
  static constexpr TextField kCustomerCode{136, 7, "customer_code"};
  static constexpr TextField kContractNumber{144, 4, "contract_number"};
  /// Every text field, in record order.
  static constexpr std::array<TextField, 9> kTextFields{
      kTitle, kEapCode, kCity, kPublicFund, kClearingOfficer, kFileName, kDebitAccount,
      kCustomerCode, kContractNumber};

  std::string text(TextField f) const;
  void set_text(TextField f, std::string_view t);

  friend bool operator==(const ServicesRecord&, const ServicesRecord&) = default;

 private:
  std::array<std::uint8_t, kSize> bytes_{};
};

}  // namespace payroll
