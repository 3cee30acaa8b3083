#include "reports/lists/list_page.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/base/output_buffer.h"
#include "core/base/text.h"

namespace payroll {

namespace {

constexpr char kBar = "│"_cp[0];
constexpr char kDash = "─"_cp[0];

int header_width(const ListContext& ctx) { return ctx.paper.wide ? 50 : 30; }
int header_gap(const ListContext& ctx) { return ctx.paper.wide ? 40 : 7; }

std::string left(std::string_view t, int w) { return pad(t, w, 'L'); }
std::string right(std::string_view t, int w) { return pad(t, w, 'R'); }

// t without its leading and trailing blanks, as trim_right(trim_left(t)) for the record's
// short fields.
std::string_view trim_view(std::string_view t) {
  const std::size_t start = t.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string_view{} : trim_right_view(t.substr(start));
}

// A title line: blanks so that the title ends in column 40 (narrow) or 68 (wide), the title
// between wide_on and wide_off. The column counts characters, not control bytes.
void title_line(const ListContext& ctx, std::string_view title) {
  const int end = ctx.paper.wide ? 68 : 40;
  const PrinterSequences& s = ctx.paper.sequences;
  ctx.out.line(blanks(end - static_cast<int>(title.size())) + s.wide_on + std::string(title) +
               s.wide_off);
}

// The pay-item columns 2..16 of one employee line (0, 1 or 2) put one by one, each closed by
// "│"; amounts of zero or less are left blank.
void put_amount_columns_one_by_one(OutputBuffer& buffer, const ListItems& items,
                                   const ResultsVector& amounts, int line) {
  for (int c = 2; c <= items.columns(); ++c) {
    buffer.put_amount_or_blank(amounts[3 * (c - 2) + line], items.column_width(c), 2);
    buffer.put(kBar);
  }
}

// The same columns: the blank columns of the layout copied, each amount then written to end at
// its column's "│". An amount wider than its column (or too large for a ScaledAmount, or not
// finite) pushes the rest of the line right, which only the one-by-one way writes.
void put_amount_columns(OutputBuffer& buffer, const ListItems& items, const ResultsVector& amounts,
                        int line) {
  const AmountLineLayout& layout = items.amount_line;
  char* const at = buffer.room(layout.blank.size());
  std::memcpy(at, layout.blank.data(), layout.blank.size());
  // The column's item: line 0, 1 or 2 of its three. The ends are read as a range, so that the
  // characters written do not make the vector's bounds be read again.
  int item = line;
  int start = 0;
  for (const int end : layout.ends) {
    const double x = amounts[item];
    item += 3;
    if (x > 0) {
      const ScaledAmount scaled(x, 2);
      if (!scaled.fits() || scaled.size() > end - start)
        return put_amount_columns_one_by_one(buffer, items, amounts, line);
      scaled.write_ending_at(at + end);
    }
    start = end + 1;
  }
  buffer.commit(layout.blank.size());
}

// list_name(record) left-aligned in `width`, put without building it.
void put_list_name(OutputBuffer& buffer, const EmployeeRecord& record, int width) {
  const std::string_view surname = trim_view(record.surname_view());
  const std::string_view first_name = trim_view(record.first_name_view());
  const int kept = std::min(static_cast<int>(surname.size()), width);
  buffer.put_left(surname, kept);
  int rest = width - kept;
  if (rest > 0) {
    buffer.put(' ');
    --rest;
  }
  buffer.put_left(first_name, rest);
}

// n right-aligned in `width`, in full when it has more digits, as int_text(n, width).
void put_int_right(OutputBuffer& buffer, int n, int width) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  buffer.put_repeated(' ', width - static_cast<int>(end - digits));
  buffer.put(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

// The running number left-aligned in 3: a number of more digits keeps its first three.
void put_number(OutputBuffer& buffer, int number, int width) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  buffer.put_left(std::string_view(digits, static_cast<std::size_t>(end - digits)), width);
}

std::string_view branch_before_slash(std::string_view branch) {
  return branch.substr(0, branch.find('/'));
}

}  // namespace

ListPaper list_paper(bool wide, PrinterModel model, bool kenhgram) {
  return {wide, model == PrinterModel::windows, printer_sequences(model), kenhgram};
}

void page_header(const ListContext& ctx, int page) {
  const int w = header_width(ctx);
  const int gap = header_gap(ctx);
  const ListHeader& h = ctx.header;
  OutputBuffer buffer(ctx.out);
  if (ctx.paper.kenhgram) buffer.put("\r\n");
  buffer.put_left(h.ministry_heading, w);
  buffer.put("ΑΡΙΘ.ΚΩΔ.  19"_cp);
  buffer.put_repeated(' ', gap);
  buffer.put("Ετος "_cp);
  buffer.put_int(h.year);
  buffer.put("  Αρ.\r\n"_cp);
  buffer.put_left(h.administrative ? "ΚΕΝΤΡΙΚΗ ΥΠΗΡΕΣΙΑ"_cp : "ΠΡΩΤΟΒΑΘΜΙΑ ΕΚΠΑΙΔΕΥΣΗ"_cp, w);
  buffer.put(h.administrative ? "     >>   110" : "     >>   210");
  buffer.put_repeated(' ', gap);
  buffer.put("Εκκ.: "_cp);
  buffer.put(std::string_view(h.service.clearing_officer()).substr(0, 26));
  buffer.put("\r\n");
  buffer.put_left(h.service.title(), w);
  buffer.put("  Σελίδα  "_cp);
  put_int_right(buffer, page, 3);
  buffer.put_repeated(' ', gap);
  buffer.put("Αρ.Λογ. "_cp);
  buffer.put(h.service.debit_account());
  buffer.put("\r\n");
  buffer.put(h.service.eap_code());
  buffer.put("\r\n");
  buffer.flush();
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
  OutputBuffer buffer(ctx.out);
  for (int line = 0; line < 3; ++line) {
    buffer.put(kBar);
    buffer.put_left(ctx.catalogue.header_row(line), ctx.items.column_width(1));
    buffer.put(kBar);
    for (int c = 2; c <= ctx.items.columns(); ++c) {
      buffer.put_left(ctx.catalogue.header_row(3 * (c - 2) + line + 3), ctx.items.column_width(c));
      buffer.put(kBar);
    }
    buffer.put("\r\n");
  }
  buffer.flush();
  border_line(ctx, "├"_cp, "┼"_cp, "┤"_cp);
}

void border_line(const ListContext& ctx, std::string_view left_char, std::string_view joint,
                 std::string_view right_char) {
  const bool plain = ctx.paper.plain_borders;
  const char fill = plain ? '_' : kDash;
  OutputBuffer buffer(ctx.out);
  buffer.put(plain ? "_" : left_char);
  for (int c = 1; c <= ctx.items.columns(); ++c) {
    if (c > 1) buffer.put(plain ? "_" : joint);
    buffer.put_repeated(fill, ctx.items.column_width(c));
  }
  buffer.put(plain ? "_" : right_char);
  buffer.put("\r\n");
  buffer.flush();
}

void closing_line(const ListContext& ctx) {
  const int width = ctx.items.line_width();
  OutputBuffer buffer(ctx.out);
  if (ctx.paper.plain_borders) {
    buffer.put_repeated('_', width);
  } else {
    buffer.put("└"_cp);
    buffer.put_repeated(kDash, width - 2);
    buffer.put("┘"_cp);
  }
  buffer.put("\r\n");
  buffer.flush();
}

std::string pay_grade_text(std::uint8_t stored, int width) {
  return stored > 0 ? int_text(stored, width) : blanks(width);
}

std::string list_name(const EmployeeRecord& record) {
  std::string name;
  read_list_name(record, name);
  return name;
}

void read_list_name(const EmployeeRecord& record, std::string& into) {
  into.assign(trim_view(record.surname_view()));
  into += ' ';
  into += trim_view(record.first_name_view());
}

void employee_lines(const ListContext& ctx, int number, const EmployeeRecord& record,
                    const ResultsVector& amounts, double strike_days) {
  OutputBuffer buffer(ctx.out);
  buffer.put(kBar);
  put_number(buffer, number, 3);
  put_list_name(buffer, record, 16);
  buffer.put(kBar);
  put_amount_columns(buffer, ctx.items, amounts, 0);
  buffer.put("\r\n");

  buffer.put(kBar);
  buffer.put_left(record.register_no_view(), 7);
  const std::uint8_t grade = record.pay_grade();
  if (grade > 0) put_int_right(buffer, grade, 3);
  else buffer.put_repeated(' ', 3);
  buffer.put_repeated(' ', 4);
  buffer.put_amount_or_blank(strike_days, 5, 1);
  buffer.put(kBar);
  put_amount_columns(buffer, ctx.items, amounts, 1);
  buffer.put("\r\n");

  const PrinterSequences& s = ctx.paper.sequences;
  buffer.put(s.underline_on);
  buffer.put(kBar);
  buffer.put_left(branch_before_slash(record.branch_view()), 4);
  buffer.put_right(record.bank_account_view(), 15);
  buffer.put(kBar);
  put_amount_columns(buffer, ctx.items, amounts, 2);
  buffer.put(s.underline_off);
  buffer.put("\r\n");
  buffer.flush();
}

}  // namespace payroll
