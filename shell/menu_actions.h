// The operations the main menus and their submenus start. Each is a slot in the session's
// action table; an operation that a later part of the system brings is missing from the
// table until then, and choosing it shows a small box saying that it is not available yet.
#pragma once

#include <functional>
#include <map>
#include <string_view>

namespace payroll {

struct Session;

enum class MenuAction {
  // payroll menu
  employee_file,          // item 1 "Αρχείο εκπαιδευτικών"
  payroll_lists,          // item 2 "Μισθοδοτικές καταστάσεις"
  deduction_statements,   // submenu A
  loan_printout,
  pay_receipts,
  loans_ending,           // permpay only
  bank_list_files,
  services_maintenance,   // submenu B
  files_overview,
  // register menu
  register_management,
  register_printouts,
  year_end,
  register_utilities,
  // Esc on a menu bar
  parameters_screen,
};

using Action = std::function<void(Session&)>;
using ActionTable = std::map<MenuAction, Action>;

/// The name of an action as the clerk knows it from the menus (code-page-737).
std::string_view action_name(MenuAction action);

/// Runs the action of the table, or shows the "not available yet" box for a missing one;
/// either way the screen is put back as it was when the action ends.
void run_action(Session& session, MenuAction action);

/// The box for an operation not available yet: its name and the notice, until a key.
void show_not_available(Session& session, MenuAction action);

}  // namespace payroll
