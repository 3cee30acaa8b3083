#include "screens/payroll_menu.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "core/base/cp737.h"
#include "core/base/dates.h"
#include "core/base/names.h"
#include "core/base/text.h"
#include "platform/clock.h"
#include "reports/lists/list_page.h"
#include "screens/back_pay_screen.h"
#include "screens/run_summary_screen.h"
#include "screens/selection_picker.h"
#include "shell/choose_service.h"
#include "shell/employee_selection.h"
#include "shell/menu_actions.h"
#include "shell/report_destinations.h"
#include "store/run_summary.h"
#include "ui/colours.h"
#include "ui/destination.h"
#include "ui/option_dialog.h"
#include "ui/pick_list.h"
#include "ui/report_preview.h"
#include "ui/run_progress.h"
#include "ui/widgets.h"
#include "screens/picked_employees.h"
#include "store/program_catalogue.h"
#include "store/program_traits.h"

namespace payroll {

namespace {

std::string cp(std::string_view t) { return std::string(t); }

// A framed pick list of one column; the chosen item (1-based) or 0 on Esc.
int pick(Screen& screen, int x, int y, int width, const std::vector<std::string_view>& items,
         int start) {
  int item = start;
  return pick_list(screen, x, y, width, items, kSingleFrame, item);
}

// A number asked on the message line; false on Esc.
bool ask_number(Screen& screen, std::string_view question, int width, int lo, int hi, int& value) {
  screen.message_row(20);
  screen.write(question);
  const bool taken = read_numbered_choice(screen, width, value, lo, hi).has_value();
  screen.message_row(1);
  return taken;
}

// Why a date typed in the overtime dialog is refused; empty when it is taken.
std::string_view overtime_date_fault(const DateReading& reading, const Date* not_before) {
  if (!reading.valid || !is_calendar_date(reading.date)) return "Λάθος ημερομηνία"_cp;
  if (not_before && days(reading.date, *not_before) < 1)
    return "Η ημερομηνία τέλους είναι πριν από την ημερομηνία αρχής"_cp;
  return {};
}

// A date of the overtime period asked on the message line until it is a calendar date, and
// for the end one not before `not_before`; a refused date is named on the message line and
// asked again after a key. False on Esc.
bool ask_overtime_date(Screen& screen, std::string_view question, int short_year, Date& date,
                       const Date* not_before) {
  for (;;) {
    screen.message_row(20);
    screen.write(question);
    const std::optional<DateReading> reading = read_date(screen, short_year);
    screen.message_row(1);
    if (!reading) return false;
    const std::string_view fault = overtime_date_fault(*reading, not_before);
    if (fault.empty()) {
      date = reading->date;
      return true;
    }
    beep(screen);
    screen.write(fault);
    const bool escaped = press_a_key(screen);
    screen.message_row(1);
    if (escaped) return false;
  }
}

// The overtime dialog: the title (the last one when left empty), the first and last day.
bool ask_overtime(Screen& screen, ListChoices& c, std::string& last_title, int pay_month) {
  screen.message_row(20);
  screen.write("Τίτλος : "_cp);
  const std::optional<std::string> title = read_text(screen, 25, true);
  screen.message_row(1);
  if (!title) return false;
  if (!title->empty()) last_title = *title;
  c.overtime_title = last_title;
  c.period = pay_month;
  return ask_overtime_date(screen, "Ημ. Αρχής : "_cp, c.year % 100, c.overtime_start, nullptr) &&
         ask_overtime_date(screen, "Ημ. Τέλους : "_cp, c.year % 100, c.overtime_end,
                           &c.overtime_start);
}

bool ask_period(Screen& screen, ListChoices& c, int pay_month) {
  // Special fees and the differences are paid with the current payroll month.
  if (c.kind == ListKind::special_fees || c.kind == ListKind::yearly_increase ||
      c.kind == ListKind::back_pay) {
    c.period = pay_month;
    return true;
  }
  if (c.kind == ListKind::bonuses) {
    const int bonus = pick(screen, 30, 12, 20,
                           {"Δώρο Πάσχα"_cp, "Δώρο Χριστουγέννων"_cp, "Επίδομα Αδειας"_cp},
                           c.period >= 13 && c.period <= 15 ? c.period - 12 : 1);
    if (bonus == 0) return false;
    c.period = 12 + bonus;
    return ask_number(screen, "Ετος : "_cp, 4, 1901, 9999, c.year);
  }
  if (c.period > 12) c.period = 12;
  if (!ask_number(screen, "Μήνας : "_cp, 2, 1, 12, c.period)) return false;
  // A strike list is asked for the month and its half ("15/νθήμερο"); the deductions of the
  // month are computed whole, so the half month only answers the dialog.
  if (c.kind == ListKind::strike) {
    int half = 1;
    return ask_number(screen, "15/νθήμερο : "_cp, 1, 1, 2, half);
  }
  return ask_number(screen, "Ετος : "_cp, 4, 1901, 9999, c.year);
}

OptionRow yes_no_row(std::string_view label, bool value) {
  OptionRow row = choice_row(cp(label), {{1, cp(yes_no_text(true))}, {0, cp(yes_no_text(false))}});
  row.select(value ? 1 : 0);
  return row;
}

// The days asked by the calculation, each on the message line with its default.
class MessageLinePrompts final : public Prompts {
 public:
  explicit MessageLinePrompts(Screen& screen) : screen_(screen) {}
  double days_worked(std::string_view prompt, double d) override { return ask(prompt, d); }
  double allowance_days(std::string_view prompt, double d) override { return ask(prompt, d); }
  double strike_days(std::string_view prompt, double d) override { return ask(prompt, d); }

 private:
  double ask(std::string_view prompt, double fallback) {
    screen_.message_row(1);
    screen_.write(prompt);
    // Esc takes the offered value, as an empty entry does.
    const double value = read_amount_with_default(screen_, 5, fallback).value_or(fallback);
    screen_.message_row(1);
    return value;
  }
  Screen& screen_;
};

// The overtime hours of each employee, asked on the message line after the name.
class MessageLineHours final : public OvertimeHours {
 public:
  explicit MessageLineHours(Screen& screen) : screen_(screen) {}
  double hours(const EmployeeRecord& record) override {
    screen_.message_row(1);
    screen_.write(list_name(record) + std::string(": Ωρες υπερωρίας; (\x11─┘  = 0) "_cp));
    const double value = read_amount_with_default(screen_, 5, 0).value_or(0);
    screen_.message_row(1);
    return value;
  }

 private:
  Screen& screen_;
};

// The output of the choice: the screen preview, the printer or the list's file in PRINTS.
std::unique_ptr<ReportOutput> open_output(Session& s, const ListChoices& c) {
  const DestinationOpeners openers{
      [&s] { return std::make_unique<TextListOutput>(s.printer_sequences); },
      [&s] { return s.open_printer ? s.open_printer(s) : nullptr; },
      [&s](std::string_view name) -> std::unique_ptr<ReportOutput> { return open_report_file(s, name); }};
  return open_destination(c.output_choice, openers, list_output_name(c, s.run.service_code, s.run.program));
}

// The list's own output ended before the run is posted: a file (and its PDF) written whole
// under its temporary name (or abandoned when the run took nobody), a printer's job through.
std::vector<WrittenFile> end_output(RunSummary& summary, ReportOutput& out) {
  if (auto* file = dynamic_cast<ReportFileOutput*>(&out)) return file->end_unplaced(summary);
  out.end_job();
  return {};
}

void run_list(Session& s, ListChoices c, RecordFile& employee_records) {
  RunParameters& g = s.run;
  if (c.kind == ListKind::back_pay) c.scope = ListScope::picked;  // always chosen employees
  const ServicesRecord& service = s.services.at(g.current_service);
  PayItemsCatalogue catalogue = program_catalogue(g, s.installation);
  const StaffScreenContext selection{service.title(), g.staff_kind, &catalogue, g.pay_year % 100};
  std::optional<PickedEmployees> picked;
  if (c.scope == ListScope::picked) picked.emplace(s, selection);
  MessageLinePrompts answers(s.screen);
  MessageLineHours hours(s.screen);
  BackPayScreen back_pay(s.screen, catalogue, g.staff_kind, g.pay_year % 100);
  SubstituteBackPayScreen substitute_back_pay(s.screen, catalogue, g.staff_kind, g.pay_year % 100);
  auto confirm = [&s] {
    s.screen.message_row(1);
    s.screen.write("Το ΜΗΤΡΩΟ είναι ήδη γραμμένο ... Να καταχωρηθεί ;"_cp);
    return yes_no(s.screen);
  };
  ListRun list(c,
               {s.data(), s.installation, g, s.output.wide_paper,
                static_cast<PrinterModel>(s.output.printer_model), s.settings.employees_per_page,
                SystemClock().today()},
               service, employee_records,
               {answers, confirm, picked ? &picked->picker() : nullptr, &hours, &back_pay,
                &substitute_back_pay});
  // A yearly increase in which nobody has an amount says so and opens nothing.
  if (!list.prepare()) {
    s.screen.message_row(1);
    s.screen.write(no_yearly_increase_text());
    press_a_key(s.screen);
    s.screen.message_row(1);
    return;
  }
  // The output before the electronic files, which print() opens: Esc while waiting for the
  // printer leaves none behind.
  std::unique_ptr<ReportOutput> out = open_output(s, c);
  if (!out) return;
  RunSummary summary;
  ReportFileOutput* file = dynamic_cast<ReportFileOutput*>(out.get());
  if (file) file->name_in(summary, s.data().mapper());
  {
    RunProgress progress(s.screen, s.clock());
    list.print(*out, [&progress](std::size_t done, std::size_t total) { progress(done, total); });
  }
  list.summarise(summary, s.data().mapper());
  list.commit(end_output(summary, *out));
  if (!summary.nobody() && c.output_choice == kOutputScreen) {
    preview_report(s.screen, *out);
    return;
  }
  show_run_summary(s.screen, summary);
}

}  // namespace

bool ask_list_options(Screen& screen, ListChoices& c) {
  const bool list_mode = c.mode == ListMode::list;
  std::vector<OptionChoice> outputs;
  if (!list_mode) outputs.push_back({0, cp("Οθόνη"_cp)});
  outputs.push_back({1, cp("Εκτυπωτής"_cp)});
  outputs.push_back({2, cp("Αρχείο"_cp)});
  std::vector<OptionRow> rows;
  rows.push_back(choice_row(cp(" Εξοδος            : "_cp), outputs));
  rows.back().select(c.output_choice);
  // A list printed again from the register never posts: it has no posting to choose.
  const bool posts = list_mode && !c.from_register;
  if (posts) rows.push_back(yes_no_row(" Καταχ. σε Μητρώο  : "_cp, c.post));
  rows.push_back(choice_row(cp(" Κατάσταση         : "_cp), {{0, cp("Ορισμένων"_cp)}, {1, cp("Ολων"_cp)}}));
  rows.back().select(c.scope == ListScope::all ? 1 : 0);
  rows.push_back(yes_no_row(" Ολο το διαστημα   : "_cp, c.run.whole_period));
  rows.push_back(choice_row(cp(" Επιδόματα         : "_cp), {{0, cp("Μέρος"_cp)}, {1, cp("Ολόκληρα"_cp)}}));
  rows.back().select(c.run.allowances_whole ? 1 : 0);
  rows.push_back(yes_no_row(" Εγιναν Απεργίες   : "_cp, c.run.strikes));
  rows.push_back(yes_no_row(" Τρίμηνες Αποδοχές : "_cp, c.run.quarterly));
  const int height = static_cast<int>(rows.size()) + 1;
  OptionDialog dialog({11, 9, 31, height, 31, false}, std::move(rows), continue_row_text());
  if (!dialog.run(screen)) return false;
  int r = 0;
  c.output_choice = dialog.row(r++).code();
  if (posts) c.post = dialog.row(r++).code() == 1;
  c.scope = dialog.row(r++).code() == 1 ? ListScope::all : ListScope::picked;
  c.run.whole_period = dialog.row(r++).code() == 1;
  c.run.allowances_whole = dialog.row(r++).code() == 1;
  c.run.strikes = dialog.row(r++).code() == 1;
  c.run.quarterly = dialog.row(r++).code() == 1;
  return true;
}

bool ask_list_choices(Session& s, ListChoices& c) {
  Screen& screen = s.screen;
  const int mode = pick(screen, 30, 8, 14, {" Αναλύσεις"_cp, " Καταστάσεις"_cp},
                        c.mode == ListMode::list ? 2 : 1);
  if (mode == 0) return false;
  c.mode = mode == 2 ? ListMode::list : ListMode::analysis;
  // From the register only the kinds whose slot holds one run's list are offered.
  std::vector<ListKind> offered;
  std::vector<std::string_view> kinds;
  for (const ListKindRow& row : list_kind_rows(s.run.program)) {
    if (c.from_register && !row.from_register) continue;
    offered.push_back(row.kind);
    kinds.push_back(row.menu_text);
  }
  const auto at = std::find(offered.begin(), offered.end(), c.kind);
  const int start = at == offered.end() ? 1 : static_cast<int>(at - offered.begin()) + 1;
  const int kind = pick(screen, 30, 8, 22, kinds, start);
  if (kind == 0) return false;
  c.kind = offered[static_cast<std::size_t>(kind - 1)];
  if (c.kind == ListKind::overtime) {
    if (!ask_overtime(screen, c, s.run.overtime_title, s.run.pay_month)) return false;
  } else if (!ask_period(screen, c, s.run.pay_month)) {
    return false;
  }
  if (c.mode == ListMode::list && c.output_choice == 0) c.output_choice = 1;
  return ask_list_options(screen, c);
}

namespace {

void run_lists(Session& s, bool from_register) {
  ListChoices c;
  c.from_register = from_register;
  c.period = s.run.pay_month;
  c.year = s.run.pay_year;
  c.output_choice = s.output.output_choice;
  c.run.whole_period = s.run.whole_period;
  if (!ask_list_choices(s, c)) return;
  s.output.output_choice = c.output_choice;
  std::optional<RecordFile> employees = choose_and_open(s);
  if (!employees) return;
  run_list(s, c, *employees);
}

}  // namespace

void payroll_lists(Session& s) {
  // The substitute staff's lists have their own columns; they come with their program.
  if (!traits(s.run.program).items.payroll_lists) {
    show_not_available(s, MenuAction::payroll_lists);
    return;
  }
  run_lists(s, false);
}

void payroll_lists_from_register(Session& s) { run_lists(s, true); }

}  // namespace payroll
