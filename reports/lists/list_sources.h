// What a payroll list reads: the service's employee payroll file, the source of each
// employee's results (the pay computation of the list's kind, or a register slot) and, for
// "Ορισμένων", the employees picked by the user. list_files.h supplies
// file-backed ones; tests build small ones in memory. Failures are the implementations'
// (a file error throws IoError, a calculation check ProgramEnd).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/calc/pay_result.h"
#include "core/records/employee_record.h"
#include "core/records/results.h"
#include "exports/psp_person.h"

namespace payroll {

class EmployeeFile {
 public:
  virtual ~EmployeeFile() = default;
  virtual std::size_t record_count() = 0;
  /// Record n (0-based position in the file): the program's record, or for subpay the
  /// identity of its substitute that the pages print.
  virtual EmployeeRecord read(std::size_t n) = 0;
  /// Record n's list_order (0 for a deleted record), which orders a list over all.
  virtual std::uint16_t list_order(std::size_t n) { return read(n).list_order(); }
  /// What the payment authority's file carries of record n, into a person the caller keeps
  /// from one employee to the next.
  virtual void read_person(std::size_t n, PspPerson& into) { read_psp_person(read(n), into); }
};

/// One employee's pay for the list's period, the strike days the list prints and the
/// employer shares E0..E5 the payment-authority file carries beside the items.
struct ComputedPay {
  ResultsVector items;
  double strike_days = 0;
  std::array<double, kEmployerShareCount> employer{};
  /// The mark of the slot a replace posting writes: 1, or subpay's days of service
  /// (days_mark()).
  std::uint8_t mark = 1;
};

/// Where a list takes each employee's results from: computed now, or read from the register.
class ResultsSource {
 public:
  virtual ~ResultsSource() = default;
  /// The results of `record`, record `record_no` of the employee file.
  virtual ComputedPay results(std::size_t record_no, const EmployeeRecord& record) = 0;
  /// The record the employee file is to hold once the employee just computed is paid, and
  /// that the list shows him with (back pay closes the entitled data into it); nothing for
  /// the kinds that leave it as it is.
  virtual std::optional<EmployeeRecord> record_once_paid() const { return std::nullopt; }
};

/// The results computed now by the pay rules of the list's kind and program.
class PayComputation : public ResultsSource {
 public:
  /// The same record as the bytes of the program's own record, which the employee file
  /// takes whole: permpay's record here; subpay's computations give the substitute's.
  virtual std::optional<std::vector<std::uint8_t>> record_bytes_once_paid() const {
    const std::optional<EmployeeRecord> record = record_once_paid();
    if (!record) return std::nullopt;
    return std::vector<std::uint8_t>(record->bytes().begin(), record->bytes().end());
  }
};

/// A computation from permpay's record alone.
class RecordComputation : public PayComputation {
 public:
  virtual ComputedPay compute(const EmployeeRecord& record) = 0;
  ComputedPay results(std::size_t, const EmployeeRecord& record) final { return compute(record); }
};

class EmployeePicker {
 public:
  virtual ~EmployeePicker() = default;
  /// The record number of the next employee picked; nothing when the user pressed Esc.
  virtual std::optional<std::size_t> next() = 0;
};

}  // namespace payroll
