/*
 * Prints statements of employees as numbered lines on a ReportOutput. print_statement opens the
 * services one after another, keeps the records that apply_criterion takes and makes each a
 * StatementLine, which goes either straight to StatementPages::add or into a vector that is sorted
 * first. StatementPages keeps the running number and from it decides where a page begins; finish
 * belongs after the last add. A false from add means the clerk stopped, and print_statement then
 * returns without calling finish.
 */
#include "reports/statement_list.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "core/calc/deductions.h"
#include "reports/statement_criteria.h"

namespace payroll {

namespace {

// Counts numbered lines only: eight heading lines come on top, so a full printer page has 63
// lines, and a total adds two more.
constexpr int kPrinterPageLines = 55;
constexpr int kScreenPageLines = 20;

// Right-aligned in `width`, a longer text written in full (an amount is never cut).
std::string right(std::string_view t, int width) {
  return blanks(width - static_cast<int>(t.size())) + std::string(t);
}

// One line of a statement before it is numbered: the name, the service and the values.
struct StatementLine {
  std::string name;
  std::string service_title;
  std::string values;  // the value columns, together right-aligned in 29
  std::string surname, first_name;  // the sort key
};

std::string column_heading(std::string_view heading) {
  return std::string(" α/α   ΟΝΟΜΑΤΕΠΩΝΥΜΟ          "_cp) +
         pad(upper_text(" υπηρεσία"_cp), 20, 'L') + pad(heading, 28, 'L');
}

std::string staff_noun(bool teaching) {
  return std::string(teaching ? " εκπαιδευτικών"_cp : " υπαλλήλων"_cp);
}

}  // namespace

// Normally 9 + 13 + 7 = 29 characters. An amount of 8 characters makes 30, which the outer call
// leaves whole, so the line grows by one instead of losing a digit.
std::string statement_values(std::string_view v1, std::string_view v2, std::string_view v3) {
  return right(pad(v1, 9, 'R') + pad(v2, 13, 'R') + right(v3, 7), 29);
}

StatementPages::StatementPages(ReportOutput& out, bool printer, std::string title,
                               std::string heading, bool teaching,
                               std::function<bool()> next_screen_page)
    : out_(out),
      printer_(printer),
      title_(std::move(title)),
      heading_(std::move(heading)),
      teaching_(teaching),
      next_screen_page_(std::move(next_screen_page)) {}

// count_ still holds the lines written before this page, so on the printer 0 means there is no
// earlier page to close.
void StatementPages::page_heading() {
  if (!printer_) {
    out_.page_end();  // the screen is cleared for the page
    out_.line(column_heading(heading_));
    out_.line(std::string(80, '-'));
    return;
  }
  if (count_ > 0) out_.page_end();
  out_.line("");
  out_.line("");
  out_.line(pad(spread(upper_text(std::string("ΚΑΤΑΣΤΑΣΗ"_cp) + staff_noun(teaching_))), 80, 'C'));
  out_.line(pad(title_, 80, 'C'));
  out_.line("");
  out_.line("");
  out_.line(column_heading(heading_));
  out_.line(std::string(80, '-'));
}

bool StatementPages::add(const std::function<std::string(int number)>& line) {
  if (stopped_) return false;
  const int page = printer_ ? kPrinterPageLines : kScreenPageLines;
  if (count_ % page == 0) {
    if (!printer_ && count_ > 0 && next_screen_page_ && !next_screen_page_()) {
      stopped_ = true;
      return false;
    }
    page_heading();
  }
  out_.line(line(++count_));
  return true;
}

void StatementPages::finish(double total) {
  // Without lines there was no heading either, so no page is open and an empty statement prints
  // nothing.
  if (!printer_ || count_ == 0) return;
  if (heading_ == "ΕΥΡΩ"_cp) {
    out_.line(blanks(72) + "--------");
    out_.line(std::string("       Σ Υ Ν Ο Λ Ο "_cp) + blanks(50) + amount_text(total, 10, 2));
  }
  out_.page_end();
}

template <class Record>
void print_statement(const StatementChoices& c, BasicStatementServices<Record>& services,
                     ReportOutput& out, const StatementHooks& hooks) {
  const std::span<const Criterion> criteria = criteria_of<Record>();
  // The index is not checked here: c.criterion must be a position in the table of this record
  // type.
  const Criterion& criterion = criteria[static_cast<std::size_t>(c.criterion)];
  StatementPages pages(out, c.printer, criterion_title(criteria, c.criterion, c.typed),
                       std::string(criterion.heading), c.teaching, hooks.next_screen_page);
  // The inner function refers to the line without copying it, so it must be called while that line
  // exists; add calls it before returning.
  auto numbered = [&c](const StatementLine& l) {
    return [&c, &l](int number) {
      if (c.printer)
        return int_text(number, 4) + " " + pad(" " + l.name, 23, 'L') + " " +
               pad(l.service_title, 20, 'L') + l.values;
      return int_text(number, 4) + pad(" " + l.name, 21, 'L') +
             pad(" " + l.service_title, 25, 'L') + l.values;
    };
  };
  std::vector<StatementLine> sorted;
  double total = 0;
  for (std::size_t i = 0; i < services.count(); ++i) {
    std::unique_ptr<EmployeeSource<Record>> file = services.open(i);
    if (!file) continue;
    const std::string title = services.title(i);
    if (c.alphabetical && hooks.reading_service) hooks.reading_service(title);
    const std::size_t n = file->record_count();
    for (std::size_t k = 0; k < n; ++k) {
      const Record r = file->read(k);
      if (r.is_deleted() && !c.deleted) continue;
      const std::optional<CriterionValues> v = apply_criterion(c.criterion, c.typed, r);
      if (!v) continue;
      if (v->amount) total += *v->amount;
      StatementLine line{employee_name(r.surname(), r.first_name()), title,
                         statement_values(v->value1, v->value2, v->value3), r.surname(),
                         r.first_name()};
      if (c.alphabetical)
        sorted.push_back(std::move(line));
      else if (!pages.add(numbered(line)))
        return;
    }
  }
  if (c.alphabetical) {
    // Equal names: the one read later goes before the one already there.
    std::vector<std::size_t> order(sorted.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorting positions keeps the reading order at hand for ties: equal names at 0 and 2 come out
    // as 2, 0. No two positions compare equal, so std::sort needs no stability.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      const auto ka = std::tie(sorted[a].surname, sorted[a].first_name);
      const auto kb = std::tie(sorted[b].surname, sorted[b].first_name);
      return ka < kb || (ka == kb && a > b);
    });
    for (std::size_t i : order)
      if (!pages.add(numbered(sorted[i]))) return;
  }
  pages.finish(total);
}

// The template's body is in this file, so a record type needs its instantiation here or its
// callers will not link.
template void print_statement(const StatementChoices&, StatementServices&, ReportOutput&,
                              const StatementHooks&);
template void print_statement(const StatementChoices&, SubpayStatementServices&, ReportOutput&,
                              const StatementHooks&);

}  // namespace payroll
