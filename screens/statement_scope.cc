/*
 * Settles which services a statement covers and drives the statement to the printer or the screen.
 * A caller first gets the services from the session's scope, then passes a body to run_statement,
 * which hands it an output and hooks. On the screen, the output turns the report's byte stream
 * into rows, while the page hook waits for a key and tells the body whether to go on.
 */
#include "screens/statement_scope.h"

#include <optional>

#include "core/base/cp737.h"
#include "core/base/text.h"
#include "shell/choose_service.h"
#include "ui/widgets.h"

namespace payroll {

namespace {

// The screen pages of a statement: a page end clears the work area, lines go down from its
// top row.
class StatementScreenOutput final : public ReportOutput {
 public:
  explicit StatementScreenOutput(Screen& screen) : screen_(screen) {}
  void write(std::string_view bytes) override {
    // Bytes may arrive in pieces of any size: a row is drawn when its newline comes, so a line
    // split over two calls is joined in pending_. A form feed drops text that has no newline yet
    // and starts again at row 1.
    for (char c : bytes) {
      if (c == '\f') {
        screen_.clear();
        row_ = 1;
        pending_.clear();
      } else if (c == '\n') {
        if (!pending_.empty() && pending_.back() == '\r') pending_.pop_back();
        screen_.write_text(1, row_++, pending_, screen_.colours().normal);
        pending_.clear();
        shown_ = true;
      } else {
        pending_ += c;
      }
    }
  }
  bool shown() const { return shown_; }

 private:
  Screen& screen_;
  int row_ = 1;
  std::string pending_;
  bool shown_ = false;
};

std::optional<std::string> ask_treasury(Screen& screen) {
  screen.message_row(1);
  screen.write("Δημόσιο Ταμείο  "_cp);
  const std::optional<std::string> prefix = read_text(screen, 10, true);
  screen.message_row(1);
  if (!prefix) return std::nullopt;
  return upper_text(trim_right(*prefix));
}

}  // namespace

std::string_view scope_name(int scope) {
  switch (scope) {
    case kScopeTreasury: return "Ανα ΔΟΥ"_cp;
    case kScopeOneService: return "Ανα υπηρεσία"_cp;
    default: return "Ολα"_cp;
  }
}

template <class Record>
std::unique_ptr<BasicStatementServices<Record>> services_in_scope(Session& s) {
  std::vector<int> indexes;
  switch (s.menus.check_scope) {
    case kScopeTreasury: {
      const std::optional<std::string> prefix = ask_treasury(s.screen);
      if (!prefix) return nullptr;
      indexes = services_of_treasury(s.services, *prefix);
      break;
    }
    case kScopeOneService:
      if (!choose_service(s)) return nullptr;
      indexes.push_back(s.run.current_service);
      break;
    default:
      // Service numbers count from 1, so with three services the full scope gives 1, 2, 3.
      for (int i = 1; i <= s.services.count(); ++i) indexes.push_back(i);
  }
  return std::make_unique<DataFileServices<Record>>(s.data(), s.services, std::move(indexes));
}

template std::unique_ptr<StatementServices> services_in_scope<EmployeeRecord>(Session&);
template std::unique_ptr<SubpayStatementServices> services_in_scope<SubpayRecord>(Session&);

void run_statement(Session& s, bool printer, bool show_reading,
                   const std::function<void(ReportOutput&, const StatementHooks&)>& body) {
  Screen& screen = s.screen;
  StatementHooks hooks;
  if (show_reading)
    hooks.reading_service = [&screen](std::string_view title) {
      // The message interrupts a running statement, so the window state is put back afterwards.
      const WindowState before = screen.save_state();
      screen.message_row(1);
      screen.write("Εξετάζω το ... "_cp);
      screen.write(title);
      screen.flush();
      screen.restore_state(before);
    };
  if (printer) {
    // An unset open_printer counts as no printer, and the body is then not run.
    std::unique_ptr<ReportOutput> out = s.open_printer ? s.open_printer(s) : nullptr;
    if (!out) return;
    body(*out, hooks);
    screen.message_row(1);
    return;
  }
  const WindowState saved = screen.save_state();
  screen.work_area();
  screen.clear();
  // Esc between the pages ends the statement, and with it the wait after the last page.
  bool ended = false;
  // Captures ended by reference: the value set by the latest wait is read after the body returns.
  hooks.next_screen_page = [&screen, &ended] {
    ended = press_a_key(screen);
    return !ended;
  };
  StatementScreenOutput out(screen);
  body(out, hooks);
  if (out.shown() && !ended) press_a_key(screen);
  screen.message_row(1);
  screen.restore_state(saved);
}

}  // namespace payroll
