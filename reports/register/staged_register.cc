#include "reports/register/staged_register.h"

#include <algorithm>
#include <stdexcept>

namespace payroll {

std::size_t StagedRegisterFile::slot_offset(int slot) const {
  if (slot < 1 || slot > RegisterRecord::kSlotCount) throw std::out_of_range("register slot");
  return static_cast<std::size_t>(slot - 1) * RegisterRecord::slot_size(item_count_);
}

RegisterRecord StagedRegisterFile::read(std::size_t n) {
  const RegisterRecord stored = file_.read(n);
  auto it = staged_.lower_bound({n, 0});
  if (it == staged_.end() || it->first.first != n) return stored;
  std::vector<std::uint8_t> bytes(stored.bytes().begin(), stored.bytes().end());
  for (; it != staged_.end() && it->first.first == n; ++it)
    std::copy(it->second.begin(), it->second.end(), bytes.begin() + slot_offset(it->first.second));
  return RegisterRecord(item_count_, bytes);
}

void StagedRegisterFile::write(std::size_t n, const RegisterRecord& record) {
  for (int slot = 1; slot <= RegisterRecord::kSlotCount; ++slot) write_slot(n, record, slot);
}

void StagedRegisterFile::write_slot(std::size_t n, const RegisterRecord& record, int slot) {
  const auto bytes = record.bytes().subspan(slot_offset(slot), RegisterRecord::slot_size(item_count_));
  staged_.insert_or_assign({n, slot}, std::string(bytes.begin(), bytes.end()));
}

std::vector<JournalEntry> StagedRegisterFile::writes() const {
  const std::size_t record_size = RegisterRecord::record_size(item_count_);
  std::vector<JournalEntry> places;
  places.reserve(staged_.size());
  for (const auto& [at, bytes] : staged_) {
    const auto [n, slot] = at;
    places.push_back({JournalFile::register_file, static_cast<std::uint32_t>(n),
                      static_cast<std::uint8_t>(slot),
                      static_cast<std::uint64_t>(n) * record_size + slot_offset(slot), bytes});
  }
  return places;
}

}  // namespace payroll
