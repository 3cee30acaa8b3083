/*
 * Converts between the bytes of the services list and a vector of fixed-size records, and looks
 * entries up by position or code. Callers count from 1 and the vector from 0, with checked()
 * translating.
 */
#include "store/services_table.h"

#include "core/base/text.h"

#include <stdexcept>

namespace payroll {

void ServicesTable::load(std::string_view file_bytes) {
  records_.clear();
  const std::size_t size = ServicesRecord::kSize;
  // With 166-byte records, 167 bytes give one: the next would need bytes 166 to 331.
  for (std::size_t at = 0; at + size <= file_bytes.size(); at += size) {
    auto first = reinterpret_cast<const std::uint8_t*>(file_bytes.data() + at);
    records_.emplace_back(std::span<const std::uint8_t>(first, size));
  }
}

std::string ServicesTable::file_bytes() const {
  std::string out;
  out.reserve(records_.size() * ServicesRecord::kSize);
  for (const ServicesRecord& r : records_) out.append(r.bytes().begin(), r.bytes().end());
  return out;
}

void ServicesTable::remove(int index) {
  records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(checked(index)));
}

std::string ServicesTable::title_or_empty(int index) const {
  return index >= 1 && index <= count() ? at(index).title() : std::string();
}

std::size_t ServicesTable::checked(int index) {
  // Tested before the subtraction, since -1 as a std::size_t would be a huge offset.
  if (index < 1) throw std::out_of_range("services list entry " + std::to_string(index));
  return static_cast<std::size_t>(index - 1);
}

int ServicesTable::find_code(std::string_view code) const {
  const std::string wanted = upper_text(trim_right(code));
  // The lowest index wins when two entries share a code.
  for (int i = 1; i <= count(); ++i)
    if (upper_text(at(i).service_code()) == wanted) return i;
  return 0;
}

}  // namespace payroll
