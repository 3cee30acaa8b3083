#include "shell/printer_output.h"

#include <gtest/gtest.h>

#include "core/base/failure.h"
#include "shell/session_testing.h"

namespace payroll {
namespace {

TEST(PrinterOutputTest, UnsetPortPrintsIntoTheSpoolAfterTheModelsInitialisation) {
  TestSession ts;
  ts.session.output.printer_port = 2;
  ts.session.output.printer_model = static_cast<int>(PrinterModel::hp_laser);
  ts.session.printer_sequences = printer_sequences(PrinterModel::hp_laser);
  {
    std::unique_ptr<ReportOutput> out = open_printer(ts.session);
    ASSERT_TRUE(out);
    out->line("ΓΡΑΜΜΗ"_cp);
  }
  const PrinterSequences& q = ts.session.printer_sequences;
  EXPECT_EQ(read_whole_file(ts.root / "spool" / "lpt2.prn"),
            q.wide_off + q.underline_off + q.bold_off + std::string("ΓΡΑΜΜΗ"_cp) + "\r\n");
}

TEST(PrinterOutputTest, FileSettingAndABadSetting) {
  TestSession ts;
  std::string target = (ts.root / "out.prn").string();
  ts.session.installation.printers[0] = "file: " + target;
  { open_printer(ts.session)->write("abc"); }
  EXPECT_EQ(read_whole_file(target), "abc");
  ts.session.installation.printers[0] = "printer please";
  EXPECT_THROW(open_printer(ts.session), IoError);
}

}  // namespace
}  // namespace payroll
