// Test helpers of the statement screens: those of the statements, and a printer that keeps
// what it receives.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/base/report_output.h"
#include "reports/statements/statement_testing.h"
#include "shell/session.h"

namespace payroll::testing {

/// Makes the session's printer append what it receives to `text`.
inline void capture_printer(Session& s, std::string& text) {
  s.open_printer = [&text](Session&) {
    struct Capture final : ReportOutput {
      explicit Capture(std::string& t) : to(t) {}
      void write(std::string_view b) override { to.append(b); }
      std::string& to;
    };
    return std::unique_ptr<ReportOutput>(std::make_unique<Capture>(text));
  };
}

}  // namespace payroll::testing
