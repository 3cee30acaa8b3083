// Little-endian field codec shared by the fixed-layout records of the office's files
// (employee records of both programs, register records). A field is read or written at
// its byte offset inside the record's bytes; nothing is ever cast from a struct.
//
// Field types:
//   word     2 bytes, unsigned 16-bit little-endian
//   byte     1 byte, unsigned; a flag is a byte, 0 = no, 1 = yes (any non-zero reads yes)
//   real     6 bytes, the 6-byte real (core/base/real6.h)
//   date     6 bytes, day, month, year as signed 16-bit little-endian; all zero = not set
//   text[N]  N + 1 bytes: a length byte, then N bytes of code-page-737 characters
//
// Text rule: a length byte above the capacity reads as the capacity (the text is then the
// whole N bytes); bytes after the length are ignored when read and left untouched when a
// shorter text is written, so an unchanged record writes back identical. Writing a text
// longer than the capacity throws std::invalid_argument naming the field.
// A field outside the record's bytes throws std::out_of_range (a layout mistake).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/base/date.h"
#include "core/base/numtext.h"
#include "core/base/real6.h"

namespace payroll {

/// Where a text[N] field lies: its offset, its capacity N and its name for messages.
struct TextField {
  std::size_t offset;
  std::size_t capacity;
  std::string_view name;
};

/// Throws the std::out_of_range of a field outside a record of `size` bytes.
[[noreturn]] void field_outside_record(std::size_t size, std::size_t offset, std::size_t width);

// The fixed-width fields are read and written inline: a record's accessors name constant
// offsets into a record of constant size, so the compiler settles the bounds check once,
// at compile time, instead of at every field of every employee.
inline void check_field(std::size_t size, std::size_t offset, std::size_t width) {
  if (offset > size || width > size - offset) field_outside_record(size, offset, width);
}

inline std::uint8_t read_byte(std::span<const std::uint8_t> bytes, std::size_t offset) {
  check_field(bytes.size(), offset, 1);
  return bytes[offset];
}

inline void write_byte(std::span<std::uint8_t> bytes, std::size_t offset, std::uint8_t value) {
  check_field(bytes.size(), offset, 1);
  bytes[offset] = value;
}

inline std::uint16_t read_word(std::span<const std::uint8_t> bytes, std::size_t offset) {
  check_field(bytes.size(), offset, 2);
  return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

inline void write_word(std::span<std::uint8_t> bytes, std::size_t offset, std::uint16_t value) {
  check_field(bytes.size(), offset, 2);
  bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

/// A flag reads yes for any non-zero byte and is written as 0 or 1.
inline bool read_flag(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return read_byte(bytes, offset) != 0;
}
inline void write_flag(std::span<std::uint8_t> bytes, std::size_t offset, bool value) {
  write_byte(bytes, offset, value ? 1 : 0);
}

inline double read_real(std::span<const std::uint8_t> bytes, std::size_t offset) {
  check_field(bytes.size(), offset, 6);
  return decode_real6(bytes.subspan(offset).first<6>());
}
/// Stores the value as it is given (hours, rates, results already rounded).
inline void write_real(std::span<std::uint8_t> bytes, std::size_t offset, double value) {
  check_field(bytes.size(), offset, 6);
  const Real6Bytes encoded = encode_real6(value);
  std::copy(encoded.begin(), encoded.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}
/// Stores a money amount rounded to cents (round_cents), as every stored amount is.
inline void write_money(std::span<std::uint8_t> bytes, std::size_t offset, double amount) {
  write_real(bytes, offset, round_cents(amount));
}

inline Date read_date(std::span<const std::uint8_t> bytes, std::size_t offset) {
  check_field(bytes.size(), offset, 6);
  auto part = [&](std::size_t k) { return static_cast<std::int16_t>(read_word(bytes, offset + k)); };
  return Date{part(0), part(2), part(4)};
}
inline void write_date(std::span<std::uint8_t> bytes, std::size_t offset, Date value) {
  check_field(bytes.size(), offset, 6);
  write_word(bytes, offset, static_cast<std::uint16_t>(value.day));
  write_word(bytes, offset + 2, static_cast<std::uint16_t>(value.month));
  write_word(bytes, offset + 4, static_cast<std::uint16_t>(value.year));
}

/// The text of a text[N] field (code-page-737 bytes), length byte clamped to the capacity.
std::string read_text(std::span<const std::uint8_t> bytes, const TextField& field);
/// read_text() as a view of the record's own bytes, for the lines that copy it in place.
std::string_view read_text_view(std::span<const std::uint8_t> bytes, const TextField& field);
/// Writes the length byte and the characters only; throws std::invalid_argument when the
/// text is longer than the field's capacity.
void write_text(std::span<std::uint8_t> bytes, const TextField& field, std::string_view text);

/// Code-page-737 text of UTF-8 coming from outside (demo data, imports): throws
/// std::invalid_argument naming the first character the code page lacks, or malformed UTF-8.
std::string record_text_from_utf8(std::string_view utf8);

}  // namespace payroll
