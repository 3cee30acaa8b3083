/*
 * Keeps a whole register record as one flat byte buffer whose size follows from the item count,
 * and decodes or encodes amounts on demand. Slot and item numbers turn into positions through
 * slot_offset and amount_offset, which check the range before a byte is touched. A slot can also
 * be encoded alone and copied in as raw bytes, sharing the same amount encoder.
 */
#include "core/records/register_record.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/records/field_codec.h"

namespace payroll {

namespace {

// The amounts of a slot, each at 1 + 6i of the slot's bytes (the mark at 0 is not touched).
void encode_amounts(const ResultsVector& amounts, std::span<std::uint8_t> slot) {
  for (int i = 0; i < amounts.item_count(); ++i) write_real(slot, 1 + 6 * static_cast<std::size_t>(i), amounts[i]);
}

}  // namespace

// Passing the count through a ResultsVector makes a value outside 1..45 throw before the buffer is
// sized; item_count_ is declared first, so it is initialized first.
RegisterRecord::RegisterRecord(int item_count)
    : item_count_(ResultsVector(item_count).item_count()), bytes_(record_size(item_count), 0) {}

RegisterRecord::RegisterRecord(int item_count, std::span<const std::uint8_t> bytes) : RegisterRecord(item_count) {
  // The delegated constructor has already sized the buffer for item_count, so its size is the
  // expected one.
  if (bytes.size() != bytes_.size())
    throw std::invalid_argument("register record: " + std::to_string(bytes.size()) + " bytes, expected " +
                                std::to_string(bytes_.size()));
  bytes_.assign(bytes.begin(), bytes.end());
}

std::size_t RegisterRecord::slot_offset(int slot) const {
  if (slot < 1 || slot > kSlotCount) throw std::out_of_range("register slot " + std::to_string(slot) + " outside 1..25");
  return static_cast<std::size_t>(slot - 1) * slot_size(item_count_);
}

std::size_t RegisterRecord::amount_offset(int slot, int item) const {
  if (item < 0 || item >= item_count_)
    throw std::out_of_range("pay item " + std::to_string(item) + " outside 0.." + std::to_string(item_count_ - 1));
  // With 45 items, slot 3 starts at 2 x 271 = 542, and its item 14 lies at 542 + 1 + 84 = 627.
  return slot_offset(slot) + 1 + 6 * static_cast<std::size_t>(item);
}

std::uint8_t RegisterRecord::slot_mark(int slot) const { return read_byte(bytes_, slot_offset(slot)); }

void RegisterRecord::set_slot_mark(int slot, std::uint8_t mark) { write_byte(bytes_, slot_offset(slot), mark); }

bool RegisterRecord::is_slot_written(int slot) const {
  return slot_mark(slot) != 0 || slot == kAlwaysWrittenSlot;
}

double RegisterRecord::amount(int slot, int item) const { return read_real(bytes_, amount_offset(slot, item)); }

void RegisterRecord::set_amount(int slot, int item, double value) {
  write_real(bytes_, amount_offset(slot, item), value);
}

ResultsVector RegisterRecord::slot_amounts(int slot) const {
  ResultsVector amounts(item_count_);
  for (int i = 0; i < item_count_; ++i) amounts[i] = amount(slot, i);
  return amounts;
}

void RegisterRecord::set_slot_amounts(int slot, const ResultsVector& amounts) {
  // encode_amounts loops over the vector's own count, so 45 items would run past a 235-byte slot.
  if (amounts.item_count() != item_count_)
    throw std::invalid_argument("results of " + std::to_string(amounts.item_count()) + " items for a register of " +
                                std::to_string(item_count_));
  encode_amounts(amounts, std::span(bytes_).subspan(slot_offset(slot), slot_size(item_count_)));
}

// The span views this record's own buffer, so it must not outlive the record, and later writes to
// the slot show through it.
std::span<const std::uint8_t> RegisterRecord::slot_bytes(int slot) const {
  return std::span(bytes_).subspan(slot_offset(slot), slot_size(item_count_));
}

void RegisterRecord::set_slot_bytes(int slot, std::span<const std::uint8_t> bytes) {
  // Taken before the size check, so a bad slot throws out_of_range whatever the size; either throw
  // leaves the record unchanged.
  const std::size_t at = slot_offset(slot);
  if (bytes.size() != slot_size(item_count_))
    throw std::invalid_argument("register slot of " + std::to_string(bytes.size()) + " bytes, expected " +
                                std::to_string(slot_size(item_count_)));
  std::copy(bytes.begin(), bytes.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(at));
}

// The array has room for 45 items; with 39, only the first 235 bytes are set, and bytes() exposes
// just those.
RegisterSlot::RegisterSlot(std::uint8_t mark, const ResultsVector& amounts)
    : size_(RegisterRecord::slot_size(amounts.item_count())) {
  bytes_[0] = mark;
  encode_amounts(amounts, std::span(bytes_).first(size_));
}

std::vector<std::uint8_t> empty_register(int item_count, std::size_t count) {
  // The temporary record supplies the size and rejects a bad item count even when count is 0.
  return std::vector<std::uint8_t>(count * RegisterRecord(item_count).bytes().size(), 0);
}

}  // namespace payroll
