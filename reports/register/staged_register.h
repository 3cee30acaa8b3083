// A run's register postings held back until the run is through: the postings read the
// register with what the run staged over it, and writes() hands the new slots to the
// data-file layer's commit, so that a run that stops posts nothing. Reading throws as the
// register file it wraps; a slot outside 1..25 throws std::out_of_range.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <utility>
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
  // A staged slot's new bytes, in its first slot_size_ bytes: one allocation per slot, the
  // map's node.
  using SlotBytes = std::array<std::uint8_t, RegisterRecord::slot_size(ResultsVector::kMaxItems)>;

  std::size_t slot_offset(int slot) const;
  std::span<const std::uint8_t> staged_bytes(const SlotBytes& slot) const {
    return std::span(slot).first(slot_size_);
  }

  RegisterFile& file_;
  int item_count_;
  std::size_t slot_size_;
  std::map<std::pair<std::size_t, int>, SlotBytes> staged_;  // record and slot: its new bytes
};

}  // namespace payroll
