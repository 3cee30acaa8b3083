#include "reports/register/staged_register.h"

#include <algorithm>
#include <stdexcept>

namespace payroll {

std::size_t StagedRegisterFile::slot_offset(int slot) const {
  if (slot < 1 || slot > RegisterRecord::kSlotCount) throw std::out_of_range("register slot");
  return static_cast<std::size_t>(slot - 1) * slot_size_;
}

std::string_view StagedRegisterFile::staged_bytes(std::size_t at) const {
  return std::string_view(slots_).substr(at, slot_size_);
}

RegisterRecord StagedRegisterFile::read(std::size_t n) {
  const RegisterRecord stored = file_.read(n);
  auto it = staged_.lower_bound({n, 0});
  if (it == staged_.end() || it->first.first != n) return stored;
  std::vector<std::uint8_t> bytes(stored.bytes().begin(), stored.bytes().end());
  for (; it != staged_.end() && it->first.first == n; ++it) {
    const std::string_view slot = staged_bytes(it->second);
    std::copy(slot.begin(), slot.end(), bytes.begin() + static_cast<std::ptrdiff_t>(slot_offset(it->first.second)));
  }
  return RegisterRecord(item_count_, bytes);
}

void StagedRegisterFile::write(std::size_t n, const RegisterRecord& record) {
  for (int slot = 1; slot <= RegisterRecord::kSlotCount; ++slot) write_slot(n, record, slot);
}

void StagedRegisterFile::write_slot_bytes(std::size_t n, int slot, std::span<const std::uint8_t> bytes) {
  slot_offset(slot);
  if (bytes.size() != slot_size_)
    throw std::invalid_argument("register slot of " + std::to_string(bytes.size()) + " bytes, expected " +
                                std::to_string(slot_size_));
  const auto [it, added] = staged_.try_emplace({n, slot}, slots_.size());
  if (added) slots_.resize(slots_.size() + slot_size_);
  std::copy(bytes.begin(), bytes.end(), slots_.begin() + static_cast<std::ptrdiff_t>(it->second));
}

std::vector<JournalEntry> StagedRegisterFile::writes() const {
  const std::size_t record_size = RegisterRecord::record_size(item_count_);
  std::vector<JournalEntry> places;
  places.reserve(staged_.size());
  for (const auto& [place, at] : staged_) {
    const auto [n, slot] = place;
    places.push_back({JournalFile::register_file, static_cast<std::uint32_t>(n),
                      static_cast<std::uint8_t>(slot),
                      static_cast<std::uint64_t>(n) * record_size + slot_offset(slot),
                      std::string(staged_bytes(at))});
  }
  return places;
}

}  // namespace payroll
