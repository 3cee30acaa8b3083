/*
 * Drives the parameters screen with queued keys against two real data folders and checks the
 * session and the drawn text afterwards. The folders hold different numbers of services, so the
 * count loaded on leaving tells which one was current. A test that needs to see the open box lets
 * the keys run out: OutOfKeys then leaves the screen function before the box is closed.
 */
#include "shell/parameters_screen.h"

#include <gtest/gtest.h>

#include "core/base/failure.h"
#include "platform/keys.h"
#include "shell/session_testing.h"

namespace payroll {
namespace {

using namespace keys;

class ParametersScreenTest : public ::testing::Test {
 protected:
  // One service in the starting folder and two in "dioik". The session's list is emptied so that a
  // count seen later can only come from the screen's own load.
  ParametersScreenTest() {
    ts.write_services({"ΣΧΟΛΕΙΟ"_cp});
    ts.write_services({"ΔΙΟΙΚΗΣΗ"_cp, "ΓΡΑΦΕΙΟ"_cp}, "dioik");
    ts.session.services.clear();
  }
  /// The start of line n of the list (the rest of its 43 columns is blank).
  std::string line(int n, int length = 26) { return ts.t.text(19, 17 + n, length); }
  TestSession ts;
};

TEST_F(ParametersScreenTest, LinesAndEscLoadsTheListAndRestoresTheScreen) {
  // Columns 30 to 39 of row 19 lie under the box, so the text survives only if closing puts the
  // old contents back.
  ts.t.screen.write_text(30, 19, "UNDERNEATH", 0x1B);
  ts.t.term.press(kEsc);
  parameters_screen(ts.session);
  EXPECT_EQ(ts.session.services.count(), 1);
  EXPECT_EQ(ts.t.text(30, 19, 10), "UNDERNEATH");

  ts.t.term.press({kDown, kDown, kDown});
  EXPECT_THROW(parameters_screen(ts.session), OutOfKeys);
  EXPECT_EQ(ts.t.text(34, 17, 12), "═Παράμετροι═");
  EXPECT_EQ(line(1), " Εξοδος    : Εκπαιδευτικοί");
  EXPECT_EQ(line(2, 24), " Μονοπάτι  : C:\\sxoleia ");
  EXPECT_EQ(line(3, 19), " Χαρτί     : Στενό ");
  EXPECT_EQ(line(4, 13), " Εκτυπωτής : ");
  // 26 columns of text and 17 blanks make up the full 43.
  EXPECT_EQ(ts.t.text(19, 18, 43), line(1) + std::string(17, ' '));
  EXPECT_EQ(ts.t.attr(19, 21), kColourScheme.highlight);  // item 4, 10 wide
  EXPECT_EQ(ts.t.attr(29, 21), kColourScheme.normal);
}

TEST_F(ParametersScreenTest, StaffKindSwitchesToTheOtherWorkingFolder) {
  // Starts away from the expected values, so that the reset to service 1 and the pending flag
  // show.
  ts.session.run.current_service = 2;
  ts.session.run.service_pending = false;
  ts.t.term.press({kEnter, kEsc});
  parameters_screen(ts.session);
  EXPECT_EQ(ts.session.run.staff_kind, StaffKind::administrative);
  EXPECT_FALSE(ts.session.run.teaching());
  EXPECT_EQ(ts.session.services.count(), 2);
  EXPECT_EQ(ts.session.run.current_service, 1);
  EXPECT_TRUE(ts.session.run.service_pending);
  EXPECT_THROW(parameters_screen(ts.session), OutOfKeys);  // shown again, no key
  EXPECT_EQ(line(1), " Εξοδος    : Διοικητικοί  ");
  EXPECT_EQ(line(2, 22), " Μονοπάτι  : C:\\dioik ");
}

TEST_F(ParametersScreenTest, PathLineIgnoresAMissingFolder) {
  ts.t.term.press({kDown, kEnter}).type("..\\nowhere").press(kEnter);
  // The list stays on item 2 after the failed change, so Enter alone opens the path field again.
  ts.t.term.press({kEnter}).type("..\\DIOIK").press({kEnter, kEsc});
  parameters_screen(ts.session);
  EXPECT_EQ(ts.session.services.count(), 2);
  EXPECT_EQ(ts.session.run.staff_kind, StaffKind::teaching);  // only the folder changed
}

TEST_F(ParametersScreenTest, LeavingAFolderWithoutServicesListEnds) {
  // The folder itself stays, so changing into it works and the failure comes from loading the list
  // on leaving.
  std::filesystem::remove(ts.root / "dioik" / "sxoleia.dat");
  ts.t.term.press({kEnter, kEsc});
  try {
    parameters_screen(ts.session);
    FAIL();
  } catch (const IoError& e) {
    EXPECT_EQ(e.code, 2);
  }
}

TEST_F(ParametersScreenTest, PaperAndPrinterModel) {
  // Two Downs and Enter switch the paper on item 3; one more Down and three Enters step the model
  // on item 4.
  ts.t.term.press({kDown, kDown, kEnter, kDown, kEnter, kEnter, kEnter, kEsc});
  parameters_screen(ts.session);
  EXPECT_TRUE(ts.session.output.wide_paper);
  EXPECT_EQ(ts.session.output.printer_model, 0);  // 4, 5, 6 ("PDF"), then round to 0
  EXPECT_EQ(ts.session.printer_sequences.condensed,
            printer_sequences(PrinterModel::hp_laser).condensed);
}

TEST_F(ParametersScreenTest, PdfFollowsIbmModeInThePrinterModels) {
  // Up from the first item goes round to the fourth, and two Enters lead from model 4 to 6.
  ts.t.term.press({kUp, kEnter, kEnter});
  EXPECT_THROW(parameters_screen(ts.session), OutOfKeys);
  EXPECT_EQ(line(4, 17), " Εκτυπωτής : PDF ");
  EXPECT_EQ(ts.session.printer_sequences.bold_on, printer_sequences(PrinterModel::epson).bold_on);
}

}  // namespace
}  // namespace payroll
