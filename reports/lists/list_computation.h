// The pay computations of the list kinds over the pay calculation: the regular month and
// the bonuses. Each keeps the strike days answered for the employee, which the list prints
// on the employee's second line. The calculation's own failures pass through (ProgramEnd{7}
// for a branch number that is not an integer).
#pragma once

#include "core/calc/bonuses.h"
#include "core/calc/calc_context.h"
#include "core/calc/prompts.h"
#include "reports/lists/list_sources.h"

namespace payroll {

/// Passes the questions on and remembers the strike days of the employee asked last.
class StrikeDaysRecorder final : public Prompts {
 public:
  explicit StrikeDaysRecorder(Prompts& inner) : inner_(inner) {}
  double days_worked(std::string_view prompt, double d) override { return inner_.days_worked(prompt, d); }
  double allowance_days(std::string_view prompt, double d) override {
    return inner_.allowance_days(prompt, d);
  }
  double strike_days(std::string_view prompt, double d) override {
    return last_ = inner_.strike_days(prompt, d);
  }
  /// 0 until asked; reset() before each employee.
  double last() const { return last_; }
  void reset() { last_ = 0; }

 private:
  Prompts& inner_;
  double last_ = 0;
};

/// "Κανονική Μισθοδοσία": the month's computation under `ctx`.
class MonthlyComputation final : public RecordComputation {
 public:
  MonthlyComputation(const CalcContext& ctx, Prompts& prompts) : ctx_(ctx), prompts_(prompts) {}
  ComputedPay compute(const EmployeeRecord& record) override;

 private:
  CalcContext ctx_;
  StrikeDaysRecorder prompts_;
};

/// "Δώρα": the bonus `kind` under a context made by bonus_context().
class BonusComputation final : public RecordComputation {
 public:
  BonusComputation(BonusKind kind, const CalcContext& ctx, Prompts& prompts)
      : kind_(kind), ctx_(ctx), prompts_(prompts) {}
  ComputedPay compute(const EmployeeRecord& record) override;

 private:
  BonusKind kind_;
  CalcContext ctx_;
  StrikeDaysRecorder prompts_;
};

/// The list period of a bonus: 13 Easter, 14 Christmas, 15 leave allowance.
int bonus_period(BonusKind kind);

}  // namespace payroll
