/*
 * Reads employee records out of one in-memory copy of their file, while register records go to and
 * from the disk one at a time and a single slot can be overwritten in place.
 */
#include "reports/lists/list_files.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/base/failure.h"

namespace payroll {

std::size_t WholeRecords::count() {
  if (!records_) records_ = file_.read_all();
  // The division rounds down, so a partial record at the end of the file is not counted.
  return records_->size() / size_;
}

std::span<const std::uint8_t> WholeRecords::record(std::size_t n) {
  if (n >= count()) {
    past_end_.assign(size_, 0);
    file_.file().read_at(static_cast<std::uint64_t>(n) * size_, past_end_);
    return past_end_;
  }
  return std::span<const std::uint8_t>(*records_).subspan(n * size_, size_);
}

RegisterRecord RecordRegisterFile::read(std::size_t n) {
  std::vector<std::uint8_t> bytes(RegisterRecord::record_size(item_count_));
  file_.read(n, bytes);
  return RegisterRecord(item_count_, bytes);
}

void RecordRegisterFile::check_record(std::size_t n) {
  if (!count_) count_ = file_.count();
  if (n >= *count_)
    throw IoError{100, file_.file().path()};
}

void RecordRegisterFile::write(std::size_t n, const RegisterRecord& record) {
  file_.write(n, record.bytes());
}

void RecordRegisterFile::write_slot_bytes(std::size_t n, int slot, std::span<const std::uint8_t> bytes) {
  // Checked before the offset is worked out: slot 0 would wrap round to a huge unsigned number.
  if (slot < 1 || slot > RegisterRecord::kSlotCount) throw std::out_of_range("register slot");
  const std::size_t size = RegisterRecord::slot_size(item_count_);
  if (bytes.size() != size) throw std::invalid_argument("register slot of the wrong size");
  // Slots are numbered from 1, so slot 4 starts three slot sizes into the record.
  const std::size_t offset = static_cast<std::size_t>(slot - 1) * size;
  file_.file().write_at(static_cast<std::uint64_t>(n) * file_.record_size() + offset, bytes);
}

}  // namespace payroll
