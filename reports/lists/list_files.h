// The payroll list over the data files: the employee payroll file and the register file as
// record files, and a text file as an output. Every failure is the file's own IoError (a
// record past the end is IoError{100}).
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/base/report_output.h"
#include "core/records/field_codec.h"
#include "platform/files.h"
#include "reports/lists/list_sources.h"
#include "reports/register/register_posting.h"

namespace payroll {

/// An employee file read whole once, at the first record asked for: a list reads every
/// record twice, in file order and then in list order, which may jump anywhere in the file.
/// The list never writes the employee file, so the bytes read stay true for the run. A
/// record past the end is read from the file, so that it fails as the file says.
class WholeRecords {
 public:
  WholeRecords(RecordFile& file, std::size_t record_size) : file_(file), size_(record_size) {}
  std::size_t count();
  /// Record n's bytes, valid until the next call.
  std::span<const std::uint8_t> record(std::size_t n);
  /// Record n's list_order: both programs' records begin with it.
  std::uint16_t list_order(std::size_t n) { return read_word(record(n), 0); }

 private:
  RecordFile& file_;
  std::size_t size_;
  std::optional<std::vector<std::uint8_t>> records_;
  std::vector<std::uint8_t> past_end_;
};

class RecordEmployeeFile final : public EmployeeFile {
 public:
  explicit RecordEmployeeFile(RecordFile& file) : records_(file, EmployeeRecord::kSize) {}
  std::size_t record_count() override { return records_.count(); }
  EmployeeRecord read(std::size_t n) override { return EmployeeRecord(records_.record(n)); }
  std::uint16_t list_order(std::size_t n) override { return records_.list_order(n); }

 private:
  WholeRecords records_;
};

class RecordRegisterFile final : public RegisterFile {
 public:
  /// `item_count` 45 (permpay) or 39 (subpay) gives the record size.
  RecordRegisterFile(RecordFile& file, int item_count) : file_(file), item_count_(item_count) {}
  RegisterRecord read(std::size_t n) override;
  /// Against the record count taken once: a list appends no employees.
  void check_record(std::size_t n) override;
  void write(std::size_t n, const RegisterRecord& record) override;
  /// Writes the slot's bytes alone: a posting changes one slot of 25.
  void write_slot_bytes(std::size_t n, int slot, std::span<const std::uint8_t> bytes) override;

 private:
  RecordFile& file_;
  int item_count_;
  std::optional<std::uint64_t> count_;
};

class TextFileOutput final : public ReportOutput {
 public:
  explicit TextFileOutput(TextFile& file) : file_(file) {}
  void write(std::string_view bytes) override { file_.write(bytes); }

 private:
  TextFile& file_;
};

}  // namespace payroll
