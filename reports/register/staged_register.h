// A run's register postings held back until the run is through: the postings read the
// register with what the run staged over it, and writes() hands the new slots to the
// data-file layer's commit, so that a run that stops posts nothing. Reading throws as the
// register file it wraps; a slot outside 1..25 throws std::out_of_range.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "reports/register/register_posting.h"
#include "store/posting_journal.h"

namespace payroll {

class StagedRegisterFile final : public RegisterFile {
 public:
  /// `item_count` 45 (permpay) or 39 (subpay) gives the slot and record sizes.
  StagedRegisterFile(RegisterFile& file, int item_count)
      : file_(file), item_count_(item_count), slot_size_(RegisterRecord::slot_size(item_count)) {}

  RegisterRecord read(std::size_t n) override;
  void check_record(std::size_t n) override { file_.check_record(n); }
  void write(std::size_t n, const RegisterRecord& record) override;
  /// Bytes not of the slot's size throw std::invalid_argument.
  void write_slot_bytes(std::size_t n, int slot, std::span<const std::uint8_t> bytes) override;

  /// Hands over the staged slots in record and slot order, as places of the register file,
  /// and keeps none of them: the run's commit writes them, and the staging's memory is free
  /// before the commit journals the old bytes of those places.
  std::vector<JournalEntry> writes();

 private:
  // A staged slot: its place (record and slot, see place()) and its new bytes, in the first
  // slot_size_ bytes.
  struct StagedSlot {
    std::uint64_t place;
    std::array<std::uint8_t, RegisterRecord::slot_size(ResultsVector::kMaxItems)> bytes;
  };

  /// Record n's slot as one number that orders places as the file does: record, then slot
  /// (1..25, in the five low bits).
  static std::uint64_t place(std::size_t n, int slot) {
    return (static_cast<std::uint64_t>(n) << 5) | static_cast<std::uint64_t>(slot);
  }
  std::size_t slot_offset(int slot) const;
  std::span<const std::uint8_t> staged_bytes(const StagedSlot& slot) const {
    return std::span(slot.bytes).first(slot_size_);
  }

  RegisterFile& file_;
  int item_count_;
  std::size_t slot_size_;
  // The slots in the order first staged (a deque grows without moving them), and where each
  // place is among them: a run posting its employees in list order, which may jump anywhere
  // in the file, stages each in constant time; writes() puts them in file order once.
  std::deque<StagedSlot> staged_;
  std::unordered_map<std::uint64_t, std::size_t> index_;
};

}  // namespace payroll
