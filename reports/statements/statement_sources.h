// The employee payroll files that the statements and receipts read, for either program's
// record: permpay's through the payroll lists' EmployeeFile, subpay's through its twin, and
// both over a record file of the working folder. A record past the end is the file's
// IoError{100}.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/files.h"
#include "reports/lists/list_sources.h"
#include "variants/subpay/subpay_record.h"

namespace payroll {

/// subpay's employee payroll file, records of 400 bytes.
class SubpayEmployeeFile {
 public:
  virtual ~SubpayEmployeeFile() = default;
  virtual std::size_t record_count() = 0;
  virtual SubpayRecord read(std::size_t n) = 0;
};

template <class Record>
struct EmployeeSourceOf;
template <>
struct EmployeeSourceOf<EmployeeRecord> {
  using type = EmployeeFile;
};
template <>
struct EmployeeSourceOf<SubpayRecord> {
  using type = SubpayEmployeeFile;
};
/// The file interface for a record type.
template <class Record>
using EmployeeSource = typename EmployeeSourceOf<Record>::type;

/// The records of an open employee payroll file, one read at a time.
template <class Record>
class FileRecords final : public EmployeeSource<Record> {
 public:
  explicit FileRecords(RecordFile file) : file_(std::move(file)) {}
  std::size_t record_count() override { return static_cast<std::size_t>(file_.count()); }
  Record read(std::size_t n) override {
    std::vector<std::uint8_t> bytes(Record::kSize);
    file_.read(n, bytes);
    return Record(bytes);
  }

 private:
  RecordFile file_;
};

}  // namespace payroll
