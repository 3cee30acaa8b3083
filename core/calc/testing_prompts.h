// A recording fake of the calculation's questions for the tests: answers from a script
// (the default when none is scripted) and keeps every prompt text it was shown.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/calc/prompts.h"

namespace payroll {

class RecordingPrompts final : public Prompts {
 public:
  std::optional<double> days, allowance, strike;
  std::vector<std::string> asked;  // cp737 prompt texts in the order shown

  double days_worked(std::string_view p, double d) override { return answer(p, days, d); }
  double allowance_days(std::string_view p, double d) override { return answer(p, allowance, d); }
  double strike_days(std::string_view p, double d) override { return answer(p, strike, d); }

 private:
  double answer(std::string_view prompt, const std::optional<double>& a, double d) {
    asked.emplace_back(prompt);
    return a.value_or(d);
  }
};

}  // namespace payroll
