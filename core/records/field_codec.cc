#include "core/records/field_codec.h"

#include <algorithm>
#include <stdexcept>

#include "core/base/cp737.h"

namespace payroll {

// Every access is checked against the end of the record: a wrong offset in a layout table
// is a programming mistake and must not read or write past the buffer.
void field_outside_record(std::size_t size, std::size_t offset, std::size_t width) {
  throw std::out_of_range("field at offset " + std::to_string(offset) + " width " +
                          std::to_string(width) + " outside a record of " + std::to_string(size) +
                          " bytes");
}

std::string_view read_text_view(std::span<const std::uint8_t> bytes, const TextField& field) {
  check_field(bytes.size(), field.offset, field.capacity + 1);
  // A length byte above the capacity is damage, not a longer text: read the full field.
  const std::size_t length = std::min<std::size_t>(bytes[field.offset], field.capacity);
  const auto* first = bytes.data() + field.offset + 1;
  return {reinterpret_cast<const char*>(first), length};
}

std::string read_text(std::span<const std::uint8_t> bytes, const TextField& field) {
  return std::string(read_text_view(bytes, field));
}

void write_text(std::span<std::uint8_t> bytes, const TextField& field, std::string_view text) {
  check_field(bytes.size(), field.offset, field.capacity + 1);
  if (text.size() > field.capacity)
    throw std::invalid_argument(std::string(field.name) + ": text of " + std::to_string(text.size()) +
                                " characters does not fit in " + std::to_string(field.capacity));
  bytes[field.offset] = static_cast<std::uint8_t>(text.size());
  std::copy(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(field.offset + 1));
}

std::string record_text_from_utf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::size_t start = i;
    const long cp = detail::decode_utf8(utf8.data(), utf8.size(), i);
    if (cp < 0)
      throw std::invalid_argument("malformed UTF-8 at byte " + std::to_string(start) + " of \"" +
                                  std::string(utf8) + "\"");
    const auto b = cp737_from_unicode(static_cast<char32_t>(cp));
    if (!b)
      throw std::invalid_argument("\"" + std::string(utf8.substr(start, i - start)) +
                                  "\" is not a code-page-737 character (in \"" + std::string(utf8) + "\")");
    out += static_cast<char>(*b);
  }
  return out;
}

}  // namespace payroll
