/*
 * Fills the session's operation table and drives one run from start-up through the menus to the
 * ending. Control leaves the menus by exception: whatever start-up or a menu throws is turned into
 * an EndReason, which the ending routine is given and the caller receives.
 */
#include "shell/run_program.h"

#include <exception>

#include "shell/banner.h"
#include "shell/employee_file_menu.h"
#include "shell/main_menus.h"
#include "shell/parameters_screen.h"
#include "shell/printer_output.h"
#include "shell/services_maintenance.h"
#include "shell/session_catalogue.h"

namespace payroll {

void install_shell_actions(Session& s) {
  s.actions[MenuAction::employee_file] = [](Session& session) { employee_file_menu(session); };
  s.actions[MenuAction::parameters_screen] = parameters_screen;
  s.actions[MenuAction::services_maintenance] = maintain_services_list;
  s.open_printer = open_printer;
  s.rebuild_catalogue = [](Session& session) { session.catalogue = program_catalogue(session.g); };
}

EndReason run_program(Session& s, const StartUpInputs& inputs) {
  EndReason reason;
  try {
    start_up(s, inputs);
    run_main_menus(s);
  } catch (...) {
    reason = end_reason_of(std::current_exception());
  }
  // Both hooks hold the session by reference, and the data files are looked up only when the
  // folder hook runs.
  EndHooks hooks{[&s] { s.data().mapper().change_folder("C:\\"); },
                 [&s](Screen& screen) { draw_banner(screen, s.settings); }};
  end_program(s.screen, reason, hooks);
  return reason;
}

}  // namespace payroll
