// The three questions the calculation asks per employee. The programs answer them on the
// message line (the prompt text is passed in ready to show, with its default); batch mode
// answers them from flags or with the default. An answer never fails: the widget keeps
// the default on an entry that is not a number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace payroll {

class Prompts {
 public:
  virtual ~Prompts() = default;
  /// " Μέρες εργασίας; (◄─┘  = 30) ": days worked in the period; also the days a run pays
  /// in their place (subpay's " Μέρες αποζημίωσης; " of the leave compensation).
  virtual double days_worked(std::string_view prompt, double default_days) = 0;
  /// " Μέρες υπολ. επιδομάτων; (◄─┘  = 30) ": days of allowances for a "κ" employee.
  virtual double allowance_days(std::string_view prompt, double default_days) = 0;
  /// "<name>: Μέρες απεργίας; (◄─┘  = 0) ": strike days of the month.
  virtual double strike_days(std::string_view prompt, double default_days) = 0;
};

/// The prompt texts in cp737; ◄─┘ is the Enter sign (0x11 and two line-drawing bytes).
std::string days_worked_prompt(int default_days);
std::string allowance_days_prompt();
/// " Μέρες αποζημίωσης; (◄─┘  = D) ": D whole, or with its one decimal ("12.5").
std::string compensation_days_prompt(double default_days);
std::string strike_days_prompt(std::string_view employee_name);

/// Batch answers: a given value for every employee, the default where none is given.
class FixedPrompts final : public Prompts {
 public:
  FixedPrompts(std::optional<double> days, std::optional<double> allowance_days,
               std::optional<double> strike_days)
      : days_(days), allowance_days_(allowance_days), strike_days_(strike_days) {}
  double days_worked(std::string_view, double d) override { return days_.value_or(d); }
  double allowance_days(std::string_view, double d) override { return allowance_days_.value_or(d); }
  double strike_days(std::string_view, double d) override { return strike_days_.value_or(d); }

 private:
  std::optional<double> days_;
  std::optional<double> allowance_days_;
  std::optional<double> strike_days_;
};

}  // namespace payroll
