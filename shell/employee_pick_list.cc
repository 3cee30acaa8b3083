/*
 * Builds the lines of the name search's pick list and runs the choice among them. Each line
 * carries its record's position as text, and the chosen line is parsed to get it back, so the
 * builder and the parser must agree on the first four characters.
 */
#include "shell/employee_pick_list.h"

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "platform/keys.h"
#include "ui/text_list.h"

namespace payroll {

std::string_view pick_list_heading() {
  return " α/α   σ.κ.  ΕΠΩΝΥΜΟ               ΟΝΟΜΑ         ΚΛΑΔΟΣ       ΜΚ      ΟΒ   "_cp;
}

template <class Record>
std::string pick_list_line(std::uint64_t position, const Record& r) {
  std::string line = int_text(static_cast<long>(position), 4);
  line += r.is_deleted() ? std::string(" Δ "_cp) : std::string("   ");
  line += int_text(r.list_order(), 4);
  line += "  ";
  line += pad(r.surname(), 22, 'L');
  line += pad(r.first_name(), 16, 'L');
  line += pad(r.branch(), 8, 'L');
  line += int_text(r.pay_grade(), 5);
  line += r.family_allowance() == 0 ? pad("-   ", 9, 'R')
                                    : amount_text(r.family_allowance(), 8, 2) + " ";
  return line;
}

// The template's body is visible only here, so another record type needs its own instantiation or
// its callers will not link.
template std::string pick_list_line(std::uint64_t, const EmployeeRecord&);
template std::string pick_list_line(std::uint64_t, const SubpayRecord&);

std::uint64_t position_of_line(std::string_view line) {
  std::uint64_t position = 0;
  // The cut at four characters keeps the digits of list_order out of the result. Padding blanks
  // are skipped, so "  12" gives 12.
  for (char c : line.substr(0, 4))
    if (c >= '0' && c <= '9') position = position * 10 + static_cast<std::uint64_t>(c - '0');
  return position;
}

std::uint64_t pick_employee(Screen& screen, const std::vector<std::string>& lines) {
  const WindowState outer = screen.save_state();
  screen.work_area();
  screen.clear();
  screen.write_text(1, 1, pick_list_heading(), screen.colours().title);
  screen.write_repeated(1, 2, 80, static_cast<std::uint8_t>("─"_cp[0]), screen.colours().normal);
  screen.set_window(1, 4, 80, 24);
  TextList list;
  for (const std::string& line : lines) list.add_line(line);
  const bool escaped = list.browse(screen, {keys::kEnter}) == keys::kEsc;
  const std::uint64_t chosen = escaped ? 0 : position_of_line(list.line(list.current()));
  // Going back to the work area first makes the clearing cover the heading and rule too, not just
  // the list's window.
  screen.work_area();
  screen.clear();
  screen.restore_state(outer);
  return chosen;
}

}  // namespace payroll
