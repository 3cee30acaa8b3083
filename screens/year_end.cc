/*
 * Asks for the year-end code and, once it is accepted, closes the year of one chosen service after
 * another until the choice is left. The file work is done by run_service_year_end, which calls
 * back through hooks to tell of an interrupted run, to get the clerk's answer and to report
 * progress. The outcome it returns selects the closing message or the counts. Drawing switches
 * between the area below the menu and the full screen, and row numbers depend on which of the two
 * is set.
 */
#include "screens/year_end.h"

#include <optional>
#include <span>
#include <string_view>

#include "core/base/cp737.h"
#include "core/base/text.h"
#include "reports/register/year_end_run.h"
#include "screens/run_summary_screen.h"
#include "shell/choose_service.h"
#include "store/run_summary.h"
#include "ui/run_progress.h"
#include "ui/widgets.h"

namespace payroll {

namespace {

constexpr int kCodeLength = 6;
constexpr int kTextColumn = 10;
constexpr int kFirstTextRow = 3;  // rows of the area below the menu (screen row 8)
constexpr int kMessageColumn = 12;
// Counted on the full screen: the five count lines start at screen row 8 and end at row 12.
constexpr int kSummaryRow = 14;  // below the counts

// Leaves the area below the menu set, so a caller that needs screen rows must call full_screen
// first.
void show_lines(Screen& screen, std::span<const std::string> lines) {
  screen.banner_area();
  int row = kFirstTextRow;
  for (const std::string& line : lines) screen.write_text(kTextColumn, row++, line, screen.attr());
}

std::string service_line(const std::string& title) {
  return std::string("Ονομα σχολειου  : "_cp) + trim_right(title);
}
std::string code_line(const std::string& code) { return std::string("Ονομα αρχειου   : "_cp) + code; }

// The total includes the deleted records: a file with list orders 2, 0, 1 shows a total of 3 and 1
// deleted.
void show_counts(Screen& screen, const std::string& title, const std::string& code,
                 const YearEndCounts& counts) {
  const std::string lines[] = {
      service_line(title),
      code_line(code),
      std::string("Συνολο Αρχειου  = "_cp) + std::to_string(counts.total()),
      std::string("Διαγραμμενοι    = "_cp) + std::to_string(counts.deleted),
      std::string("Αλλαγες σειρας  = "_cp) + std::to_string(counts.order_changes),
  };
  show_lines(screen, lines);
}

// The service, its employees and the year, and the question on the message line.
bool confirmed(Screen& screen, const std::string& title, const YearEndPlan& plan) {
  // The number of employees is that of the positions to be kept, so records about to be dropped
  // are not in it.
  const std::string lines[] = {
      service_line(title),
      code_line(plan.code),
      std::string("Εκπαιδευτικοί   = "_cp) + std::to_string(plan.compaction.positions.size()),
      std::string("Ετος            = "_cp) + std::to_string(plan.year),
  };
  show_lines(screen, lines);
  screen.message_row(kMessageColumn);
  screen.write("Θα κλείσεις το έτος "_cp);
  screen.write(std::to_string(plan.year));
  screen.write(" για ΑΥΤΗ την υπηρεσία (Ν/Ο) ;"_cp);
  return yes_no(screen);
}

// Waits for a key before returning, so the caller may redraw at once without wiping out a message
// nobody has read.
void tell(Screen& screen, std::string_view message) {
  screen.message_row(kMessageColumn);
  screen.write(message);
  beep(screen);
  press_a_key(screen);
  screen.message_row(1);
}

void tell_missing_file(Screen& screen, const std::string& code) {
  tell(screen, std::string("Το αρχείο "_cp) + code + std::string(" ΔΕΝ ΥΠΑΡΧΕΙ."_cp));
}

// The register holds the year that the certificates and the yearly tax file name: the one
// before the payroll year.
int closing_year(const RunParameters& g) { return g.pay_year - 1; }

// Year end of the chosen service: what an interrupted run left is dealt with first; a year
// closed already is refused; otherwise the clerk confirms and the files are switched.
void close_chosen_service(Session& s) {
  Screen& screen = s.screen;
  const std::string code = s.run.service_code;
  std::optional<RunProgress> progress;  // from the clerk's Ν until the files are switched
  // The hooks hold references to locals of this function, so they must not be kept beyond the call
  // that uses them.
  YearEndHooks hooks;
  hooks.interrupted = [&screen](InterruptedYearEnd interrupted) {
    tell(screen, interrupted == InterruptedYearEnd::finished
                     ? "Το τέλος έτους που είχε διακοπεί ολοκληρώθηκε."_cp
                     : "Το τέλος έτους που είχε διακοπεί δεν είχε αλλάξει τα αρχεία."_cp);
  };
  hooks.confirm = [&](const YearEndPlan& plan) {
    const bool yes = confirmed(screen, s.current_title(), plan);
    screen.banner_area();
    // Created only after a yes and on a cleared area; after a no the optional stays empty.
    if (yes) progress.emplace(screen, s.clock());
    return yes;
  };
  // Dereferences the optional without a check, so progress may be reported only after confirm has
  // returned true.
  hooks.progress = [&progress](std::size_t done, std::size_t total) { (*progress)(done, total); };
  const YearEndResult result = run_service_year_end(s.data(), code, closing_year(s.run), hooks);
  // Ends the progress display before the result is drawn.
  progress.reset();
  switch (result.outcome) {
    case YearEndOutcome::no_employee_file:
      tell_missing_file(screen, code);
      return;
    // For payroll year 2027 the plan's year is 2026, and the message names the archive
    // MHTR\SCH1.2026.mtr.
    case YearEndOutcome::closed_before:
      tell(screen, std::string("Το έτος "_cp) + std::to_string(result.plan.year) +
                       std::string(" έχει κλείσει: υπάρχει το "_cp) +
                       register_archive_name(code, result.plan.year));
      return;
    case YearEndOutcome::closed:
      show_counts(screen, s.current_title(), code, result.counts);
      // The summary row is a screen row, so the area set by show_counts has to be lifted first.
      screen.full_screen();
      show_run_summary(screen, year_end_summary(s.data(), result.plan, result.counts), kSummaryRow);
      return;
    // Nothing is left to say: the interrupted hook has already told of the finished run, and a no
    // needs no reply.
    case YearEndOutcome::interrupted_finished:
    case YearEndOutcome::declined: return;
  }
}

}  // namespace

// Every keystroke uses up one of the six places, Enter included, so a mistyped key cannot be
// corrected.
std::string read_year_end_code(Screen& screen) {
  std::string typed;
  for (int i = 0; i < kCodeLength; ++i) {
    const int key = screen.read_key();
    typed += key >= 0 && key <= 0xFF ? static_cast<char>(key) : '\0';
  }
  return typed;
}

void year_end(Session& s) {
  Screen& screen = s.screen;
  screen.banner_area();
  screen.goto_xy(kTextColumn, kFirstTextRow);
  screen.write("Επειδή η επιλογή αυτή είναι επικίνδυνη έχει κωδικό "_cp);
  screen.goto_xy(kTextColumn, kFirstTextRow + 1);
  screen.write("Παρακαλώ δώστε τον κωδικό: "_cp);
  const std::string typed = read_year_end_code(screen);
  screen.banner_area();
  screen.full_screen();
  // Checked before a service can be chosen, so a wrong code never reaches the files.
  if (!year_end_code_accepts(s.installation, typed)) {
    refuse_and_wait(screen, "Λάθος κωδικός τέλους έτους"_cp);
    return;
  }

  while (choose_service(s)) {
    close_chosen_service(s);
    // Some outcomes, such as a declined question, leave the smaller area set; the next choice
    // starts on the full screen.
    screen.full_screen();
  }
}

}  // namespace payroll
