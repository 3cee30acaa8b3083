#include "shell/report_file_output.h"

#include <gtest/gtest.h>

#include "core/base/failure.h"
#include "pdf/pdf_testing.h"
#include "shell/report_destinations.h"
#include "shell/session_testing.h"

namespace payroll {
namespace {

namespace fs = std::filesystem;

struct ReportFileOutputTest : ::testing::Test {
  ReportFileOutputTest() { ts.session.output.printer_model = static_cast<int>(PrinterModel::pdf); }
  std::unique_ptr<ReportFileOutput> open() { return open_report_file(ts.session, "PRINTS\\SCH1.mht"); }
  fs::path text_file() { return ts.in_folder("prints/SCH1.mht"); }
  fs::path pdf_file() { return ts.in_folder("prints/SCH1.mht.pdf"); }
  TestSession ts;
};

// The printer model "PDF" writes the printout's text file and its PDF beside it; both are
// named in the run's summary, and a run of nobody leaves neither.
TEST_F(ReportFileOutputTest, ThePdfBesideTheTextFile) {
  RunSummary summary;
  {
    const std::unique_ptr<ReportFileOutput> out = open();
    out->name_in(summary, ts.session.data().mapper());
    out->line("ΒΕΒΑΙΩΣΗ ΑΠΟΔΟΧΩΝ 1520.30"_cp);
    summary.employees = 1;
    out->end(summary);
  }
  ASSERT_EQ(summary.files.size(), 2u);
  EXPECT_EQ(summary.files[0].shown, "prints\\SCH1.mht");
  EXPECT_EQ(summary.files[1].shown, "prints\\SCH1.mht.pdf");
  EXPECT_EQ(read_whole_file(text_file()), std::string("ΒΕΒΑΙΩΣΗ ΑΠΟΔΟΧΩΝ 1520.30"_cp) + "\r\n");
  EXPECT_NE(testing::pdf_text(pdf_file()).find("ΒΕΒΑΙΩΣΗ ΑΠΟΔΟΧΩΝ 1520.30"), std::string::npos);

  fs::remove(text_file());
  fs::remove(pdf_file());
  RunSummary nobody;
  {
    const std::unique_ptr<ReportFileOutput> out = open();
    out->name_in(nobody, ts.session.data().mapper());
    out->line("ΚΑΝΕΙΣ"_cp);
    out->end(nobody);
  }
  EXPECT_TRUE(nobody.files.empty());
  EXPECT_TRUE(fs::is_empty(ts.in_folder("prints")));
}

// An output closed by going away (a summary that is not ended by its run) writes both; one
// given up by a failure leaves neither. Another model writes no PDF.
TEST_F(ReportFileOutputTest, ClosedOnTheWayOutOrGivenUp) {
  { open()->line("ΣΥΝΟΛΑ"_cp); }
  EXPECT_NE(testing::pdf_text(pdf_file()).find("ΣΥΝΟΛΑ"), std::string::npos);
  fs::remove(text_file());
  fs::remove(pdf_file());
  try {
    const std::unique_ptr<ReportFileOutput> out = open();
    out->line("ΜΙΣΗ"_cp);
    throw IoError{101, "disk"};
  } catch (const IoError&) {
  }
  EXPECT_TRUE(fs::is_empty(ts.in_folder("prints")));
  ts.session.output.printer_model = static_cast<int>(PrinterModel::epson);
  { open()->line("ΣΥΝΟΛΑ"_cp); }
  EXPECT_TRUE(fs::exists(text_file()));
  EXPECT_FALSE(fs::exists(pdf_file()));
}

// Both are closed for the run's commit to put in place, under their temporary names.
TEST_F(ReportFileOutputTest, ClosedUnplacedForTheCommit) {
  RunSummary summary;
  summary.employees = 1;
  const std::unique_ptr<ReportFileOutput> out = open();
  out->line("ΚΑΤΑΣΤΑΣΗ"_cp);
  const std::vector<WrittenFile> written = out->end_unplaced(summary);
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written[0].path, text_file().string());
  EXPECT_EQ(written[1].path, pdf_file().string());
  for (const WrittenFile& w : written) {
    EXPECT_FALSE(fs::exists(w.path));
    put_in_place(w);
  }
  EXPECT_NE(testing::pdf_text(pdf_file()).find("ΚΑΤΑΣΤΑΣΗ"), std::string::npos);
}

}  // namespace
}  // namespace payroll
