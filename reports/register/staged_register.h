// A run's register postings held back until the run is through: the postings read the
// register with what the run staged over it, and writes() hands the new slots to the
// data-file layer's commit, so that a run that stops posts nothing. Reading throws as the
// register file it wraps; a slot outside 1..25 throws std::out_of_range.
#pragma once

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <string_view>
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

  /// The staged slots in record and slot order, as places of the register file.
  std::vector<JournalEntry> writes() const;

 private:
  std::size_t slot_offset(int slot) const;
  std::string_view staged_bytes(std::size_t at) const;

  RegisterFile& file_;
  int item_count_;
  std::size_t slot_size_;
  // Record and slot: where the slot's new bytes start in slots_, which holds the staged
  // slots one after the other (a slot staged again is overwritten in its place).
  std::map<std::pair<std::size_t, int>, std::size_t> staged_;
  std::string slots_;
};

}  // namespace payroll
