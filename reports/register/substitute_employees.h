// subpay's employee payroll file as the register printouts and the payroll lists read it:
// each 400-byte record's identity (list order, names, tax number and office, address,
// phone, branch, pay grade, bank account, register number) in the permpay record the
// printouts take, so that one set of printouts serves both programs; the payment
// authority's file, the payslips and the lists' computations read the substitute's record
// itself. The register number, six characters in permpay's record and nine in subpay's,
// keeps its first six, as the lists' column shows. A record past the end is the file's
// IoError{100}.
#pragma once

#include <cstddef>

#include "platform/files.h"
#include "reports/lists/list_files.h"
#include "reports/lists/list_sources.h"
#include "variants/subpay/subpay_record.h"

namespace payroll {

/// The identity fields of a substitute in a permpay record.
EmployeeRecord substitute_identity(const SubpayRecord& record);

class SubstituteEmployees final : public EmployeeFile {
 public:
  explicit SubstituteEmployees(RecordFile& file) : records_(file, SubpayRecord::kSize) {}
  std::size_t record_count() override { return records_.count(); }
  EmployeeRecord read(std::size_t n) override { return substitute_identity(substitute(n)); }
  std::uint16_t list_order(std::size_t n) override { return records_.list_order(n); }
  void read_person(std::size_t n, PspPerson& into) override {
    read_psp_person(substitute(n), into);
  }
  /// Record n as it stood in the file when the first record was asked for.
  SubpayRecord substitute(std::size_t n) { return SubpayRecord(records_.record(n)); }

 private:
  WholeRecords records_;
};

}  // namespace payroll
