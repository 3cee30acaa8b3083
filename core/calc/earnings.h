// Earnings of one employee: the basic salary from grade and branch, the cut factor, items 1
// to 10 and 12, the allowance days of "κ" employees, basic pay only, days worked, the
// proration and the contribution bases. Pure functions of the record and the context;
// nothing here fails except parse_branch (ProgramEnd{7}).
#pragma once

#include <span>
#include <string_view>

#include "core/calc/calc_context.h"
#include "core/calc/pay_result.h"
#include "core/calc/prompts.h"
#include "core/records/employee_record.h"

namespace payroll {

/// Allowance A: 140.80 from 1/7/2007, 0 before. Joins the pension and extended bases only.
double allowance_a(Date reference);

/// The start of the grade scale by date (0 before 2004).
double starting_salary(Date reference);

/// Item 0 before proration. `pay_grade` above 18 gives a negative grade term, as it stands.
double basic_salary(int pay_grade, const Branch& branch, bool teaching_staff,
                    Date reference);
/// The same with the scale of the run's dated values.
double basic_salary(int pay_grade, const Branch& branch, bool teaching_staff,
                    const DatedValues& dated);

/// The 2010 cuts: × 0.88 from 1/1/2010, then × 0.92 from 1/6/2010, rounded at each step.
double cut_factor(double amount, Date reference);

/// Item 4 "ΔΙΔ.ΠΡΟΕΤΟΙΜΑΣΙΑΣ" and item 10 "ΕΞΩΔΙΔΑΚΤΙΚΟ ΕΠ." of teaching staff by date.
double preparation_allowance(Date reference);
double extracurricular_allowance(Date reference);

/// Item 12 "ΚΙΝΗΤΡΟ ΑΠΟΔΟΣΗΣ".
double performance_incentive(const Branch& branch, int pay_grade, bool teaching_staff,
                             Date reference);

/// The hand-entered amounts items 1 to 9 start from; both programs' records hold them.
/// `item6` is permpay's innovation allowance, subpay's hazard allowance: cut for teaching
/// staff, as entered for administrative staff.
struct EnteredAllowances {
  int pay_grade = 0;
  double family = 0, postgraduate = 0, personal_difference = 0, remote_area = 0, item6 = 0,
         position = 0, executive = 0, special_education = 0;
};

/// Items 0 to 10 and 12 before any scaling (both programs' vectors: items 0 to 12 agree).
void earning_items(const EnteredAllowances& entered, const Branch& branch,
                   const CalcContext& ctx, std::span<double> items);
void earning_items(const EmployeeRecord& record, const Branch& branch, const CalcContext& ctx,
                   Items& items);

/// "κ" employees with "Επιδόματα" off: items 12, 5, 9 and 6 × d / 30 (d asked, default 30).
/// `special_cases` is the record's marker text. The functions on `items` from here on serve
/// both programs' results vectors, whose items 0 to 12 mean the same.
void apply_allowance_days(std::string_view special_cases, const CalcContext& ctx,
                          Prompts& prompts, std::span<double> items);

/// "Τρίμηνες Αποδοχές": items 2 to 10 and 12 become 0; items 0 and 1 stay.
void apply_basic_pay_only(const CalcContext& ctx, std::span<double> items);

/// Days worked: the period days with "Ολο το διαστημα", otherwise the answer to the prompt.
double ask_days_worked(const CalcContext& ctx, Prompts& prompts);

/// Items 0 to 10 and 12 × days worked ÷ period days, rounded; item 11 = sum of items 0–10.
void prorate(double days_worked, int period_days, std::span<double> items);

/// The bases from the prorated items (allowance A is never prorated).
Bases contribution_bases(std::span<const double> items, double allowance_a, Date reference);

}  // namespace payroll
