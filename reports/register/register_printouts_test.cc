#include "reports/register/register_printouts.h"

#include <gtest/gtest.h>

#include "core/base/failure.h"
#include "reports/lists/list_page.h"
#include "reports/register/register_printouts_testing.h"

namespace payroll {
namespace {

using testing::lines;
using testing::post;

TEST(RegisterPrintouts, YearTotalsOfTheWrittenSlotsOrOfAllSlots) {
  RegisterRecord r;
  post(r, 1, {{14, 100}, {42, 80}});
  post(r, 25, {{14, 0.5}});
  r.set_amount(3, 14, 7);    // not marked: skipped by the written totals
  r.set_amount(20, 14, 11);  // "ΕΚΤΑΚΤΕΣ ΑΜΟΙΒ." always counts as written
  const ResultsVector written = written_slot_totals(r);
  EXPECT_DOUBLE_EQ(written[14], 111.5);
  EXPECT_DOUBLE_EQ(written[42], 80);
  EXPECT_DOUBLE_EQ(all_slot_totals(r)[14], 118.5);
}

// A difference paid back is stored as negative amounts: they add in like any other.
TEST(RegisterPrintouts, NegativeAmountsAddInLikeAnyOther) {
  RegisterRecord r;
  post(r, 3, {{0, 900}, {14, 900}});
  post(r, 21, {{0, -120.40}, {14, -120.40}});
  r.set_amount(4, 14, -2);  // not written: only the certificates' totals take it
  EXPECT_NEAR(written_slot_totals(r)[0], 779.60, 1e-9);
  EXPECT_NEAR(written_slot_totals(r)[14], 779.60, 1e-9);
  EXPECT_NEAR(all_slot_totals(r)[14], 777.60, 1e-9);
}

TEST(RegisterPrintouts, AmountFieldsLeaveZeroBlankAndShowTheSignAndGradeZeroIsBlank) {
  EXPECT_EQ(amount_field(1234.5, 9), "  1234.50");
  EXPECT_EQ(amount_field(0, 6), "      ");
  EXPECT_EQ(amount_field(-3, 6), " -3.00");
  EXPECT_EQ(amount_field(0.004, 6), "      ");   // rounds to nothing
  EXPECT_EQ(amount_field(-0.004, 6), "      ");  // and so does this
  EXPECT_EQ(pay_grade_text(7, 2), " 7");
  EXPECT_EQ(pay_grade_text(255, 2), "255");  // a typed -1: the byte as stored
  EXPECT_EQ(pay_grade_text(0, 0), "");
}

TEST(RegisterPrintouts, TablesWithAndWithoutVerticalLines) {
  testing::PrintoutFixture f;
  RegisterPrintoutContext ctx = f.context(true);
  frame_line(ctx, {2, 3}, "┌"_cp, "┬"_cp, "┐"_cp);
  f.out.line(table_row(ctx, {"ab", "cde"}));
  ctx.plain_borders = true;
  frame_line(ctx, {2, 3}, "└"_cp, "┴"_cp, "┘"_cp);
  ctx.vertical_lines = false;
  frame_line(ctx, {2, 3}, "└"_cp, "┴"_cp, "┘"_cp);
  f.out.line(table_row(ctx, {"ab", "cde"}));
  EXPECT_EQ(f.out.text(), lines({"┌──┬───┐", "│ab│cde│", "________", "", " ab cde "}));
}

TEST(RegisterPrintouts, SignatureBlockWithAndWithoutThePlaceLine) {
  testing::PrintoutFixture f;
  const RegisterPrintoutContext ctx = f.context();
  signature_block(ctx, place_and_date(ctx, "2-2-"));
  signature_block(ctx, "", 1);
  // Centred in 35 after 45 blanks; the odd blank goes to the right.
  const std::string place = std::string(55, ' ') + "ΑΘΗΝΑ, 2-2-2011" + std::string(10, ' ');
  const std::string officer = std::string(55, ' ') + "Ο Εκκαθαριστής" + std::string(11, ' ');
  const std::string name = std::string(57, ' ') + "ΝΙΚΟΥ ΕΛΕΝΗ" + std::string(12, ' ');
  EXPECT_EQ(f.out.text(), lines({place, officer, "", "", "", "", "", name}) + "\f" +
                              lines({officer, "", name}) + "\f");
}

}  // namespace
}  // namespace payroll
