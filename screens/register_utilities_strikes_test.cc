/*
 * Checks the strike table as bare rows, on the screen and on paper. The fixture writes one service
 * with two employees, the first with a strike in March, and replaces the printer with an output
 * that appends to a string. Keys are queued before each run, and keys_left being 0 proves that the
 * dialog and the service prompt used them all.
 */
#include "screens/register_utilities_strikes.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "screens/register_utilities_testing.h"

namespace payroll {
namespace {

using namespace keys;

// 100.00 strike deduction in March against 1250.00 earnings and 250.00 contributions, and
// 250.00 more in item 27, which only the printed table counts.
RegisterRecord strike_in_march() {
  // months_posted puts 1000.00 in item 0, and item 12 brings the earnings to 1250.00. Less the
  // 250.00 of item 16, the base is 1000.00 on the screen; item 27 lowers it to 750.00 on paper.
  RegisterRecord r = months_posted(3);
  r.set_amount(3, 12, 250);
  r.set_amount(3, 16, 250);
  r.set_amount(3, 27, 250);
  r.set_amount(3, 40, 100);
  return r;
}

// strike_days owns the output and destroys it on return, so the bytes go to a string of the
// fixture that outlives it.
struct SharedOutput : ReportOutput {
  explicit SharedOutput(std::string& t) : text(t) {}
  void write(std::string_view bytes) override { text.append(bytes); }
  std::string& text;
};

class StrikeDaysTest : public ::testing::Test {
 protected:
  StrikeDaysTest() {
    ts.write_services({"ΠΡΩΤΟ"_cp});
    write_service_files(ts, "SCH1",
                        {{"ΑΛΦΑ"_cp, 1, strike_in_march()}, {"ΒΗΤΑ"_cp, 2, RegisterRecord()}});
    ts.session.open_printer = [this](Session&) { return std::make_unique<SharedOutput>(printed); };
  }
  TestSession ts;
  std::string printed;
};

TEST_F(StrikeDaysTest, RowOfTheMonths) {
  const std::string row =
      strike_row(1, "ΑΛΦΑ ΝΙΚΟΣ"_cp, strike_in_march(), register_items(Program::permpay), false);
  // A month posted without a strike shows a dot, one not posted a dash.
  EXPECT_EQ(cp737_to_utf8(row),
            "  1  ΑΛΦΑ ΝΙΚΟΣ              .   .  2.5  -   -   -   -   -   -   -   -   - ");
}

// subpay: the deduction is item 27, E items 0..10, 12 and 14, D items 17..24; the employer's
// ΙΚΑ (13), the tax (16) and the ΤΣΜΕΔΕ supplementary insurance (25) count in neither.
TEST_F(StrikeDaysTest, RowOfASubstituteOnScreenAndPaperAlike) {
  // Earnings are 1000 + 150 + 100 = 1250 and deductions 200 + 50 = 250, the same base of 1000 as
  // in the permpay row, hence the same 2.5.
  RegisterRecord r(kSubpayItemCount);
  r.set_slot_mark(2, 30);
  r.set_slot_mark(3, 30);
  for (auto [item, value] : {std::pair{0, 1000.0}, {12, 150.0}, {14, 100.0}, {13, 300.0}, {16, 80.0},
                             {17, 200.0}, {24, 50.0}, {25, 300.0}, {27, 100.0}})
    r.set_amount(3, item, value);
  const RegisterItems& items = register_items(Program::subpay);
  const std::string row =
      "  1  ΔΕΛΤΑ ΕΛΕΝΗ             -   .  2.5  -   -   -   -   -   -   -   -   - ";
  EXPECT_EQ(cp737_to_utf8(strike_row(1, "ΔΕΛΤΑ ΕΛΕΝΗ"_cp, r, items, false)), row);
  EXPECT_EQ(cp737_to_utf8(strike_row(1, "ΔΕΛΤΑ ΕΛΕΝΗ"_cp, r, items, true)), row);
}

TEST_F(StrikeDaysTest, OnTheScreen) {
  // Enter accepts the screen, "1" and Enter choose the service, and Esc ends the service prompt;
  // two rows fill no page, so no other key is needed.
  ts.t.term.press(kEnter).type("1").press(kEnter).press(kEsc);
  strike_days(ts.session);
  EXPECT_EQ(ts.t.term.keys_left(), 0u);
  EXPECT_EQ(ts.t.text(1, 1, 76),
            "α/α   Ονοματεπώνυμο         ΙΑΝ ΦΕΒ ΜΑΡ ΑΠΡ ΜΑΙ ΙΟΥΝΙΟΥΛ ΑΥΓ ΣΕΠ ΟΚΤ ΝΟΕ ΔΕΚ");
  EXPECT_EQ(ts.t.text(28, 2, 12), "  .   .  2.5");
  EXPECT_EQ(ts.t.text(1, 3, 40), "  2  ΒΗΤΑ ΝΙΚΟΣ              -   -   -  ");
  EXPECT_TRUE(printed.empty());
}

TEST_F(StrikeDaysTest, OnThePrinterWithItsHeadingAndPageEnd) {
  ts.t.term.press(kUp).press(kEnter).press(kDown).press(kEnter);  // Εκτυπωτής, then Συνέχεια
  ts.t.term.type("1").press(kEnter).press(kEsc);
  strike_days(ts.session);
  EXPECT_EQ(ts.t.term.keys_left(), 0u);
  const std::string expected =
      "α/α   Ονοματεπώνυμο         ΙΑΝ ΦΕΒ ΜΑΡ ΑΠΡ ΜΑΙ ΙΟΥΝΙΟΥΛ ΑΥΓ ΣΕΠ ΟΚΤ ΝΟΕ ΔΕΚ\r\n" +
      std::string(80, '-') + "\r\n" +
      "  1  ΑΛΦΑ ΝΙΚΟΣ              .   .  3.3  -   -   -   -   -   -   -   -   - \r\n"
      "  2  ΒΗΤΑ ΝΙΚΟΣ              -   -   -   -   -   -   -   -   -   -   -   - \r\n\f";
  // March reads 3.3 here against 2.5 on the screen: 2.5 x 1000 / 750.
  EXPECT_EQ(cp737_to_utf8(printed), expected);
  // The confirmed choice stays in the session for the next dialog.
  EXPECT_EQ(ts.session.output.output_choice, 1);
}

// One key is enough: no service is asked for after Esc.
TEST_F(StrikeDaysTest, EscInTheDialogDoesNothing) {
  ts.t.term.press(kEsc);
  strike_days(ts.session);
  EXPECT_EQ(ts.t.term.keys_left(), 0u);
  EXPECT_TRUE(printed.empty());
}

}  // namespace
}  // namespace payroll
