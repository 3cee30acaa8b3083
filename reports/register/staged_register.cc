/*
 * Keeps register changes in memory, slot by slot, until writes() hands them over as journal
 * entries. Meanwhile read lays the staged slots over the stored record, so a caller sees its own
 * changes. staged_ holds the bytes and index_ maps a place, record and slot packed in one number,
 * to a position in staged_; the two must change together.
 */
#include "reports/register/staged_register.h"

#include <algorithm>
#include <stdexcept>

namespace payroll {

// Slots count from 1, so slot 3 starts two slot sizes into the record. The range check also guards
// write_slot_bytes.
std::size_t StagedRegisterFile::slot_offset(int slot) const {
  if (slot < 1 || slot > RegisterRecord::kSlotCount) throw std::out_of_range("register slot");
  return static_cast<std::size_t>(slot - 1) * slot_size_;
}

RegisterRecord StagedRegisterFile::read(std::size_t n) {
  const RegisterRecord stored = file_.read(n);
  std::vector<std::uint8_t> bytes;
  for (int slot = 1; slot <= RegisterRecord::kSlotCount && !index_.empty(); ++slot) {
    const auto it = index_.find(place(n, slot));
    if (it == index_.end()) continue;
    // The stored record is copied only at the first staged slot found, so empty bytes after the
    // loop mean that nothing is staged for it.
    if (bytes.empty()) bytes.assign(stored.bytes().begin(), stored.bytes().end());
    const auto staged = staged_bytes(staged_[it->second]);
    std::copy(staged.begin(), staged.end(), bytes.begin() + static_cast<std::ptrdiff_t>(slot_offset(slot)));
  }
  if (bytes.empty()) return stored;
  return RegisterRecord(item_count_, bytes);
}

void StagedRegisterFile::write(std::size_t n, const RegisterRecord& record) {
  for (int slot = 1; slot <= RegisterRecord::kSlotCount; ++slot) write_slot(n, record, slot);
}

void StagedRegisterFile::write_slot_bytes(std::size_t n, int slot, std::span<const std::uint8_t> bytes) {
  slot_offset(slot);  // refuses a slot outside 1..25
  if (bytes.size() != slot_size_)
    throw std::invalid_argument("register slot of " + std::to_string(bytes.size()) + " bytes, expected " +
                                std::to_string(slot_size_));
  // A slot staged before keeps its entry and only its bytes are replaced, so each place gives one
  // journal entry, with the last bytes written.
  const auto [it, added] = index_.try_emplace(place(n, slot), staged_.size());
  if (added) staged_.push_back({it->first, {}});
  std::copy(bytes.begin(), bytes.end(), staged_[it->second].bytes.begin());
}

std::vector<JournalEntry> StagedRegisterFile::writes() {
  const std::size_t record_size = RegisterRecord::record_size(item_count_);
  std::vector<const StagedSlot*> in_file_order;
  in_file_order.reserve(staged_.size());
  for (const StagedSlot& staged : staged_) in_file_order.push_back(&staged);
  // Sorting by place orders by record and then by slot; only pointers are moved, not the slot
  // bytes.
  std::sort(in_file_order.begin(), in_file_order.end(),
            [](const StagedSlot* a, const StagedSlot* b) { return a->place < b->place; });
  std::vector<JournalEntry> places;
  places.reserve(in_file_order.size());
  for (const StagedSlot* staged : in_file_order) {
    // The low five bits are the slot, enough for 25, and the rest the record: place 67 is record
    // 2, slot 3.
    const std::size_t n = static_cast<std::size_t>(staged->place >> 5);
    const int slot = static_cast<int>(staged->place & 31);
    const auto bytes = staged_bytes(*staged);
    places.push_back({JournalFile::register_file, static_cast<std::uint32_t>(n),
                      static_cast<std::uint8_t>(slot),
                      static_cast<std::uint64_t>(n) * record_size + slot_offset(slot),
                      std::string(bytes.begin(), bytes.end())});
  }
  // Moved out, so that the memory goes with them.
  staged_ = std::deque<StagedSlot>();
  // Must be emptied with staged_, or the old positions would point into an empty deque at the next
  // read.
  index_ = std::unordered_map<std::uint64_t, std::size_t>();
  return places;
}

}  // namespace payroll
