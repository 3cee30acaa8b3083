// A run's register postings held back until the run is through: the postings read the
// register with what the run staged over it, and writes() hands the new slots to the
// data-file layer's commit, so that a run that stops posts nothing. Reading throws as the
// register file it wraps; a slot outside 1..25 throws std::out_of_range.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "reports/register/register_posting.h"
#include "store/posting_journal.h"

namespace payroll {

class StagedRegisterFile final : public RegisterFile {
 public:
  /// `item_count` 45 (permpay) or 39 (subpay) gives the slot and record sizes.
  StagedRegisterFile(RegisterFile& file, int item_count) : file_(file), item_count_(item_count) {}

  RegisterRecord read(std::size_t n) override;
  void check_record(std::size_t n) override { file_.check_record(n); }
  void write(std::size_t n, const RegisterRecord& record) override;
  void write_slot(std::size_t n, const RegisterRecord& record, int slot) override;

  /// The staged slots in record and slot order, as places of the register file.
  std::vector<JournalEntry> writes() const;

 private:
  std::size_t slot_offset(int slot) const;

  RegisterFile& file_;
  int item_count_;
  std::map<std::pair<std::size_t, int>, std::string> staged_;  // record and slot: its new bytes
};

}  // namespace payroll
