// The settings one pay calculation runs under: the pay reference date, staff kind, period
// days, run kind, the run options of the payroll-list screen and the start-up option words.
// Plain values; the run that drives the calculation fills them before the first employee.
#pragma once

#include <optional>

#include "core/base/date.h"
#include "core/calc/dated_values.h"

namespace payroll {

/// The run that drives the calculation; several rules differ by it.
enum class RunKind {
  regular = 0,          // a regular month (also the pay-differences runs)
  bonus = 1,            // Easter, Christmas, leave allowance
  overtime = 2,
  local_authority = 3,  // local-authority allowance list
  strike = 4,           // strike deductions
};

/// Run kinds 0 and 4 take the monthly contribution rules.
constexpr bool monthly_rules(RunKind kind) {
  return kind == RunKind::regular || kind == RunKind::strike;
}

/// Options of the payroll-list options screen.
struct RunOptions {
  bool whole_period = true;      // "Ολο το διαστημα": days worked = period days, no question
  bool allowances_whole = true;  // "Επιδόματα" = "Ολόκληρα"; off ("Μέρος") asks the "κ" employees
  bool strikes = false;          // "Εγιναν Απεργίες": ask the strike days
  bool quarterly = false;        // "Τρίμηνες Αποδοχές": basic pay only
};

/// Start-up option words that change the calculation.
struct StartupOptions {
  bool mish = false;             // MISH: overtime rate halved
  std::optional<double> ora;     // ORA<amount>: fixed hourly rate
  bool tsay = false;             // TSAY: the ΤΣΑΥ pension-fund scheme in place of ΤΣΜΕΔΕ
  bool ola0 = false;             // OLA0: no contributions or deductions
  bool eex1 = false;             // EEX1: 40.00 more in item 30 for the marked employees
  bool eex2 = false;             // EEX2: 40.00 more in item 31 for the marked employees
};

/// Values of CalcContext::teaching_staff, for the callers' readability.
inline constexpr bool kTeachingStaff = true;
inline constexpr bool kAdministrativeStaff = false;

struct CalcContext {
  Date reference{};              // pay reference date: normally day 30 of the pay month
  bool teaching_staff = true;    // staff kind: teaching staff, else administrative staff
  int period_days = 30;          // divisor of the proration (30 for a month)
  RunKind run_kind = RunKind::regular;
  RunOptions run;
  StartupOptions startup;

  /// The dated tables' amounts on `reference`: looked up at the first employee, and again
  /// only when the run moves the reference date (back pay and the differences go month by
  /// month). A context is therefore not shared between threads.
  const DatedValues& dated() const {
    if (!dated_ || !(dated_->reference == reference)) dated_ = dated_values(reference);
    return *dated_;
  }
  mutable std::optional<DatedValues> dated_;  // the last lookup, of dated_->reference
};

/// Context of a regular month: reference date 30/month/year, 30 period days.
CalcContext month_context(int month, int year, bool teaching_staff);

}  // namespace payroll
