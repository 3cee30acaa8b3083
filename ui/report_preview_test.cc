#include "ui/report_preview.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "ui/destination.h"
#include "ui/escape_flag.h"
#include "ui/screen_testing.h"

namespace payroll {
namespace {

TEST(ReportPreview, AScreenPrintoutIsViewedInTheWorkAreaAndTheWindowPutBack) {
  TestScreen t;
  t.screen.set_window(10, 8, 40, 12);
  const WindowState before = t.screen.save_state();
  TextListOutput out;
  out.line("ΓΡΑΜΜΗ 1"_cp);
  out.line("ΓΡΑΜΜΗ 2"_cp);
  t.term.press(keys::kEsc);
  preview_report(t.screen, out);
  EXPECT_EQ(t.term.keys_left(), 0u);
  // The work area starts at row 2; the preview numbers its lines.
  EXPECT_NE(t.term.row_text(2).find("ΓΡΑΜΜΗ 1"), std::string::npos);
  EXPECT_EQ(t.screen.save_state(), before);
  escape_pressed = false;
}

TEST(ReportPreview, APrintoutElsewhereIsLeftAlone) {
  TestScreen t;  // no keys: a preview would throw for want of one
  StringOutput out;
  out.line("x");
  preview_report(t.screen, out);
  EXPECT_EQ(t.term.row_text(2), std::string(80, ' '));
}

}  // namespace
}  // namespace payroll
