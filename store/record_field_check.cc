/*
 * Checks the raw bytes of one employee record against a table of where its texts, reals and dates
 * lie. Each program has its own table, built at the first call and reused for later records. The
 * check goes through the three kinds in turn and collects a message for each bad field, so one bad
 * field does not hide the others.
 */
#include "store/record_field_check.h"

#include <cmath>
#include <string_view>

#include "core/base/cp737.h"
#include "core/records/employee_record.h"
#include "core/records/field_codec.h"
#include "variants/subpay/subpay_record.h"

namespace payroll {

namespace {

constexpr double kWidestAmount = 999999999.99;  // the widest amount column of every list
constexpr std::uint8_t kBadExponent = 255;

struct Layout {
  std::vector<TextField> texts;
  std::vector<std::size_t> reals;
  std::vector<std::size_t> dates;
};

// permpay's loans: 8 slots of 23 bytes at 178 (real amount, date end, text[10] loan code).
Layout permpay_layout() {
  using R = EmployeeRecord;
  Layout l{{R::kRegisterNo, R::kBankAccount, R::kTaxId, R::kTaxOffice, R::kSurname,
            R::kFirstName, R::kFatherName, R::kBranch, R::kSpecialCases, R::kAddress, R::kPhone,
            R::kIban, R::kIdCardNo, R::kAmka},
           {105, 111, 117, 123, 129, 135, 141, 148, 154, 160, 166, 368, 455, 461},
           {}};
  // Slot 1 starts at 178 + 23 = 201, with its date at 207 and its loan code at 213, whose length
  // byte and 10 characters end the slot.
  for (std::size_t slot = 0; slot < static_cast<std::size_t>(kLoanSlotCount); ++slot) {
    const std::size_t at = 178 + 23 * slot;
    l.reals.push_back(at);
    l.dates.push_back(at + 6);
    l.texts.push_back({at + 12, 10, "loan_code"});
  }
  return l;
}

Layout subpay_layout() {
  using R = SubpayRecord;
  return {{R::kRegisterNo, R::kBankAccount, R::kTaxId, R::kTaxOffice, R::kSurname, R::kFirstName,
           R::kFatherName, R::kBranch, R::kSpecialCases, R::kAddress, R::kPhone, R::kIban,
           R::kIdCardNo, R::kAmka},
          {121, 127, 133, 139, 145, 151, 157, 168, 174, 180, 186, 192, 203, 241},
          {30, 36}};
}

const Layout& layout(Program program) {
  static const Layout permpay = permpay_layout();
  static const Layout subpay = subpay_layout();
  return program == Program::permpay ? permpay : subpay;
}

}  // namespace

// The record must be a whole one of `program`: fields are read at fixed offsets with no test of
// the span's size.
std::vector<std::string> record_field_problems(std::span<const std::uint8_t> record,
                                               Program program) {
  std::vector<std::string> problems;
  const Layout& l = layout(program);
  for (const TextField& f : l.texts) {
    const std::uint8_t length = read_byte(record, f.offset);
    if (length > f.capacity) {
      problems.push_back(std::string(f.name) + std::string(": ΜΗΚΟΣ "_cp) + std::to_string(length) +
                         std::string(" ΜΕ ΧΩΡΟ "_cp) + std::to_string(f.capacity));
      // With a length above the capacity, the loop below would run on into the next field's bytes.
      continue;
    }
    // Byte 0 of a text is its length, so the characters are at 1 to length. The break keeps it to
    // one message a field.
    for (std::size_t i = 1; i <= length; ++i)
      if (record[f.offset + i] < 0x20) {
        problems.push_back(std::string(f.name) + std::string(": ΧΑΡΑΚΤΗΡΑΣ ΕΛΕΓΧΟΥ ΣΤΟ ΚΕΙΜΕΝΟ"_cp));
        break;
      }
  }
  for (std::size_t at : l.reals) {
    // The exponent is tested first, so read_real is never called on a real marked 255.
    if (record[at] == kBadExponent || std::fabs(read_real(record, at)) > kWidestAmount)
      problems.push_back(std::string("ΑΚΥΡΟΣ ΑΡΙΘΜΟΣ ΣΤΗ ΘΕΣΗ "_cp) + std::to_string(at));
  }
  for (std::size_t at : l.dates) {
    const Date d = read_date(record, at);
    // Month 0 passes only when the whole date is unset: 5/0/2024 is reported. Day and year are not
    // checked.
    if (d != Date{} && (d.month < 1 || d.month > 12))
      problems.push_back(std::string("ΑΚΥΡΗ ΗΜΕΡΟΜΗΝΙΑ ΣΤΗ ΘΕΣΗ "_cp) + std::to_string(at) +
                         std::string(" (ΜΗΝΑΣ "_cp) + std::to_string(d.month) + ")");
  }
  return problems;
}

}  // namespace payroll
