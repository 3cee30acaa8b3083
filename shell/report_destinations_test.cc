/*
 * Opens a file and a screen output through the session's openers and checks what each one
 * received.
 */
#include "shell/report_destinations.h"

#include <gtest/gtest.h>

#include "core/base/failure.h"
#include "shell/session_testing.h"

namespace payroll {
namespace {

TEST(ReportDestinationsTest, FileInPrintsAndScreenPreview) {
  TestSession ts;
  DestinationOpeners openers = report_destinations(ts.session);
  {
    std::unique_ptr<ReportOutput> out = open_destination(kOutputFile, openers, "PRINTS\\list.txt");
    out->line("ΓΡΑΜΜΗ"_cp);
    out->page_end();
  }
  // The file is read after the output has gone out of scope, which closes it; the form feed comes
  // from page_end.
  EXPECT_EQ(read_whole_file(ts.in_folder("prints/list.txt")), std::string("ΓΡΑΜΜΗ"_cp) + "\r\n\f");

  std::unique_ptr<ReportOutput> screen = open_destination(kOutputScreen, openers, "");
  screen->line("A");
  EXPECT_EQ(dynamic_cast<TextListOutput&>(*screen).lines().count(), 1);

  // With its folder gone the file cannot be created, and the opener does not make the folder
  // again.
  std::filesystem::remove_all(ts.root / "sxoleia" / "prints");
  EXPECT_THROW(open_destination(kOutputFile, openers, "PRINTS\\list.txt"), IoError);
}

}  // namespace
}  // namespace payroll
