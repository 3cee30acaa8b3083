/*
 * Runs year end from the menu: a code is asked for once, then services are chosen and closed one
 * after another until none is chosen. close_service_year() does the work on the files; the code
 * here guards it, shows its progress and reports its counts and the files it wrote. A service
 * without an employee file is reported and the choice is offered again.
 */
#include "reports/year_end.h"

#include "core/base/cp737.h"
#include "core/base/text.h"
#include "reports/year_end_files.h"
#include "shell/choose_service.h"
#include "ui/run_progress.h"
#include "ui/run_summary.h"
#include "ui/widgets.h"

namespace payroll {

namespace {

constexpr int kCodeLength = 6;
constexpr int kTextColumn = 10;
constexpr int kFirstTextRow = 3;  // rows of the area below the menu (screen row 8)
constexpr int kSummaryRow = 14;   // below the counts

void show_counts(Screen& screen, const std::string& title, const std::string& code,
                 const YearEndCounts& counts) {
  screen.banner_area();
  const std::string lines[] = {
      std::string("Ονομα σχολειου  : "_cp) + trim_right(title),
      std::string("Ονομα αρχειου   : "_cp) + code,
      std::string("Συνολο Αρχειου  = "_cp) + std::to_string(counts.total()),
      std::string("Διαγραμμενοι    = "_cp) + std::to_string(counts.deleted),
      std::string("Αλλαγες σειρας  = "_cp) + std::to_string(counts.order_changes),
  };
  int row = kFirstTextRow;
  for (const std::string& line : lines) screen.write_text(kTextColumn, row++, line, screen.attr());
}

// The files year end wrote: the compacted employee file, the old one kept, the new register.
RunSummary year_end_summary(DataFiles& data, const std::string& code, const YearEndCounts& counts) {
  RunSummary summary;
  summary.employees = static_cast<std::size_t>(counts.kept);
  for (const std::string& name : {code + ".eap", code + ".BAK", "MHTR\\" + code + ".mtr"})
    summary.add_file(data.mapper(), data.mapper().map(name).path);
  return summary;
}

void tell_missing_file(Screen& screen, const std::string& code) {
  screen.message_row(12);
  screen.write("Το αρχείο "_cp);
  screen.write(code);
  screen.write(" ΔΕΝ ΥΠΑΡΧΕΙ."_cp);
  beep(screen);
  press_a_key(screen);
  screen.message_row(1);
}

}  // namespace

// Takes exactly six keys and does not wait for Enter. There is no correcting: Enter or Backspace
// counts as one of the six. A key outside 0 to 255 is stored as a zero byte, so the result has six
// characters whatever is pressed.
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
  // A wrong code leaves before a service can be chosen, so no file has been touched; another try
  // means coming in from the menu again.
  if (!year_end_code_accepts(s.installation, typed)) {
    refuse_and_wait(screen, "Λάθος κωδικός τέλους έτους"_cp);
    return;
  }

  while (choose_service(s)) {
    const std::string code = s.g.service_code;
    if (!s.data().file_exists(code + ".eap")) {
      tell_missing_file(screen, code);
      continue;
    }
    // Declared outside the block below, which ends the progress display before the counts are
    // drawn over the same screen.
    YearEndCounts counts;
    {
      RunProgress progress(screen, s.clock());
      counts = close_service_year(s.data(), code, [&progress](std::size_t done, std::size_t total) {
        progress(done, total);
      });
    }
    show_counts(screen, s.current_title(), code, counts);
    screen.full_screen();
    show_run_summary(screen, year_end_summary(s.data(), code, counts), kSummaryRow);
  }
  // The flag is shared, so it is cleared here; otherwise an Escape pressed in the loop would still
  // be seen by the code that runs next.
  escape_pressed = false;
}

}  // namespace payroll
