/*
 * Prints the blocks that end a payroll list, all from the same vector of totals indexed by pay
 * item; which item is the gross, the net or an instalment comes from the context's ListItems, so
 * one code serves different item layouts. Text goes straight to the context's output, except the
 * totals block, which builds its lines in a buffer first. The credit note page alone changes the
 * totals, and it alone can end the program, when its printed lines do not add up.
 */
#include "reports/lists/closing_blocks.h"

#include <span>

#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "core/base/numtext.h"
#include "core/base/output_buffer.h"
#include "core/base/text.h"
#include "reports/lists/list_page.h"

namespace payroll {

namespace {

// The box character is a single byte in code page 737, so the first one is the whole bar.
constexpr char kBar = "│"_cp[0];

std::string left(std::string_view t, int w) { return pad(t, w, 'L'); }
std::string centre(std::string_view t, int w) { return pad(t, w, 'C'); }
std::string right(std::string_view t, int w) { return pad(t, w, 'R'); }

// Copies the text into a std::string, so that + can join it to other strings.
std::string cp(std::string_view t) { return std::string(t); }

// One amount line of the totals block: the first total ends at the right edge of its own
// column, every later one (6 items on) spans its own column and the one before it.
void put_totals_line(OutputBuffer& buffer, const ListItems& items, int k, std::string_view label,
                     const ResultsVector& totals) {
  buffer.put(kBar);
  if (k < 3) buffer.put_repeated(' ', 18);
  else if (k == 3) buffer.put(centre(label, 25));
  else buffer.put_repeated(' ', 25);
  buffer.put_amount_or_blank(totals[k], 9, 2);
  // Line k = 0 takes items 6, 12, 18 and so on. The extra 2 in the width makes up for the bars of
  // the two columns the amount covers; without it the right edges drift from the table above.
  for (int i = k + 6; i < totals.item_count(); i += 6) {
    const int c = item_column(i);
    buffer.put_amount_or_blank(totals[i], items.column_width(c - 1) + items.column_width(c) + 2, 2);
  }
  // The lines k = 3, 4, 5 end one column short: the last column stays blank.
  if (k >= 3) buffer.put_repeated(' ', items.column_width(items.columns()) + 1);
  buffer.put(kBar);
  buffer.put("\r\n");
}

// Padding to w is what makes a second receipt column start at the same place on each line.
std::string settled_amount(double total, int w) {
  return left(cp("Εγινε εξόφληση ποσού "_cp) + amount_text(round_cents(total), 10, 2) + cp(" Ευρώ"_cp), w);
}

// A line of the credit note page; the printed amount joins the running sum.
void credit_line(const ListContext& ctx, std::string_view label, int item, double amount,
                 double& sum) {
  ctx.out.line(std::string(label) + right(ctx.catalogue.item_code(item), 6) + "    " +
               cp("ΕΥΡΩ"_cp) + "   " + amount_text(amount, 12, 2));
  // The unrounded amount is added; rounding waits for check(), so fractions of a cent in single
  // lines may cancel out.
  sum += amount;
}

void sum_line(const ListContext& ctx, std::string_view label, double amount) {
  ctx.out.line(std::string(label) + amount_text(amount, 12, 2));
}

// Both sides are rounded to cents first: 909.997 agrees with 910.00, while 910.01 does not and
// ends the program with the given code.
void check(double a, double b, int exit_code) {
  if (round_cents(a) != round_cents(b)) throw ProgramEnd{exit_code};
}

double sum_of(const ResultsVector& totals, std::span<const int> items) {
  double sum = 0;
  for (const int i : items) sum += totals[i];
  return sum;
}

}  // namespace

void totals_block(const ListContext& ctx, std::string_view label, const ResultsVector& totals) {
  border_line(ctx, "├"_cp, "┴"_cp, "┤"_cp);
  OutputBuffer buffer(ctx.out);
  // An amount covers two columns, so neighbouring columns cannot share a line; lines k and k + 3
  // alternate between them, hence the pairs 0 and 3, 1 and 4, 2 and 5.
  for (int k : {0, 3, 1, 4, 2, 5}) put_totals_line(buffer, ctx.items, k, label, totals);
  // The amount lines must leave the buffer before closing_line writes to the same output.
  buffer.flush();
  closing_line(ctx);
}

void payment_receipt(const ListContext& ctx, const ResultsVector& totals) {
  const int w = ctx.paper.wide ? 60 : 40;
  const std::string& title = ctx.header.list_title;
  const std::string payee = cp("Ο Λαβών"_cp);
  // A second instalment of exactly 0.01 still gives one column; 0.02 gives two.
  if (round_cents(totals[ctx.items.second_instalment]) > 0.01) {
    ctx.out.line(left(title + cp(" Α'15ήμερο "_cp), w) + left(title + cp(" Β'15ήμερο "_cp), w));
    ctx.out.line(settled_amount(totals[ctx.items.first_instalment], w) +
                 settled_amount(totals[ctx.items.second_instalment], w));
    ctx.out.line(blanks(7) + left(payee, w) + payee);
  } else {
    ctx.out.line(left(title, w));
    ctx.out.line(settled_amount(totals[ctx.items.first_instalment], w));
    ctx.out.line(blanks(7) + left(payee, w));
  }
  for (int i = 0; i < 3; ++i) ctx.out.line("");
}

void attestation_block(const ListContext& ctx, const ResultsVector& totals) {
  const bool narrow = !ctx.paper.wide;
  // Narrow paper needs condensed print for these lines, which run past 54 characters before the
  // second text begins. Wide paper gets an empty line instead, so the block is equally long on
  // both.
  ctx.out.line(narrow ? ctx.paper.sequences.condensed : std::string());
  ctx.out.line(left("Βεβαιώνεται το γνήσιο των υπογραφών"_cp, 54) +
               cp("Βεβαιώνεται οτι, δεν υφίσταται θέμα περικοπής των αποδοχών των υπαλλήλων μας"_cp));
  ctx.out.line(left("και εξουσιοδοτείται για την είσπραξη ο"_cp, 54) +
               cp("λόγω συμμετοχής τους σε απεργία ή στάση εργασίας κατά τον προηγούμενο μήνα"_cp));
  // Without strikes the line is still printed, empty, so the officer's lines keep their place.
  ctx.out.line(
      round_cents(totals[ctx.items.strike]) != 0
          ? blanks(54) +
                cp("εκτός των αναφερομένων στην οικεία στήλη της μισθοδοτικής κατάστασης"_cp)
          : std::string());
  const std::string officer = cp("Ο Εκκαθαριστής"_cp);
  // 38 + 16 = 54, so the second title is centred under the text that starts at column 54.
  ctx.out.line(centre(officer, 38) + blanks(16) + centre(officer, 78));
  for (int i = 0; i < 3; ++i) ctx.out.line("");
  const std::string name = trim_right(ctx.header.service.clearing_officer());
  ctx.out.line(centre(name, 38) + blanks(16) + centre(name, 78));
  // Written without a line end: it takes effect at the start of whatever is printed next and adds
  // no line to the block.
  if (narrow) ctx.out.write(ctx.paper.sequences.normal);
}

void credit_note_page(const ListContext& ctx, ResultsVector& totals) {
  const ListItems& items = ctx.items;
  ctx.out.line(blanks(30) + ctx.header.list_title);
  ctx.out.line("");
  double sum = 0;
  for (const int i : items.credit_items)
    credit_line(ctx, "ΑΡΙΘ.ΚΩΔ.ΕΞΟΔΟΥ     "_cp, i, totals[i], sum);
  // Runs before the total is printed, so on failure the last credit line is the last thing on the
  // page.
  check(sum, totals[items.gross], 1);
  sum_line(ctx, "Σ Υ Ν Ο Λ Ο                   ΕΥΡΩ   "_cp, totals[items.gross]);
  ctx.out.line("");
  ctx.out.line("Με βάση την παρούσα έχουμε πιστωθεί στη σελίδα .... του βιβλίου"_cp);
  ctx.out.line("ταμείου με τα παρακάτω ποσά"_cp);
  ctx.out.line("");
  sum_line(ctx, "ΣΤΟΥΣ ΔΙΚΑΙΟΥΧΟΥΣ             ΕΥΡΩ   "_cp, totals[items.paid]);
  ctx.out.line("");
  // Must come before the deduction lines, which print the merged amounts. The source items keep
  // their own amounts, and a second call with the same vector would add them again.
  for (const MergedItems& m : items.merges) totals[m.into] += totals[m.from];
  sum = 0;
  for (const int i : items.deduction_lines)
    credit_line(ctx, left(ctx.catalogue.item_name(i), 20), i, totals[i], sum);
  const double deductions = sum_of(totals, items.deduction_totals);
  sum_line(ctx, "ΣΥΝΟΛΟ ΚΡΑΤΗΣΕΩΝ              ΕΥΡΩ   "_cp, deductions);
  // The lines just printed, item by item, must equal the total taken from the program's deduction
  // total items.
  check(sum, deductions, 2);
  ctx.out.line("");
  check(deductions + totals[items.paid], totals[items.gross], 3);
  sum_line(ctx, "ΣΥΝΟΛΟ ΠΙΣΤΩΣΕΩΝ              ΕΥΡΩ   "_cp, totals[items.gross]);
  ctx.out.line("");
  ctx.out.line(blanks(40) + credit_note_place(ctx.header.service.public_fund()) + blanks(15) +
               digits(static_cast<std::uint16_t>(ctx.header.year), 4));
  ctx.out.line(blanks(52) + cp("Ο Υπόλογος"_cp));
  ctx.out.page_end();
}

std::string credit_note_place(std::string_view treasury) {
  const std::size_t blank = treasury.find(' ');
  if (blank == std::string_view::npos || blank == 0) return {};
  // "ΑΡΤΑΣ ΚΕΝΤΡΟ" has its blank at 5, so 4 characters remain: "ΑΡΤΑ". The test for 0 above keeps
  // blank - 1 from wrapping round; a one-letter first word gives an empty place.
  return std::string(treasury.substr(0, blank - 1));
}

}  // namespace payroll
