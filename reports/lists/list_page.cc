#include "reports/lists/list_page.h"

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/base/text.h"

namespace payroll {

namespace {

constexpr char kBar = "│"_cp[0];
constexpr char kDash = "─"_cp[0];

int header_width(const ListContext& ctx) { return ctx.paper.wide ? 50 : 30; }
int header_gap(const ListContext& ctx) { return ctx.paper.wide ? 40 : 7; }

std::string left(std::string_view t, int w) { return pad(t, w, 'L'); }
std::string right(std::string_view t, int w) { return pad(t, w, 'R'); }

// A title line: blanks so that the title ends in column 40 (narrow) or 68 (wide), the title
// between wide_on and wide_off. The column counts characters, not control bytes.
void title_line(const ListContext& ctx, std::string_view title) {
  const int end = ctx.paper.wide ? 68 : 40;
  const PrinterSequences& s = ctx.paper.sequences;
  ctx.out.line(blanks(end - static_cast<int>(title.size())) + s.wide_on + std::string(title) +
               s.wide_off);
}

// The pay-item columns 2..16 of one employee line (0, 1 or 2), each closed by "│".
std::string amount_columns(const ListItems& items, const ResultsVector& amounts, int line) {
  std::string text;
  for (int c = 2; c <= items.columns(); ++c) {
    text += amount_text_or_blank(amounts[3 * (c - 2) + line], items.column_width(c), 2);
    text += kBar;
  }
  return text;
}


std::string branch_before_slash(std::string_view branch) {
  return left(branch.substr(0, branch.find('/')), 4);
}

}  // namespace

ListPaper list_paper(bool wide, PrinterModel model, bool kenhgram) {
  return {wide, model == PrinterModel::windows, printer_sequences(model), kenhgram};
}

void page_header(const ListContext& ctx, int page) {
  const int w = header_width(ctx);
  const std::string gap = blanks(header_gap(ctx));
  const ListHeader& h = ctx.header;
  if (ctx.paper.kenhgram) ctx.out.line("");
  ctx.out.line(left(h.ministry_heading, w) + std::string("ΑΡΙΘ.ΚΩΔ. "_cp) + right("19", 3) + gap +
               std::string("Ετος "_cp) + std::to_string(h.year) + std::string("  Αρ."_cp));
  ctx.out.line(left(h.administrative ? "ΚΕΝΤΡΙΚΗ ΥΠΗΡΕΣΙΑ"_cp : "ΠΡΩΤΟΒΑΘΜΙΑ ΕΚΠΑΙΔΕΥΣΗ"_cp, w) +
               "     >>   " + right(h.administrative ? "110" : "210", 3) + gap +
               std::string("Εκκ.: "_cp) + h.service.clearing_officer().substr(0, 26));
  ctx.out.line(left(h.service.title(), w) + std::string("  Σελίδα  "_cp) + int_text(page, 3) + gap +
               std::string("Αρ.Λογ. "_cp) + h.service.debit_account());
  ctx.out.line(h.service.eap_code());
}

void list_heading(const ListContext& ctx) {
  const ListHeader& h = ctx.header;
  const std::string title = upper_text(h.heading_title);
  title_line(ctx, ctx.paper.wide ? spread(title) : title);
  if (h.quarterly) title_line(ctx, "Τ Ρ Ι Μ Η Ν Ω Ν   Α Π Ο Δ Ο Χ Ω Ν"_cp);
  ctx.out.line(left(std::string("ΓΙΑ ΤΗ ΔΟΥ "_cp) + h.service.public_fund(), 30) +
               right(h.list_title, ctx.paper.wide ? 101 : 42) +
               (ctx.paper.wide ? std::string() : ctx.paper.sequences.condensed));
  border_line(ctx, "┌"_cp, "┬"_cp, "┐"_cp);
  for (int line = 0; line < 3; ++line) {
    std::string text(1, kBar);
    text += left(ctx.catalogue.header_row(line), ctx.items.column_width(1));
    text += kBar;
    for (int c = 2; c <= ctx.items.columns(); ++c) {
      text += left(ctx.catalogue.header_row(3 * (c - 2) + line + 3), ctx.items.column_width(c));
      text += kBar;
    }
    ctx.out.line(text);
  }
  border_line(ctx, "├"_cp, "┼"_cp, "┤"_cp);
}

void border_line(const ListContext& ctx, std::string_view left_char, std::string_view joint,
                 std::string_view right_char) {
  const bool plain = ctx.paper.plain_borders;
  const char fill = plain ? '_' : kDash;
  std::string text = plain ? "_" : std::string(left_char);
  for (int c = 1; c <= ctx.items.columns(); ++c) {
    if (c > 1) text += plain ? "_" : std::string(joint);
    text.append(static_cast<std::size_t>(ctx.items.column_width(c)), fill);
  }
  text += plain ? "_" : std::string(right_char);
  ctx.out.line(text);
}

void closing_line(const ListContext& ctx) {
  const std::size_t width = static_cast<std::size_t>(ctx.items.line_width());
  if (ctx.paper.plain_borders) {
    ctx.out.line(std::string(width, '_'));
    return;
  }
  ctx.out.line(std::string("└"_cp) + std::string(width - 2, kDash) + std::string("┘"_cp));
}

std::string pay_grade_text(std::uint8_t stored, int width) {
  return stored > 0 ? int_text(stored, width) : blanks(width);
}

std::string list_name(const EmployeeRecord& record) {
  return trim_right(trim_left(record.surname())) + " " + trim_right(trim_left(record.first_name()));
}

void employee_lines(const ListContext& ctx, int number, const EmployeeRecord& record,
                    const ResultsVector& amounts, double strike_days) {
  const std::string bar(1, kBar);
  ctx.out.line(bar + left(std::to_string(number), 3) + left(list_name(record), 16) + bar +
               amount_columns(ctx.items, amounts, 0));
  ctx.out.line(bar + left(record.register_no(), 7) + pay_grade_text(record.pay_grade(), 3) + blanks(4) +
               amount_text_or_blank(strike_days, 5, 1) + bar + amount_columns(ctx.items, amounts, 1));
  const PrinterSequences& s = ctx.paper.sequences;
  ctx.out.line(s.underline_on + bar + branch_before_slash(record.branch()) +
               right(record.bank_account(), 15) + bar + amount_columns(ctx.items, amounts, 2) + s.underline_off);
}

}  // namespace payroll
