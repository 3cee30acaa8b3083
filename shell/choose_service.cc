#include "shell/choose_service.h"

#include <algorithm>
#include <string>

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "platform/keys.h"
#include "ui/text_list.h"
#include "ui/widgets.h"

namespace payroll {
namespace {

std::string help_text(int count) {
  std::string h(1, kHelpNormal);
  auto add = [&h](char colour, std::string_view piece) {
    h += colour;
    h += piece;
  };
  add(kHelpNormal, "Απο  "_cp);
  add(kHelpHighlight, "1");
  add(kHelpNormal, "   μέχρι  "_cp);
  add(kHelpHighlight, digits(static_cast<std::uint16_t>(std::min(count, 999)), 3));
  add(kHelpNormal, "       ");
  add(kHelpHighlight, "Esc");
  add(kHelpNormal, "  Menu        ");
  add(kHelpHighlight, std::string(1, '\x11') + std::string("─┘"_cp));
  add(kHelpNormal, "  Κατάλογος υπηρεσιών"_cp);
  return h;
}

/// The line the pick list ends on, and whether Esc ended it (in the list or while waiting
/// for the printer).
struct PickedLine {
  int line;
  bool escaped;
};

/// The pick list of the services behind an empty entry: browse them, "T"/"Τ" prints the
/// list. The double-framed box of the list (inside columns 10-70 from row 6, one row per
/// service up to 17) puts back what it covered and its help line goes with it, so that the
/// screen that asked (a card, a menu) is whole again for what follows the choice.
PickedLine pick_from_list(Session& s) {
  Screen& screen = s.screen;
  int count = s.services.count();
  screen.message_row(1);
  screen.help_row();
  SavedPopUp saved = screen.popup(9, 5, 61, std::min(17, count), kDoubleFrame, "");
  TextList list;
  for (int i = 1; i <= count; ++i)
    list.add_line(digits(static_cast<std::uint16_t>(i), 3) + " " +
                  pad(s.services.at(i).title(), 30, 'L') +
                  pad(s.services.at(i).clearing_officer(), 25, 'L'));
  int current = s.run.current_service;
  list.set_current(current >= 1 && current <= count ? current : 1);
  int key = list.browse(screen, {keys::kEnter, 'T', static_cast<std::uint8_t>("Τ"_cp[0])});
  bool escaped = key == keys::kEsc;
  if (key != keys::kEnter && !escaped && s.open_printer) {
    if (std::unique_ptr<ReportOutput> printer = s.open_printer(s))
      list.print(*printer);
    else
      escaped = true;
  }
  screen.close_popup(saved);
  screen.help_row();
  screen.full_screen();
  return {list.current(), escaped};
}

/// Row 24 from column 12: "Το αρχείο CODE ΔΕΝ ΥΠΑΡΧΕΙ. " and the question.
bool ask_about_missing_file(Screen& screen, const std::string& code, std::string_view question) {
  screen.message_row(12);
  screen.write("Το αρχείο "_cp);
  screen.write(code);
  screen.write(" ΔΕΝ ΥΠΑΡΧΕΙ. "_cp);
  screen.write(question);
  return yes_no(screen);
}

std::string payroll_file_name(const RunParameters& g) { return g.service_code + ".eap"; }

}  // namespace

bool choose_service(Session& s) {
  Screen& screen = s.screen;
  // The prompt and its help line go when the choice is made: the screen that follows (a
  // form, a dialog, its own prompts) gets rows 24 and 25 as they were.
  const KeptScreen kept(screen, {1, 24, kScreenColumns, kScreenRows});
  RunParameters& g = s.run;
  int count = s.services.count();
  if (count == 0) {
    // The original went on with an empty record; there is no service to work on.
    screen.message_row(20);
    screen.write("Δεν υπάρχουν υπηρεσίες"_cp);
    press_a_key(screen);
    screen.message_row(1);
    return false;
  }
  do {
    help_line(screen, help_text(count));
    screen.message_row(20);
    screen.write("Δώσε τον α/α της υπηρεσίας "_cp);
    int value = 0;  // outside 1..count: still 0 afterwards means an empty entry
    const std::optional<char> sign = read_numbered_choice(screen, 3, value, 1, count);
    if (!sign) return false;
    if (sign == '+') {
      g.current_service = std::min(g.current_service + 1, count);
    } else if (sign == '-') {
      g.current_service = std::max(g.current_service - 1, 0);
    } else if (value != 0) {
      g.current_service = value;
    } else if (sign == ' ') {  // Enter alone; a "." changes nothing
      const PickedLine picked = pick_from_list(s);
      g.current_service = picked.line;
      if (picked.escaped) return false;
    }
  } while (g.current_service == 0);
  g.service_code = s.services.at(g.current_service).service_code();
  return true;
}


bool choose_and_open_or_create(Session& s) {
  RunParameters& g = s.run;
  if (!choose_service(s)) {
    g.service_file_ok = false;
    return false;
  }
  g.service_file_ok = s.data().file_exists(payroll_file_name(g));
  if (!g.service_file_ok &&
      ask_about_missing_file(s.screen, g.service_code, "Να ανοίξει; (N/O) "_cp)) {
    s.data().create_service_files(g.service_code);
    g.service_file_ok = true;
  }
  g.service_pending = false;
  return true;
}

std::optional<RecordFile> choose_and_open(Session& s, BinaryFile::Access access) {
  RunParameters& g = s.run;
  if (!choose_service(s)) {
    g.service_file_ok = false;
    return std::nullopt;
  }
  for (;;) {
    bool exists = s.data().file_exists(payroll_file_name(g));
    s.screen.message_row(12);
    if (exists) {
      RecordFile file = s.data().open_payroll_file(g.service_code, access);
      g.service_file_ok = true;
      g.service_pending = false;
      return file;
    }
    if (!ask_about_missing_file(s.screen, g.service_code, "Να ξαναπροσπαθήσω;(Ν/Ο) "_cp))
      return std::nullopt;
    g.service_pending = false;
  }
}

}  // namespace payroll
