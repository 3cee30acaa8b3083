/*
 * Runs the operation chosen on a menu, or tells the clerk that there is none to run. run_action
 * looks the action up in the session's table and calls it with the session; without a callable
 * entry it hands over to show_not_available, which takes its heading from action_name. The screen
 * is kept for the whole call, so what is drawn on the way does not stay on the menu.
 */
#include "shell/menu_actions.h"

#include <string>

#include "core/base/cp737.h"
#include "core/base/text.h"
#include "shell/session.h"
#include "store/service_lock.h"
#include "ui/widgets.h"

namespace payroll {

std::string_view action_name(MenuAction action) {
  switch (action) {
    case MenuAction::employee_file: return "Αρχείο εκπαιδευτικών"_cp;
    case MenuAction::payroll_lists: return "Μισθοδοτικές καταστάσεις"_cp;
    case MenuAction::deduction_statements: return "Καταστάσεις"_cp;
    case MenuAction::loan_printout: return "Εκτύπωση δανείων"_cp;
    case MenuAction::pay_receipts: return "Αποδείξεις"_cp;
    case MenuAction::loans_ending: return "Λήξη Δανείων"_cp;
    case MenuAction::bank_list_files: return "Αρχείο Καταστάσεων"_cp;
    case MenuAction::services_maintenance: return "Αρχείο υπηρεσιών"_cp;
    case MenuAction::files_overview: return "Ελεγχος αρχείων"_cp;
    case MenuAction::register_management: return "Διαχείριση μητρώου"_cp;
    case MenuAction::register_printouts: return "Εκτυπώσεις μητρώου"_cp;
    case MenuAction::year_end: return "Τέλος έτους"_cp;
    case MenuAction::register_utilities: return "Βοηθητικά προγράμματα"_cp;
    case MenuAction::parameters_screen: return "Παράμετροι"_cp;
  }
  // Reached only by a value outside the enumerators, which gets an empty name.
  return {};
}

void run_action(Session& session, MenuAction action) {
  // Whatever the operation draws, the menu it was chosen from comes back as it was.
  const KeptScreen kept(session.screen);
  auto found = session.actions.find(action);
  // An entry that holds an empty function counts as missing too, since calling one throws
  // std::bad_function_call.
  if (found != session.actions.end() && found->second) {
    // A refusal ends here with a message; other exceptions go on to the caller.
    try {
      found->second(session);
    } catch (const ServiceInUse& refusal) {
      // Another program writes the service: this one leaves it alone and says so.
      session.screen.message_row(1);
      session.screen.write(refusal.what());
      press_a_key(session.screen);
      session.screen.message_row(1);
    }
  } else
    show_not_available(session, action);
}

void show_not_available(Session& session, MenuAction action) {
  Screen& screen = session.screen;
  constexpr std::string_view kNotice = "Δεν είναι ακόμη διαθέσιμο"_cp;
  std::string name(action_name(action));
  // Code page 737 has one byte per character, so size() counts columns. The notice has 25, more
  // than the longest action name, which gives width 27 and, on 80 columns, x = 26.
  int width = static_cast<int>(std::max(name.size(), kNotice.size())) + 2;
  int x = (kScreenColumns - width) / 2;
  SavedPopUp saved = screen.popup(x, 10, width, 2, kSingleFrame, "");
  screen.write_text(1, 1, pad(name, width, 'C'), screen.colours().title);
  screen.write_text(1, 2, pad(kNotice, width, 'C'), screen.colours().normal);
  press_a_key(screen);
  screen.close_popup(saved);
}

}  // namespace payroll
