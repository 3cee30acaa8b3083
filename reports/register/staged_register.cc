#include "reports/register/staged_register.h"

#include <algorithm>
#include <stdexcept>

namespace payroll {

std::size_t StagedRegisterFile::slot_offset(int slot) const {
  if (slot < 1 || slot > RegisterRecord::kSlotCount) throw std::out_of_range("register slot");
  return static_cast<std::size_t>(slot - 1) * slot_size_;
}

RegisterRecord StagedRegisterFile::read(std::size_t n) {
  const RegisterRecord stored = file_.read(n);
  auto it = staged_.lower_bound({n, 0});
  if (it == staged_.end() || it->first.first != n) return stored;
  std::vector<std::uint8_t> bytes(stored.bytes().begin(), stored.bytes().end());
  for (; it != staged_.end() && it->first.first == n; ++it) {
    const auto slot = staged_bytes(it->second);
    std::copy(slot.begin(), slot.end(), bytes.begin() + static_cast<std::ptrdiff_t>(slot_offset(it->first.second)));
  }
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
  SlotBytes& staged = staged_[{n, slot}];
  std::copy(bytes.begin(), bytes.end(), staged.begin());
}

std::vector<JournalEntry> StagedRegisterFile::writes() {
  const std::size_t record_size = RegisterRecord::record_size(item_count_);
  std::vector<JournalEntry> places;
  places.reserve(staged_.size());
  for (const auto& [place, staged] : staged_) {
    const auto [n, slot] = place;
    const auto bytes = staged_bytes(staged);
    places.push_back({JournalFile::register_file, static_cast<std::uint32_t>(n),
                      static_cast<std::uint8_t>(slot),
                      static_cast<std::uint64_t>(n) * record_size + slot_offset(slot),
                      std::string(bytes.begin(), bytes.end())});
  }
  staged_.clear();
  return places;
}

}  // namespace payroll
