// The register record of MHTR\<code>.mtr: record n belongs to record n of the employee
// file, read side by side (no key). 25 slots, each a mark byte and one amount per pay item:
//
//   register record = 25 slots, slot s (1..25) at (s - 1) x slot size
//   slot: offset 0       width 1  slot mark (0 = nothing posted)
//         offset 1 + 6i  width 6  real, amount of pay item i (i = 0 .. items - 1)
//
//   permpay 45 items: slot 271 bytes, record 6775 bytes
//   subpay  39 items: slot 235 bytes, record 5875 bytes
//
// A slot outside 1..25 throws std::out_of_range; bytes of the wrong size throw
// std::invalid_argument. Amounts are stored exactly as the results vector holds them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/records/results.h"

namespace payroll {

class RegisterRecord {
 public:
  static constexpr int kSlotCount = 25;
  /// "ΕΚΤΑΚΤΕΣ ΑΜΟΙΒ.": filled by hand only, and always counts as written.
  static constexpr int kAlwaysWrittenSlot = 20;

  static constexpr std::size_t slot_size(int item_count) { return 1 + 6 * static_cast<std::size_t>(item_count); }
  static constexpr std::size_t record_size(int item_count) { return kSlotCount * slot_size(item_count); }

  /// An empty register record (all zero bytes), as appended with every new employee record.
  explicit RegisterRecord(int item_count = kPermpayItemCount);
  /// The record as read from the file.
  RegisterRecord(int item_count, std::span<const std::uint8_t> bytes);

  int item_count() const { return item_count_; }
  std::span<const std::uint8_t> bytes() const { return bytes_; }

  std::uint8_t slot_mark(int slot) const;
  void set_slot_mark(int slot, std::uint8_t mark);

  /// Written when the mark is not 0; slot 20 always counts as written. Every reader of the
  /// register uses this one test.
  bool is_slot_written(int slot) const;

  double amount(int slot, int item) const;
  void set_amount(int slot, int item, double value);

  /// The slot's amounts as a results vector, and the reverse (the mark is not touched).
  ResultsVector slot_amounts(int slot) const;
  void set_slot_amounts(int slot, const ResultsVector& amounts);

  /// The slot's bytes, mark and amounts, and the reverse; bytes not of the slot's size
  /// throw std::invalid_argument.
  std::span<const std::uint8_t> slot_bytes(int slot) const;
  void set_slot_bytes(int slot, std::span<const std::uint8_t> bytes);

  friend bool operator==(const RegisterRecord&, const RegisterRecord&) = default;

 private:
  std::size_t slot_offset(int slot) const;
  std::size_t amount_offset(int slot, int item) const;

  int item_count_;
  std::vector<std::uint8_t> bytes_;
};

/// One slot's bytes, its mark and its amounts, encoded on the stack: a posting that
/// replaces a slot needs nothing else of the register record.
class RegisterSlot {
 public:
  RegisterSlot(std::uint8_t mark, const ResultsVector& amounts);
  std::span<const std::uint8_t> bytes() const { return std::span(bytes_).first(size_); }

 private:
  std::array<std::uint8_t, RegisterRecord::slot_size(ResultsVector::kMaxItems)> bytes_;
  std::size_t size_;
};

/// The bytes of a new register file holding `count` empty records (year end, new service).
std::vector<std::uint8_t> empty_register(int item_count, std::size_t count);

}  // namespace payroll
