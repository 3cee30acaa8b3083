/*
 * Prints through open_printer with ports set to the spool, a file or a command, and reads back
 * what arrived. The tests end most jobs by letting the output go out of scope, so the destructor's
 * path is covered as well as end_job. Ports are set through printers[0], which is port 1, the one
 * a fresh test session uses.
 */
#include "shell/printer_output.h"

#include <gtest/gtest.h>

#include "core/base/failure.h"
#include "pdf/pdf_testing.h"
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
  // The initialisation comes first, then the line with the CR LF that line() adds; no form feed,
  // as no page was ended.
  EXPECT_EQ(read_whole_file(ts.root / "spool" / "lpt2.prn"),
            q.wide_off + q.underline_off + q.bold_off + std::string("ΓΡΑΜΜΗ"_cp) + "\r\n");
}

TEST(PrinterOutputTest, FileSettingAndABadSetting) {
  TestSession ts;
  std::string target = (ts.root / "out.prn").string();
  ts.session.installation.printers[0] = "file: " + target;
  { open_printer(ts.session)->write("abc"); }
  // Exactly these three bytes: the model a fresh session starts with adds no initialisation.
  EXPECT_EQ(read_whole_file(target), "abc");
  ts.session.installation.printers[0] = "printer please";
  // The setting is parsed while the job is constructed, so this throws before any wait for the
  // printer.
  EXPECT_THROW(open_printer(ts.session), IoError);
}

// With the model "PDF" the port's command receives the printout's PDF, laid out for the
// paper: wide paper is landscape.
TEST(PrinterOutputTest, APdfJobSendsItsDocumentToThePortsCommand) {
  TestSession ts;
  const std::string received = (ts.root / "received.pdf").string();
  // tee copies its standard input to the file, so the file holds just what the port sent.
  ts.session.installation.printers[0] = "command: tee " + received;
  ts.session.output.printer_model = static_cast<int>(PrinterModel::pdf);
  ts.session.output.wide_paper = true;
  {
    std::unique_ptr<ReportOutput> out = open_printer(ts.session);
    ASSERT_TRUE(out);
    out->line("ΜΙΣΘΟΔΟΤΙΚΗ 1234.56"_cp);
    EXPECT_FALSE(std::filesystem::exists(received));  // nothing until the job ends
    out->end_job();
  }
  // The line went in as code page 737 and is searched for in the source's own encoding, so this
  // also checks the mapping of the Greek letters.
  EXPECT_NE(testing::pdf_text(received).find("ΜΙΣΘΟΔΟΤΙΚΗ 1234.56"), std::string::npos);
  EXPECT_GT(testing::pdf_info(received).width, testing::pdf_info(received).height);
}

TEST(PrinterOutputTest, APdfJobOnTheSpoolAndOneThatStops) {
  TestSession ts;
  ts.session.output.printer_model = static_cast<int>(PrinterModel::pdf);
  try {
    std::unique_ptr<ReportOutput> out = open_printer(ts.session);
    out->line("ΑΝΕΠΙΤΥΧΗΣ"_cp);
    // Unwinding destroys the output with one more exception in flight than when it was made, so
    // its PDF is dropped.
    throw IoError{101, "disk"};
  } catch (const IoError&) {
  }
  EXPECT_FALSE(std::filesystem::exists(ts.root / "spool" / "lpt1.pdf"));  // an incomplete printout
  { open_printer(ts.session)->line("ΕΚΤΥΠΩΣΗ"_cp); }
  const std::string spooled = (ts.root / "spool" / "lpt1.pdf").string();
  EXPECT_NE(testing::pdf_text(spooled).find("ΕΚΤΥΠΩΣΗ"), std::string::npos);
  // Wide paper was not asked for, so the page is upright.
  EXPECT_LT(testing::pdf_info(spooled).width, testing::pdf_info(spooled).height);
  EXPECT_FALSE(std::filesystem::exists(ts.root / "spool" / "lpt1.prn"));
}

// A command that fails is the job's failure, told when the job ends.
TEST(PrinterOutputTest, APdfJobWhoseCommandFails) {
  TestSession ts;
  ts.session.installation.printers[0] = "command: false";
  ts.session.output.printer_model = static_cast<int>(PrinterModel::pdf);
  std::unique_ptr<ReportOutput> out = open_printer(ts.session);
  out->line("ΑΒΓ"_cp);
  try {
    // Called explicitly because the destructor swallows IoError and the failure would go unseen.
    out->end_job();
    FAIL();
  } catch (const IoError& e) {
    EXPECT_EQ(e.code, 160);
  }
}

}  // namespace
}  // namespace payroll
