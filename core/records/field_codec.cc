#include "core/records/field_codec.h"

#include <algorithm>
#include <stdexcept>

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/base/real6.h"

namespace payroll {

namespace {

// Every access is checked against the end of the record: a wrong offset in a layout table
// is a programming mistake and must not read or write past the buffer.
void check_bounds(std::size_t size, std::size_t offset, std::size_t width) {
  if (offset > size || width > size - offset)
    throw std::out_of_range("field at offset " + std::to_string(offset) + " width " +
                            std::to_string(width) + " outside a record of " + std::to_string(size) +
                            " bytes");
}

}  // namespace

std::uint8_t read_byte(std::span<const std::uint8_t> bytes, std::size_t offset) {
  check_bounds(bytes.size(), offset, 1);
  return bytes[offset];
}

void write_byte(std::span<std::uint8_t> bytes, std::size_t offset, std::uint8_t value) {
  check_bounds(bytes.size(), offset, 1);
  bytes[offset] = value;
}

std::uint16_t read_word(std::span<const std::uint8_t> bytes, std::size_t offset) {
  check_bounds(bytes.size(), offset, 2);
  return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

void write_word(std::span<std::uint8_t> bytes, std::size_t offset, std::uint16_t value) {
  check_bounds(bytes.size(), offset, 2);
  bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

bool read_flag(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return read_byte(bytes, offset) != 0;
}

void write_flag(std::span<std::uint8_t> bytes, std::size_t offset, bool value) {
  write_byte(bytes, offset, value ? 1 : 0);
}

double read_real(std::span<const std::uint8_t> bytes, std::size_t offset) {
  check_bounds(bytes.size(), offset, 6);
  return decode_real6(bytes.subspan(offset).first<6>());
}

void write_real(std::span<std::uint8_t> bytes, std::size_t offset, double value) {
  check_bounds(bytes.size(), offset, 6);
  const Real6Bytes encoded = encode_real6(value);
  std::copy(encoded.begin(), encoded.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

void write_money(std::span<std::uint8_t> bytes, std::size_t offset, double amount) {
  write_real(bytes, offset, round_cents(amount));
}

Date read_date(std::span<const std::uint8_t> bytes, std::size_t offset) {
  check_bounds(bytes.size(), offset, 6);
  auto part = [&](std::size_t k) { return static_cast<std::int16_t>(read_word(bytes, offset + k)); };
  return Date{part(0), part(2), part(4)};
}

void write_date(std::span<std::uint8_t> bytes, std::size_t offset, Date value) {
  check_bounds(bytes.size(), offset, 6);
  write_word(bytes, offset, static_cast<std::uint16_t>(value.day));
  write_word(bytes, offset + 2, static_cast<std::uint16_t>(value.month));
  write_word(bytes, offset + 4, static_cast<std::uint16_t>(value.year));
}

std::string read_text(std::span<const std::uint8_t> bytes, const TextField& field) {
  check_bounds(bytes.size(), field.offset, field.capacity + 1);
  // A length byte above the capacity is damage, not a longer text: read the full field.
  const std::size_t length = std::min<std::size_t>(bytes[field.offset], field.capacity);
  const auto* first = bytes.data() + field.offset + 1;
  return std::string(reinterpret_cast<const char*>(first), length);
}

void write_text(std::span<std::uint8_t> bytes, const TextField& field, std::string_view text) {
  check_bounds(bytes.size(), field.offset, field.capacity + 1);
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
