// The electronic files a payroll list feeds as it prints: the bank list file (list mode
// only) and the payment-authority XML file. The list engine calls these hooks at fixed
// points; the electronic-files layer fills them in. The defaults write nothing.
#pragma once

#include <string_view>

#include "core/records/employee_record.h"
#include "core/records/results.h"
#include "reports/lists/list_sources.h"

namespace payroll {

class ListHooks {
 public:
  virtual ~ListHooks() = default;
  /// The first page's heading: the XML header and, in list mode, the bank list heading.
  virtual void list_start(bool list_mode) { (void)list_mode; }
  /// A printed employee's bank list line, before the amounts join the totals (list mode).
  virtual void bank_list_line(const EmployeeRecord& record, const ResultsVector& amounts) {
    (void)record, (void)amounts;
  }
  /// A printed employee's XML block; `income_type` is "00", or "02" for quarterly earnings.
  virtual void xml_employee(const PspPerson& person, const ComputedPay& pay,
                            std::string_view income_type) {
    (void)person, (void)pay, (void)income_type;
  }
  /// The column totals at the end of the list: the bank list totals line (list mode) and
  /// the five XML totals taken from them.
  virtual void list_totals(const ResultsVector& totals, bool list_mode) {
    (void)totals, (void)list_mode;
  }
  /// After the credit note page: the XML totals and closing tags; `totals` holds the merged
  /// fund items of the credit note.
  virtual void list_end(const ResultsVector& totals) { (void)totals; }
};

}  // namespace payroll
