#include "shell/employee_selection.h"

#include <algorithm>

#include "core/base/cp737.h"
#include "core/base/text.h"
#include "platform/keys.h"
#include "shell/employee_pick_list.h"
#include "shell/loans_window.h"
#include "ui/widgets.h"

namespace payroll {

namespace {

constexpr int kPromptColumn = 10;
constexpr std::size_t kPositionDigits = 4;

std::string trimmed(std::string_view t) { return trim_right(trim_left(t)); }

// The number prompt: digits, pre-filled with the default; "+", "-", "." and Esc end it at
// once, Enter ends it with what was typed. Returns the key that ended it. A help line left by
// what came before (the services list, "Πάτα ένα πλήκτρο ...") does not belong to it; the
// reason why the last answer was refused, when there is one, stands at the end of the row.
int read_position(Screen& screen, std::string_view prompt, std::string& text,
                  std::string_view reason) {
  screen.help_row();
  screen.message_row(kPromptColumn);
  screen.write(prompt);
  if (!reason.empty()) show_reason(screen, reason);
  const int x = screen.where_x();
  for (;;) {
    screen.goto_xy(x, 1);
    screen.write(pad(text, static_cast<int>(kPositionDigits), 'L'));
    screen.goto_xy(x + static_cast<int>(text.size()), 1);
    const int key = screen.read_key();
    if (key == keys::kEnter || key == keys::kEsc || key == '+' || key == '-' || key == '.')
      return key;
    if (key >= '0' && key <= '9' && text.size() < kPositionDigits)
      text += static_cast<char>(key);
    else if (key == keys::kBackspace)
      text = text.substr(0, text.empty() ? 0 : text.size() - 1);
    else
      beep(screen);
  }
}

// Asks "Επώνυμο - Ονομα; " and searches; 0 when nothing was chosen.
template <class Record>
std::uint64_t search_by_name(Screen& screen, BasicStaffFile<Record>& file) {
  screen.message_row(kPromptColumn);
  screen.write("Επώνυμο - Ονομα; "_cp);
  const std::optional<std::string> typed = read_text(screen, 20);
  if (!typed) return 0;
  const std::string answer = upper_text(*typed);
  if (trimmed(answer).empty()) return 0;
  const std::vector<std::uint64_t> found = find_employees(file, parse_name_query(answer));
  if (found.size() <= 1) return found.empty() ? 0 : found.front();
  std::vector<std::string> lines;
  for (std::uint64_t p : found) lines.push_back(pick_list_line(p, file.read(p - 1)));
  return pick_employee(screen, lines);
}

void show_loans_of(Screen& screen, StaffFile& file, std::uint64_t position,
                   const StaffScreenContext& context) {
  if (position < 1 || position > file.count()) return;
  // A look at the loans only: the selection writes nothing.
  EmployeeRecord copy = file.read(position - 1);
  edit_loans(screen, copy, context.current_short_year);
}

// subpay's instalments are fields of its personal screen: there is no loans window.
void show_loans_of(Screen&, SubpayStaffFile&, std::uint64_t, const StaffScreenContext&) {}

}  // namespace

template <class Record>
std::uint64_t select_employee(Screen& screen, BasicStaffFile<Record>& file,
                              const StaffScreenContext& context, Record& current,
                              std::uint64_t& last_selected) {
  const WindowState outer = screen.save_state();
  const std::string prompt = std::string("Δώσε τον α/α του"_cp) +
                             std::string(staff_noun_genitive(context.staff_kind)) + " ";
  std::uint64_t chosen = 0;
  std::uint64_t position = last_selected;
  std::string reason;
  for (;;) {
    const std::uint64_t count = file.count();
    if (count == 0) {
      // Nobody to choose: say so instead of asking for a number no answer can satisfy.
      refuse_and_wait(screen, "Η υπηρεσία δεν έχει εργαζόμενους"_cp);
      break;
    }
    const std::uint64_t last = std::max<std::uint64_t>(count, 1);
    position = std::clamp<std::uint64_t>(position, 1, last);
    std::string text = std::to_string(position);
    const int key = read_position(screen, prompt, text, reason);
    reason.clear();
    if (key == keys::kEsc) break;
    const std::uint64_t typed = text.empty() ? 0 : std::stoull(text);
    const bool in_range = typed >= 1 && typed <= count;
    if (key == '+' || key == '-') {
      const std::uint64_t from = in_range ? typed : position;
      position = key == '+' ? std::min(from + 1, last) : std::max<std::uint64_t>(from, 2) - 1;
      continue;
    }
    if (key == '.') {
      show_loans_of(screen, file, typed, context);
      continue;
    }
    if (text.empty()) {
      chosen = search_by_name(screen, file);
      if (chosen == 0) continue;
    } else if (!in_range) {
      beep(screen);
      reason = std::string("Από 1 μέχρι "_cp) + std::to_string(count);
      continue;
    } else {
      chosen = typed;
    }
    break;
  }
  screen.help_row();  // the pick list's keys
  screen.message_row(1);
  screen.restore_state(outer);
  if (chosen == 0) return 0;
  current = file.read(chosen - 1);
  last_selected = chosen;
  return chosen;
}

template std::uint64_t select_employee(Screen&, StaffFile&, const StaffScreenContext&,
                                       EmployeeRecord&, std::uint64_t&);
template std::uint64_t select_employee(Screen&, SubpayStaffFile&, const StaffScreenContext&,
                                       SubpayRecord&, std::uint64_t&);

}  // namespace payroll
