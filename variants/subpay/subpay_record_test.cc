/*
 * Pins the byte layout of SubpayRecord with GoogleTest. Expected records are written out as raw
 * bytes at literal offsets, independently of the codec, and compared byte by byte with what the
 * setters produce. The other cases cover the new-record defaults, a read and write-back of a
 * filled record, and the refusal of bad sizes and texts.
 */
#include "variants/subpay/subpay_record.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/cp737.h"

namespace payroll {
namespace {

using Bytes = SubpayRecord::Bytes;

// Writes the values one after another from offset; the caller keeps them inside the 400 bytes, as
// the index is not checked.
void put(Bytes& b, std::size_t offset, std::initializer_list<std::uint8_t> values) {
  for (std::uint8_t v : values) b[offset++] = v;
}

// Reports the first differing byte instead of a bare mismatch, so a failure points to the field
// through its offset. got must be at least as long as want.
std::string first_difference(std::span<const std::uint8_t> got, const Bytes& want) {
  for (std::size_t i = 0; i < want.size(); ++i)
    if (got[i] != want[i]) {
      char text[64];
      std::snprintf(text, sizeof text, "offset %zu: got %02X, want %02X", i, got[i], want[i]);
      return text;
    }
  return "identical";
}

// Six-byte reals worked by hand: 100 = 1.5625 x 2^6, 12.5 = 1.5625 x 2^3, 37.5 = 1.171875 x 2^5.
constexpr std::initializer_list<std::uint8_t> k100 = {0x87, 0, 0, 0, 0, 0x48};
// The first byte is the exponent plus 129: 3 + 129 = 132 = 0x84. The last holds the fraction:
// 0.5625 x 128 = 72 = 0x48, the same as for 100.
constexpr std::initializer_list<std::uint8_t> k12_5 = {0x84, 0, 0, 0, 0, 0x48};
// Here 5 + 129 = 134 = 0x86 and 0.171875 x 128 = 22 = 0x16.
constexpr std::initializer_list<std::uint8_t> k37_5 = {0x86, 0, 0, 0, 0, 0x16};

TEST(SubpayRecordTest, RecordBuiltFieldByFieldIsTheExpectedBytes) {
  SubpayRecord r;
  r.set_list_order(3);
  r.set_register_no("987654321");
  // Two different bytes, so a swapped byte order would show.
  r.set_record_no(0x0201);
  r.set_appointment_date(Date{15, 9, 2024});
  r.set_release_date(Date{21, 6, 2025});
  r.set_tax_id("123456789");
  r.set_surname("ΡΟΔΗ"_cp);
  r.set_father_name("ΚΩΣΤΑΣ"_cp);
  r.set_branch("ΠΕ70"_cp);
  r.set_pay_grade(18);
  r.set_contribution_reduction(true);
  r.set_deduction_kind(2);
  r.set_family_allowance(100);
  r.set_hazard_allowance(12.5);
  r.set_teach_member(true);
  r.set_ika_insured(true);
  r.set_income_tax(12.5);
  r.set_pension_fund_amount(100);
  r.set_overpayment_recovery(12.5);
  r.set_special_cases("Δ"_cp);
  r.set_insurance_package(50106);
  r.set_special_education_allowance(100);
  r.set_phone("210");
  r.set_working_hours(37.5);
  r.set_iban("ABC");
  r.set_amka("12345678901");

  // Starts from zeros, so fields left unset, such as bank_account, and the reserved bytes must
  // also be zero in the record. A setter that strays outside its field is caught this way.
  Bytes want{};
  put(want, 0, {3, 0});
  // Texts start with their length, here 9, followed by the characters.
  put(want, 2, {9, '9', '8', '7', '6', '5', '4', '3', '2', '1'});
  put(want, 28, {0x01, 0x02});
  // A date is three words, day, month and year, low byte first.
  put(want, 30, {15, 0, 9, 0, 0xE8, 0x07});  // 2024 = 0x07E8
  put(want, 36, {21, 0, 6, 0, 0xE9, 0x07});
  put(want, 42, {9, '1', '2', '3', '4', '5', '6', '7', '8', '9'});
  put(want, 64, {4, 0x90, 0x8E, 0x83, 0x86});
  put(want, 100, {6, 0x89, 0x97, 0x91, 0x92, 0x80, 0x91});
  put(want, 111, {4, 0x8F, 0x84, '7', '0'});
  // Three adjacent one-byte fields: pay_grade 18, contribution_reduction 1, deduction_kind 2.
  put(want, 118, {18, 1, 2});
  put(want, 121, k100);
  put(want, 157, k12_5);
  // teach_member and ika_insured are set, unpaid_leave is not.
  put(want, 165, {1, 1, 0});
  put(want, 168, k12_5);
  put(want, 174, k100);
  put(want, 192, k12_5);
  put(want, 198, {1, 0x83});
  put(want, 201, {0xBA, 0xC3});  // 50106 = 0xC3BA
  put(want, 203, k100);
  put(want, 230, {3, '2', '1', '0'});
  put(want, 241, k37_5);
  put(want, 247, {3, 'A', 'B', 'C'});
  put(want, 284, {11, '1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '1'});
  EXPECT_EQ(first_difference(r.bytes(), want), "identical");
}

// Only the defaults are listed, so list_order and record_no are checked to be 0 as well.
TEST(SubpayRecordTest, NewRecordDefaultsForThePayrollYear) {
  Bytes want{};
  put(want, 30, {1, 0, 9, 0, 0xE8, 0x07});   // 1/9/2024
  put(want, 36, {21, 0, 6, 0, 0xE9, 0x07});  // 21/6/2025
  put(want, 111, {3, 0x8F, 0x84, '2'});      // "ΠΕ2"
  put(want, 118, {18});                      // pay_grade
  put(want, 166, {1});                       // ika_insured
  EXPECT_EQ(first_difference(SubpayRecord::new_record(2024).bytes(), want), "identical");

  // A school year starting in 2060 ends in 2061, not 1961.
  EXPECT_EQ(SubpayRecord::new_record(2060).release_date(), (Date{21, 6, 2061}));
}

TEST(SubpayRecordTest, ExistingRecordRewrittenFieldByFieldIsIdentical) {
  Bytes b;
  // Fills the record with varied bytes, cut to eight bits, so that lost reserved bytes or text
  // tails become visible; the reserved bytes at 163 and 164, for example, become 196 and 249.
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(i * 53 + 5);
  // The pattern is replaced where a value could not come back unchanged. Money setters round to
  // cents, and 12.5 is exact both in cents and in binary.
  for (std::size_t at : {121, 127, 133, 139, 145, 151, 157, 168, 174, 180, 186, 192, 203}) put(b, at, k12_5);
  put(b, 241, k37_5);
  // A flag is read as a bool, so only the bytes 0 and 1 can survive being written back.
  put(b, 119, {1});
  put(b, 165, {0, 1, 1});
  // A length of 1 fits every text, even the two-character special_cases. The pattern bytes after
  // that one character must survive the rewrite.
  for (const TextField& f : {SubpayRecord::kRegisterNo, SubpayRecord::kBankAccount, SubpayRecord::kTaxId,
                             SubpayRecord::kTaxOffice, SubpayRecord::kSurname, SubpayRecord::kFirstName,
                             SubpayRecord::kFatherName, SubpayRecord::kBranch, SubpayRecord::kSpecialCases,
                             SubpayRecord::kAddress, SubpayRecord::kPhone, SubpayRecord::kIban,
                             SubpayRecord::kIdCardNo, SubpayRecord::kAmka})
    b[f.offset] = 1;
  SubpayRecord r{b};
  r.set_list_order(r.list_order());
  r.set_register_no(r.register_no());
  r.set_bank_account(r.bank_account());
  r.set_record_no(r.record_no());
  r.set_appointment_date(r.appointment_date());
  r.set_release_date(r.release_date());
  r.set_tax_id(r.tax_id());
  r.set_tax_office(r.tax_office());
  r.set_surname(r.surname());
  r.set_first_name(r.first_name());
  r.set_father_name(r.father_name());
  r.set_branch(r.branch());
  r.set_pay_grade(r.pay_grade());
  r.set_contribution_reduction(r.contribution_reduction());
  r.set_deduction_kind(r.deduction_kind());
  r.set_family_allowance(r.family_allowance());
  r.set_personal_difference(r.personal_difference());
  r.set_postgraduate_allowance(r.postgraduate_allowance());
  r.set_position_allowance(r.position_allowance());
  r.set_executive_allowance(r.executive_allowance());
  r.set_remote_area_allowance(r.remote_area_allowance());
  r.set_hazard_allowance(r.hazard_allowance());
  r.set_teach_member(r.teach_member());
  r.set_ika_insured(r.ika_insured());
  r.set_unpaid_leave(r.unpaid_leave());
  r.set_income_tax(r.income_tax());
  r.set_pension_fund_amount(r.pension_fund_amount());
  r.set_postal_savings_loan(r.postal_savings_loan());
  r.set_deposits_loan(r.deposits_loan());
  r.set_overpayment_recovery(r.overpayment_recovery());
  r.set_special_cases(r.special_cases());
  r.set_insurance_package(r.insurance_package());
  r.set_special_education_allowance(r.special_education_allowance());
  r.set_address(r.address());
  r.set_phone(r.phone());
  r.set_working_hours(r.working_hours());
  r.set_iban(r.iban());
  r.set_id_card_no(r.id_card_no());
  r.set_amka(r.amka());
  EXPECT_EQ(first_difference(r.bytes(), b), "identical");
}

TEST(SubpayRecordTest, RefusesWrongSizeAndTooLongTexts) {
  // Any size other than 400 has to be refused; this one is too long.
  const std::vector<std::uint8_t> permpay_sized(514, 0);
  EXPECT_THROW(SubpayRecord{permpay_sized}, std::invalid_argument);
  SubpayRecord r;
  // Three letters are one too many for this field, and the ten digits below are one too many for
  // theirs.
  EXPECT_THROW(r.set_special_cases("κΤΔ"_cp), std::invalid_argument);  // text[2]
  EXPECT_THROW(r.set_register_no("1234567890"), std::invalid_argument);  // text[9]
  // A refused text must leave the record untouched, so it still equals an empty one.
  EXPECT_EQ(r, SubpayRecord{});
}

}  // namespace
}  // namespace payroll
