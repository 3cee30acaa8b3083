/*
 * Sums register slots into year totals and builds the pieces of text the printouts have in common.
 * Rows and frame lines take their style from the same context, so they line up only when both get
 * that context and the cells are as wide as the widths given to the frame. Text is in code page
 * 737, one byte per character, so string lengths can serve as column counts.
 */
#include "reports/register/register_printouts.h"

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/base/text.h"

namespace payroll {

namespace {

// The two modes differ only when a slot that does not count as written still holds amounts. The
// item count comes from the record, so either program's size works.
ResultsVector slot_totals(const RegisterRecord& record, bool written_only) {
  ResultsVector totals(record.item_count());
  for (int slot = 1; slot <= RegisterRecord::kSlotCount; ++slot) {
    if (written_only && !record.is_slot_written(slot)) continue;
    for (int i = 0; i < record.item_count(); ++i) totals[i] += record.amount(slot, i);
  }
  return totals;
}

constexpr int kFirstOvertimeSlot = 16;
constexpr int kLastOvertimeSlot = 19;

}  // namespace

bool is_overtime_slot(int slot, Program program) {
  // Only slot 16 is taken out for subpay; its slots 17 to 19 still pass the range test below.
  if (program == Program::subpay && slot == kLeaveCompensationSlot) return false;
  return slot >= kFirstOvertimeSlot && slot <= kLastOvertimeSlot;
}

ResultsVector written_slot_totals(const RegisterRecord& record) { return slot_totals(record, true); }

ResultsVector all_slot_totals(const RegisterRecord& record) { return slot_totals(record, false); }

std::string amount_field(double amount, int width) {
  // Rounding comes before the zero test, so 0.004 gives blanks and not 0.00.
  const double cents = round_cents(amount);
  return cents == 0 ? blanks(width) : amount_text(cents, width, 2);
}

std::string column_separator(const RegisterPrintoutContext& ctx) {
  return ctx.vertical_lines ? std::string("│"_cp) : std::string(" ");
}

std::string table_row(const RegisterPrintoutContext& ctx, const std::vector<std::string>& cells) {
  const std::string bar = column_separator(ctx);
  std::string text;
  // Cells are joined as they come, without padding.
  for (const std::string& cell : cells) text += bar + cell;
  return text + bar;
}

void frame_line(const RegisterPrintoutContext& ctx, const std::vector<int>& widths,
                std::string_view left, std::string_view joint, std::string_view right) {
  // Still one line of output, so a table takes as many lines with the setting off as on.
  if (!ctx.vertical_lines) {
    ctx.out.line("");
    return;
  }
  const bool plain = ctx.plain_borders;
  const char fill = plain ? '_' : "─"_cp[0];
  // With one-character corners and joints, widths 5 and 3 give 1 + 5 + 1 + 3 + 1 = 11 characters,
  // the length of a table_row() with such cells.
  std::string text = plain ? "_" : std::string(left);
  for (std::size_t c = 0; c < widths.size(); ++c) {
    if (c > 0) text += plain ? "_" : std::string(joint);
    text.append(static_cast<std::size_t>(widths[c]), fill);
  }
  text += plain ? "_" : std::string(right);
  ctx.out.line(text);
}

std::string_view staff_noun(const RegisterPrintoutContext& ctx) {
  return ctx.teaching ? " εκπαιδευτικός"_cp : " υπάλληλος"_cp;
}

std::string emphasised(const RegisterPrintoutContext& ctx, std::string_view text) {
  // The sequences count in the string's length, so any padding has to be done on the text
  // beforehand.
  return ctx.sequences.wide_on + std::string(text) + ctx.sequences.wide_off;
}

std::string place_and_date(const RegisterPrintoutContext& ctx, std::string_view day_month) {
  return trim_right(ctx.service.city()) + ", " + std::string(day_month) +
         std::to_string(ctx.current_year);
}

void signature_block(const RegisterPrintoutContext& ctx, std::string_view place_line,
                     int empty_lines) {
  auto signature_line = [&ctx](std::string_view text) {
    ctx.out.line(blanks(45) + pad(text, 35, 'C'));
  };
  if (!place_line.empty()) signature_line(place_line);
  signature_line("Ο Εκκαθαριστής"_cp);
  for (int i = 0; i < empty_lines; ++i) ctx.out.line("");
  signature_line(trim_right(ctx.service.clearing_officer()));
  // Ends the page, so whatever belongs on it must be printed before this block.
  ctx.out.page_end();
}

}  // namespace payroll
