#include "shell/output_settings.h"

#include <gtest/gtest.h>

namespace payroll {
namespace {

// The command line's printer words start the session's printer; what the clerk chose on the
// parameters screen before them (wide paper, another model) stays unless a word says otherwise.
TEST(OutputSettings, PrinterWordsChangeOnlyWhatTheyName) {
  struct Case {
    const char* name;
    PrinterWords words;
    OutputSettings before;
    OutputSettings after;
  } cases[] = {
      {"no words", {}, {0, 2, true, 3}, {0, 2, true, 1}},
      {"FARDY", {true, std::nullopt, 1}, {0, 4, false, 1}, {0, 4, true, 1}},
      {"HP2 and LPT3", {false, PrinterModel::hp_laser_2, 3}, {2, 5, true, 1}, {2, 3, true, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OutputSettings s = c.before;
    s.take(c.words);
    EXPECT_EQ(s.output_choice, c.after.output_choice);
    EXPECT_EQ(s.printer_model, c.after.printer_model);
    EXPECT_EQ(s.wide_paper, c.after.wide_paper);
    EXPECT_EQ(s.printer_port, c.after.printer_port);
  }
}

}  // namespace
}  // namespace payroll
