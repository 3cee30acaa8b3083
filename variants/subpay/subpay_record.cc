#include "variants/subpay/subpay_record.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/base/cp737.h"

namespace payroll {

SubpayRecord::SubpayRecord(std::span<const std::uint8_t> bytes) {
  if (bytes.size() != kSize)
    throw std::invalid_argument("subpay record: " + std::to_string(bytes.size()) + " bytes, expected 400");
  std::copy(bytes.begin(), bytes.end(), bytes_.begin());
}

SubpayRecord SubpayRecord::new_record(int pay_year) {
  SubpayRecord r;
  r.set_branch("ΠΕ2"_cp);
  r.set_pay_grade(18);
  r.set_deduction_kind(0);
  r.set_ika_insured(true);
  r.set_appointment_date(Date{1, 9, static_cast<std::int16_t>(pay_year)});
  // The school year ends on 21 June of the next year. Built as a four-digit year: going
  // through a two-digit text would turn 2061 into 1961.
  r.set_release_date(Date{21, 6, static_cast<std::int16_t>(pay_year + 1)});
  return r;
}

}  // namespace payroll
