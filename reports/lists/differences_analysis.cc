/*
 * Prints one piece of a differences run as a page: headings, the employee and period, the two
 * grade lines, then a table of items. It calculates no pay; the amounts come ready in the columns
 * and are only formatted. The catalogue gives each item's name and code, and the context's
 * ListItems decides which items appear and where the table is broken by empty lines.
 */
#include "reports/lists/differences_analysis.h"

#include "core/base/cp737.h"
#include "core/base/dates.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "reports/lists/list_page.h"

namespace payroll {

namespace {

std::string cp(std::string_view t) { return std::string(t); }

// Both callers' labels carry their own padding, so the grades and allowances of the two lines
// stand under each other.
std::string grade_line(std::string_view label, const EmployeeRecord& r) {
  return cp(label) + pad(std::to_string(r.pay_grade()), 2, 'R') + blanks(12) + " 0%" + blanks(10) +
         amount_text(r.family_allowance(), 7, 2) + cp(" Ευρώ"_cp);
}

// Zero amounts are left blank as in every table; a negative difference is printed with its
// sign, so the blank is for zero only.
std::string cell(double amount, int width) {
  // Rounding comes before the test, so 0.004 and -0.004 are blank too. The blank is as wide as the
  // amount, which keeps the later columns in place.
  return round_cents(amount) == 0 ? blanks(width) : amount_text(amount, width, 2);
}

// The line is 20 + 7 + 11 + 10 + 10 + 10 = 68 characters, and 77 with the bonus share. The item
// indexes the columns directly, with no range check, so they must be as long as the program's
// items.
std::string item_line(const ListContext& ctx, int item, const DifferenceColumns& v, bool bonuses) {
  const auto i = static_cast<std::size_t>(item);
  std::string line = pad(ctx.catalogue.item_name(item), 20, 'L') +
                     pad(ctx.catalogue.item_code(item), 7, 'L') + cell(v.entitled[i], 11) +
                     cell(v.received[i], 10) + cell(v.difference[i], 10) + cell(v.amount[i], 10);
  if (bonuses) line += cell(v.bonus_share[i], 9);
  return line;
}

}  // namespace

void differences_analysis(const ListContext& ctx, const EmployeeRecord& entitled,
                          const EmployeeRecord& received, const DifferencePiece& piece,
                          const DifferenceColumns& v) {
  ReportOutput& out = ctx.out;
  const PrinterSequences& s = ctx.paper.sequences;
  if (ctx.paper.kenhgram) out.line("");
  out.line(ctx.header.ministry_heading);
  out.line(cp("ΠΡΩΤΟΒΑΘΜΙΑ ΕΚΠΑΙΔΕΥΣΗ"_cp));
  out.line(ctx.header.service.title());
  out.line("");
  out.line(blanks(22) + s.wide_on + cp("ΑΝΑΛΥΣΗ ΔΙΑΦΟΡΩΝ"_cp) + s.wide_off);
  out.line("");
  out.line("");
  out.line(pad(list_name(entitled), 80, 'C'));
  out.line("");
  out.line(blanks(20) + cp("Από "_cp) + date_text(piece.start) + cp(" μέχρι "_cp) +
           date_text(piece.end) + cp(" μέρες "_cp) + std::to_string(piece.days));
  out.line("");
  out.line(cp("               Μ.Κλιμάκιο    Χρονοεπίδομα        Οικ. Βάρη"_cp));
  out.line(grade_line("Δικαιούται         "_cp, entitled));
  out.line(grade_line("Πήρε               "_cp, received));
  // Underlining is switched on in a line of its own and off at the end of the heading, so the
  // heading is underlined and the items are not.
  out.line(s.underline_on);
  // Decided once for the piece, so that its item lines all have the same width, even where an
  // item's own share is zero.
  const bool bonuses = !piece.bonus_codes.empty();
  out.line(cp("ΑΠΟΛΑΒΕΣ             ΚΩΔΙΚΟΣ  ΔΙΚΑΙΟΥΤΑΙ    ΠΗΡΕ    ΔΙΑΦΟΡΑ     ΠΟΣΟ"_cp) +
           pad(bonus_share_heading(piece.bonus_codes), 9, 'R') + s.underline_off);
  const ListItems& items = ctx.items;
  for (const int i : items.differenced) {
    if (i == items.income_tax) continue;  // the tax of the differences is set at the closing
    // With permpay's gross at 14 and tax at 15, empty lines come before items 14 and 16, which
    // sets the gross apart from the items on either side.
    if (i == items.gross || i == items.income_tax + 1) out.line("");
    out.line(item_line(ctx, i, v, bonuses));
  }
  out.page_end();
}

}  // namespace payroll
