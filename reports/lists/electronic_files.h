// The electronic files a payroll list feeds as it prints: the payment authority's XML file
// and, in list mode, the bank list file. Outside list mode the caller hands in the null
// device for the XML file and no bank list file, so nothing is left on disk. Output
// failures are the outputs' own (IoError).
#pragma once

#include <optional>
#include <string>

#include "core/base/report_output.h"
#include "exports/bank_list_file.h"
#include "exports/psp_xml.h"
#include "reports/lists/differences_xml.h"
#include "reports/lists/list_hooks.h"

namespace payroll {

/// What the files carry of the run and the service (texts in code page 737).
struct ElectronicFilesSetup {
  PspAddresses addresses;
  PspListKind kind;
  int period = 0;  // 1..12, 13..15 for the bonuses, 16 subpay's leave compensation
  int year = 0;
  std::string organisation_id;  // the service's ΕΑΠ code
  std::string service_name;
  std::string list_title;  // period name and year, bonuses too
  /// The overtime list writes the overtime file (schema 2.2) with this header instead.
  std::optional<PspOvertimeHeader> overtime;
  /// The month subpay's leave compensation (period 16) is paid with.
  int month = 0;
};

class ElectronicFiles final : public ListHooks {
 public:
  /// `bank_list` is null outside list mode.
  ElectronicFiles(const ElectronicFilesSetup& setup, const PayItemsCatalogue& catalogue,
                  ReportOutput& xml, ReportOutput* bank_list);

  void list_start(bool list_mode) override;
  void bank_list_line(const EmployeeRecord& record, const ResultsVector& amounts) override;
  void xml_employee(const PspPerson& person, const ComputedPay& pay,
                    std::string_view income_type) override;
  void list_totals(const ResultsVector& totals, bool list_mode) override;
  void list_end(const ResultsVector& totals) override;

  /// A differences list: each paid employee's elements come from `differences`, which
  /// gathered them while the employee was computed; closing writes them out.
  void set_differences(DifferencesXml* differences) { differences_ = differences; }

 private:
  ElectronicFilesSetup setup_;
  PspWriter xml_;
  std::optional<BankListWriter> bank_list_;
  PspEmployerAmounts employer_sums_;
  ResultsVector overtime_sums_;  // the overtime file's totals, summed as it is written
  DifferencesXml* differences_ = nullptr;
  // Kept from one employee to the next, so that their texts are assigned in place.
  std::string name_;                ///< the bank list line's name
  std::string quoted_income_type_;  ///< the income element's type, with its quotes
};

}  // namespace payroll
