/*
 * Holds a services record as its raw 166 bytes and reads or writes texts in place, so bytes no
 * setter touches stay as they were read.
 */
#include "core/records/services_record.h"

#include <algorithm>
#include <stdexcept>

#include "core/base/text.h"

namespace payroll {

ServicesRecord::ServicesRecord(std::span<const std::uint8_t> bytes) {
  if (bytes.size() != kSize)
    throw std::invalid_argument("services record: " + std::to_string(bytes.size()) +
                                " bytes, expected 166");
  std::copy(bytes.begin(), bytes.end(), bytes_.begin());
}

std::string ServicesRecord::text(TextField f) const {
  // A stored length of 200 in the 25-character title reads as 25, keeping the copy inside the
  // field.
  std::size_t length = std::min<std::size_t>(bytes_[f.offset], f.capacity);
  const auto* first = bytes_.data() + f.offset + 1;
  return std::string(first, first + length);
}

std::string ServicesRecord::service_code() const {
  return trim_right(file_name().substr(0, kServiceCodeLength));
}

void ServicesRecord::set_text(TextField f, std::string_view t) {
  if (t.size() > f.capacity)
    throw std::invalid_argument(std::string("services record: ") + f.name + " holds at most " +
                                std::to_string(f.capacity) + " characters");
  // Only the length and the new characters change; a shorter text leaves the old tail behind it.
  bytes_[f.offset] = static_cast<std::uint8_t>(t.size());
  std::copy(t.begin(), t.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(f.offset) + 1);
}

}  // namespace payroll
