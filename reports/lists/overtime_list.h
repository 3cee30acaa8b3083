// The overtime list ("Υπερωρίες", extension "ype", period 19): every employee's overtime
// hours at the hourly rate, under the entered title, added into register slot 19 with the
// hourly rate replaced, and its own attestation that the hours were worked beyond the
// compulsory ones. The list keeps the regular columns: the hours in column "0211" line 1,
// the rate on line 2, the amount on line 3. Items 0 and 1 are no money: the rate has no
// column total and neither enters the credit note. Failures are PayrollList's.
#pragma once

#include "core/calc/calc_context.h"
#include "core/calc/overtime.h"
#include "core/calc/prompts.h"
#include "reports/lists/list_kinds.h"

namespace payroll {

/// The overtime hours of each employee for the list's period.
class OvertimeHours {
 public:
  virtual ~OvertimeHours() = default;
  virtual double hours(const EmployeeRecord& record) = 0;
};

/// The same hours for everybody (the batch command).
class FixedOvertimeHours final : public OvertimeHours {
 public:
  explicit FixedOvertimeHours(double hours) : hours_(hours) {}
  double hours(const EmployeeRecord&) override { return hours_; }

 private:
  double hours_;
};

class OvertimeComputation final : public RecordComputation {
 public:
  OvertimeComputation(const CalcContext& ctx, const OvertimeRate& rate, OvertimeHours& hours,
                      Prompts& prompts)
      : ctx_(ctx), rate_(rate), hours_(hours), prompts_(prompts) {}
  ComputedPay compute(const EmployeeRecord& record) override;

 private:
  CalcContext ctx_;
  OvertimeRate rate_;
  OvertimeHours& hours_;
  Prompts& prompts_;
};

/// The overtime list's attestation: the clearing officer's column is 40 wide.
void overtime_attestation_block(const ListContext& ctx);

class OvertimeList : public PayrollList {
 public:
  OvertimeList(const ListContext& ctx, const ListOptions& options, ListSources sources)
      : PayrollList(ctx, options, sources), posting_(sources.posting) {}
  void post_to_register() override;
  void attestation_block() override;
  void totals_line(std::string_view label) override;
  void credit_note_page() override;

 private:
  RegisterPosting* posting_;
};

}  // namespace payroll
