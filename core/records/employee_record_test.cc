/*
 * Pins the byte layout of EmployeeRecord from both directions. One test writes through the setters
 * and compares the whole buffer with bytes laid out by hand; another starts from hand-made bytes
 * and reads through the getters. The rest cover writing a dirty record back unchanged, the
 * defaults of a new record, and refused input. Byte comparisons go through first_difference, so a
 * failure prints the offset that moved.
 */
#include "core/records/employee_record.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/cp737.h"

namespace payroll {
namespace {

using Bytes = EmployeeRecord::Bytes;

// Writes the values one after another from offset on. Nothing is checked here, so the caller keeps
// them inside the record.
void put(Bytes& b, std::size_t offset, std::initializer_list<std::uint8_t> values) {
  for (std::uint8_t v : values) b[offset++] = v;
}

// The first differing offset, so a failure names the field that moved.
std::string first_difference(std::span<const std::uint8_t> got, const Bytes& want) {
  for (std::size_t i = 0; i < want.size(); ++i)
    if (got[i] != want[i]) {
      char text[64];
      std::snprintf(text, sizeof text, "offset %zu: got %02X, want %02X", i, got[i], want[i]);
      return text;
    }
  return "identical";
}

// Six-byte reals worked by hand (exponent byte, mantissa little-endian, sign in bit 7 of the
// last byte): 100 = 1.5625 x 2^6, 12.5 = 1.5625 x 2^3, 5 = 1.25 x 2^2, -2.5 = -1.25 x 2^1.
constexpr std::initializer_list<std::uint8_t> k100 = {0x87, 0, 0, 0, 0, 0x48};
// The exponent byte is 129 plus the power: 129 + 3 = 0x84. The last byte holds the fraction times
// 128: 0.5625 x 128 = 72 = 0x48, as for 100.
constexpr std::initializer_list<std::uint8_t> k12_5 = {0x84, 0, 0, 0, 0, 0x48};
constexpr std::initializer_list<std::uint8_t> k5 = {0x83, 0, 0, 0, 0, 0x20};
constexpr std::initializer_list<std::uint8_t> kMinus2_5 = {0x82, 0, 0, 0, 0, 0xA0};

TEST(EmployeeRecordTest, RecordBuiltFieldByFieldIsTheExpectedBytes) {
  EmployeeRecord r;
  r.set_list_order(0x0102);
  r.set_register_no("123456");
  r.set_bank_account("ΤΡ-1"_cp);
  r.set_record_no(7);
  r.set_tax_id("045678901");
  r.set_tax_office("Α ΒΟΛΟΥ"_cp);
  r.set_surname("ΠΑΠΑΣ"_cp);
  r.set_first_name("ΓΙΑΝΝΗΣ"_cp);
  r.set_father_name("ΝΙΚ"_cp);
  r.set_branch("ΠΕ70"_cp);
  r.set_pay_grade(255);  // a typed -1
  r.set_family_allowance(100);
  r.set_personal_difference(12.5);
  r.set_remote_area_allowance(-2.5);
  r.set_income_tax(5);
  r.set_pension_fund_amount(100);
  r.set_mtpy_member(true);
  r.set_teady_buyback(true);
  r.set_unpaid_leave(true);
  r.set_deduction_kind(15);
  r.set_loan(LoanSlot::overpayment_recovery, Loan{12.5, Date{30, 6, 2025}, std::string("Α1"_cp)});
  r.set_loan(LoanSlot::oddy, Loan{5, Date{}, "Z9"});
  r.set_special_cases("κΤ"_cp);
  r.set_special_education_allowance(5);
  r.set_address("ΟΔΟΣ 1"_cp);
  r.set_phone("2421012345");
  r.set_iban("0110123000000012345678901");
  r.set_id_card_no("ΑΒ123456"_cp);
  r.set_amka("01017012345");
  r.set_alimony(100);
  r.set_garnishment(-2.5);

  // Starts as zeros, so every byte not put below is expected to be zero: gaps between fields and
  // the unused end of each text included.
  Bytes want{};
  put(want, 0, {0x02, 0x01});
  put(want, 2, {6, '1', '2', '3', '4', '5', '6'});
  // Each Greek letter is one byte after _cp, so the length is 4 characters, not the UTF-8 size of
  // 6.
  put(want, 9, {4, 0x92, 0x90, '-', '1'});
  put(want, 25, {7, 0});
  put(want, 27, {9, '0', '4', '5', '6', '7', '8', '9', '0', '1'});
  put(want, 37, {7, 0x80, ' ', 0x81, 0x8E, 0x8A, 0x8E, 0x93});
  put(want, 49, {5, 0x8F, 0x80, 0x8F, 0x80, 0x91});
  put(want, 70, {7, 0x82, 0x88, 0x80, 0x8C, 0x8C, 0x86, 0x91});
  put(want, 85, {3, 0x8C, 0x88, 0x89});
  put(want, 96, {4, 0x8F, 0x84, '7', '0'});
  put(want, 103, {255});
  put(want, 105, k100);
  put(want, 111, k12_5);
  put(want, 141, kMinus2_5);
  put(want, 148, k5);
  put(want, 166, k100);
  // The flags sit at 172 to 176 and deduction_kind at 177. The two zeros are teach_member and
  // teady_member, which were not set.
  put(want, 172, {1, 0, 0, 1, 1, 15});
  // A loan slot takes 23 bytes: amount at +0, date at +6, code length at +12 and up to 10
  // characters after it.
  put(want, 178, k12_5);                           // loan slot 1, amount
  put(want, 184, {30, 0, 6, 0, 0xE9, 0x07});       // end date 30/6/2025
  put(want, 190, {2, 0x80, '1'});                  // loan code
  // The unset date of this loan needs no put, because it is stored as six zero bytes.
  put(want, 339, k5);                              // loan slot 8 at 178 + 7 x 23
  put(want, 351, {2, 'Z', '9'});
  put(want, 362, {2, 0xA1, 0x92});
  put(want, 368, k5);
  put(want, 374, {6, 0x8E, 0x83, 0x8E, 0x91, ' ', '1'});
  put(want, 395, {10, '2', '4', '2', '1', '0', '1', '2', '3', '4', '5'});
  put(want, 406, {25, '0', '1', '1', '0', '1', '2', '3', '0', '0', '0', '0', '0', '0', '0', '1', '2', '3', '4', '5',
                  '6', '7', '8', '9', '0', '1'});
  put(want, 432, {8, 0x80, 0x81, '1', '2', '3', '4', '5', '6'});
  put(want, 443, {11, '0', '1', '0', '1', '7', '0', '1', '2', '3', '4', '5'});
  put(want, 455, k100);
  put(want, 461, kMinus2_5);

  EXPECT_EQ(first_difference(r.bytes(), want), "identical");
}

// Reads fields without any setter involved, so a mistake shared by a setter and its getter cannot
// cancel itself out.
TEST(EmployeeRecordTest, FieldsReadBackFromHandMadeBytes) {
  Bytes b{};
  put(b, 0, {0x39, 0x30});  // 12345
  put(b, 25, {0xFF, 0xFF});
  put(b, 49, {3, 0x80, 0x81, 0x82});
  put(b, 103, {19});
  put(b, 117, k12_5);
  put(b, 174, {1});
  put(b, 177, {16});
  // Slot 6 starts at 178 + 5 x 23 = 293, and its date follows six bytes later at 299.
  put(b, 293, k100);  // loan slot 6 (ΤΕΑΔΥ)
  put(b, 299, {1, 0, 2, 0, 0xD0, 0x07});
  const EmployeeRecord r(b);
  EXPECT_EQ(r.list_order(), 12345);
  EXPECT_EQ(r.record_no(), 65535);
  EXPECT_EQ(r.surname(), "ΑΒΓ"_cp);
  EXPECT_EQ(r.pay_grade(), 19);
  EXPECT_EQ(r.postgraduate_allowance(), 12.5);
  EXPECT_TRUE(r.teady_member());
  EXPECT_FALSE(r.mtpy_member());
  EXPECT_EQ(r.deduction_kind(), 16);  // stored as it is; the form refuses it
  EXPECT_EQ(r.loan(LoanSlot::teady), (Loan{100, Date{1, 2, 2000}, ""}));
  const auto loans = r.loans();
  EXPECT_EQ(loans[5].amount, 100);
  // The remaining slots are all zero bytes and must read as a default Loan, with nothing spilling
  // over from slot 6.
  for (int k : {0, 1, 2, 3, 4, 6, 7}) EXPECT_EQ(loans[static_cast<std::size_t>(k)], Loan{}) << "slot " << k + 1;
}

// A record as an old file may hold it: garbage after every text's length and in the
// reserved bytes, a length byte past its capacity. Setting every field to what it reads
// must give back the very same bytes.
TEST(EmployeeRecordTest, ExistingRecordRewrittenFieldByFieldIsIdentical) {
  Bytes b;
  // 37 is odd, so any 256 consecutive offsets get 256 different values and a byte moved to a
  // neighbouring place shows up.
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(i * 37 + 11);
  // Arbitrary bytes in a money field need not survive rounding to cents, so the reals get 12.5,
  // which does.
  for (std::size_t at : {105, 111, 117, 123, 129, 135, 141, 148, 154, 160, 166, 368, 455, 461}) put(b, at, k12_5);
  // Visits the 8 slots at 178, 201 and so on up to 339. The dates keep their patterned bytes, so
  // nonsense days and months must also come back bit for bit.
  for (std::size_t at = 178; at < 362; at += 23) {
    put(b, at, k5);
    put(b, at + 12, {3});
  }
  // Flags must be 0 or 1 here: any other non-zero byte reads as yes and is written back as 1. The
  // pattern would have left 231 at offset 172.
  put(b, 172, {1, 0, 1, 0, 1});
  // Short texts followed by undefined bytes, e.g. a 2-character surname and 18 more bytes.
  for (const TextField& f : {EmployeeRecord::kRegisterNo, EmployeeRecord::kBankAccount, EmployeeRecord::kTaxId,
                             EmployeeRecord::kTaxOffice, EmployeeRecord::kSurname, EmployeeRecord::kFirstName,
                             EmployeeRecord::kFatherName, EmployeeRecord::kBranch, EmployeeRecord::kSpecialCases,
                             EmployeeRecord::kAddress, EmployeeRecord::kPhone, EmployeeRecord::kIdCardNo,
                             EmployeeRecord::kAmka})
    b[f.offset] = 2;
  put(b, 406, {40});  // iban length byte above 25: reads as the 25 bytes
  const EmployeeRecord original(b);
  EXPECT_EQ(original.iban().size(), 25u);

  EmployeeRecord r = original;
  r.set_list_order(r.list_order());
  r.set_register_no(r.register_no());
  r.set_bank_account(r.bank_account());
  r.set_record_no(r.record_no());
  r.set_tax_id(r.tax_id());
  r.set_tax_office(r.tax_office());
  r.set_surname(r.surname());
  r.set_first_name(r.first_name());
  r.set_father_name(r.father_name());
  r.set_branch(r.branch());
  r.set_pay_grade(r.pay_grade());
  r.set_family_allowance(r.family_allowance());
  r.set_personal_difference(r.personal_difference());
  r.set_postgraduate_allowance(r.postgraduate_allowance());
  r.set_position_allowance(r.position_allowance());
  r.set_innovation_allowance(r.innovation_allowance());
  r.set_executive_allowance(r.executive_allowance());
  r.set_remote_area_allowance(r.remote_area_allowance());
  r.set_income_tax(r.income_tax());
  r.set_mtpy_new_entrant(r.mtpy_new_entrant());
  r.set_teady_new_entrant(r.teady_new_entrant());
  r.set_pension_fund_amount(r.pension_fund_amount());
  r.set_mtpy_member(r.mtpy_member());
  r.set_teach_member(r.teach_member());
  r.set_teady_member(r.teady_member());
  r.set_teady_buyback(r.teady_buyback());
  r.set_unpaid_leave(r.unpaid_leave());
  r.set_deduction_kind(r.deduction_kind());
  for (int k = 1; k <= kLoanSlotCount; ++k) r.set_loan(static_cast<LoanSlot>(k), r.loan(static_cast<LoanSlot>(k)));
  r.set_special_cases(r.special_cases());
  r.set_special_education_allowance(r.special_education_allowance());
  r.set_address(r.address());
  r.set_phone(r.phone());
  r.set_id_card_no(r.id_card_no());
  r.set_amka(r.amka());
  r.set_alimony(r.alimony());
  r.set_garnishment(r.garnishment());
  // r has not been given its iban back yet, so byte 406 still holds 40 and matches b.
  EXPECT_EQ(first_difference(r.bytes(), b), "identical");

  // The damaged iban is the one field that changes when written back: its length byte
  // becomes the 25 characters it reads as.
  r.set_iban(r.iban());
  EXPECT_EQ(r.bytes()[406], 25);
}

TEST(EmployeeRecordTest, NewRecordDefaults) {
  Bytes want{};
  put(want, 96, {3, 0x8F, 0x84, '2'});  // "ΠΕ2"
  put(want, 172, {1});                  // mtpy_member
  put(want, 174, {1});                  // teady_member
  EXPECT_EQ(first_difference(EmployeeRecord::new_record().bytes(), want), "identical");
}

TEST(EmployeeRecordTest, RefusesWrongSizeTooLongTextsAndUnknownLoanSlots) {
  const std::vector<std::uint8_t> short_record(513, 0);
  EXPECT_THROW(EmployeeRecord{short_record}, std::invalid_argument);

  EmployeeRecord r = EmployeeRecord::new_record();
  const EmployeeRecord before = r;
  EXPECT_THROW(r.set_iban("01101230000000123456789012"), std::invalid_argument);  // 26 characters
  EXPECT_THROW(r.set_surname("ΑΑΑΑΑΑΑΑΑΑΑΑΑΑΑΑΑΑΑΑΑ"_cp), std::invalid_argument);
  // Only the code is at fault: 11 characters against a capacity of 23 - 6 - 6 - 1 = 10. The amount
  // 12.5 is acceptable, so the comparison with before would show it if it were stored ahead of the
  // refusal.
  EXPECT_THROW(r.set_loan(LoanSlot::mtpy, Loan{12.5, Date{}, "12345678901"}), std::invalid_argument);
  EXPECT_EQ(r, before);  // a refused loan leaves its slot alone
  // Slots run from 1 to 8, so 9 and 0 are the nearest values outside; an unchecked 0 would address
  // the bytes in front of slot 1.
  EXPECT_THROW(r.loan(static_cast<LoanSlot>(9)), std::out_of_range);
  EXPECT_THROW(r.loan(static_cast<LoanSlot>(0)), std::out_of_range);
}

}  // namespace
}  // namespace payroll
