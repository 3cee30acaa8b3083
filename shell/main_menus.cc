/*
 * Shows the menu bars and their submenus and starts what the clerk picks through run_action.
 * run_menu loops over one bar, run_item turns the chosen item into an action or a submenu, and
 * choose_in_submenu draws and reads each box. The current items and the output choice live in the
 * session, so they survive between passes and the started operations can see them.
 */
#include "shell/main_menus.h"

#include <string_view>
#include <vector>

#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "platform/keys.h"
#include "shell/banner.h"
#include "shell/menu_screen.h"
#include "ui/colours.h"
#include "ui/widgets.h"
#include "store/program_traits.h"

namespace payroll {
namespace {

/// A submenu: a double-framed box whose inner area starts at (x, y), `width` columns (the
/// highlight width) by one row per item.
struct Submenu {
  int x, y, width;
  std::vector<std::string_view> labels;
  // Parallel to labels: item n, counted from 1, starts actions[n - 1]. The two end-of-work boxes
  // leave it empty because run_end_of_work decides by item number itself.
  std::vector<MenuAction> actions;
};

Submenu other_printouts(Program program) {
  Submenu m{38, 6, 20,
            {" Καταστάσεις"_cp, " Εκτύπωση δανείων"_cp, " Αποδείξεις"_cp, " Λήξη Δανείων"_cp,
             " Αρχείο Καταστάσεων"_cp},
            {MenuAction::deduction_statements, MenuAction::loan_printout, MenuAction::pay_receipts,
             MenuAction::loans_ending, MenuAction::bank_list_files}};
  if (!traits(program).items.loans_ending) {
    // Index 3 is the fourth entry, the ending loans. It must leave both lists, so that the last
    // label moves from item 5 to item 4 together with its action.
    m.labels.erase(m.labels.begin() + 3);
    m.actions.erase(m.actions.begin() + 3);
  }
  return m;
}

const Submenu kUtilities{51, 6, 18, {" Αρχείο υπηρεσιών"_cp, " Ελεγχος αρχείων"_cp},
                         {MenuAction::services_maintenance, MenuAction::files_overview}};
const Submenu kEndPayroll{68, 6, 11, {" Μητρώο"_cp, " Τέλος "_cp}, {}};
const Submenu kEndRegister{66, 6, 13, {" Μισθοδοσία"_cp, " Τέλος"_cp}, {}};

/// The menu bar drawn anew with the current item highlighted, no key read.
void redraw_menu_bar(Session& s) {
  show_menu_bar(s.screen, s.menus.menu_kind, s.settings, s.current_title(), s.menus.main_item);
}

/// Shows the submenu and lets the clerk choose; false on Esc.
bool choose_in_submenu(Session& s, const Submenu& m, int& item) {
  Screen& screen = s.screen;
  int rows = static_cast<int>(m.labels.size());
  screen.box(m.x, m.y, m.width, rows, kDoubleFrame);
  for (int i = 0; i < rows; ++i) screen.write_text(1, i + 1, m.labels[i], screen.colours().normal);
  // item goes in as the row to highlight first and comes out as the row chosen, counted from 1.
  const bool escaped = vertical_list(screen, m.width, item) == keys::kEsc;
  // Needed on Esc as well, since positions count from the box's inner corner until the whole
  // screen is restored.
  screen.full_screen();
  return !escaped;
}

void run_other_printouts(Session& s) {
  Submenu m = other_printouts(s.run.program);
  for (;;) {
    redraw_menu_bar(s);
    // Set inside the loop, so the box opens on its first row at each pass; run_utilities keeps its
    // row in the session instead.
    int item = 1;
    if (!choose_in_submenu(s, m, item)) return;
    run_action(s, m.actions[item - 1]);
  }
}

void run_utilities(Session& s) {
  for (;;) {
    // An operation may leave another output choice behind; clearing it at each pass lets the next
    // one start from 0.
    s.output.output_choice = 0;
    redraw_menu_bar(s);
    bool chosen = choose_in_submenu(s, kUtilities, s.menus.utilities_item);
    if (!chosen) break;
    run_action(s, kUtilities.actions[s.menus.utilities_item - 1]);
  }
}

void run_end_of_work(Session& s, const Submenu& m) {
  int item = 1;
  if (!choose_in_submenu(s, m, item)) return;
  if (item == 1) {
    // Ends the loop in run_menu, after which run_main_menus goes on to the other menu. Esc returns
    // above with the flag still false, so the same menu is shown again.
    s.menus.leave_menu = true;
    return;
  }
  throw ProgramEnd{0};
}

void run_item(Session& s, MenuKind kind, int item) {
  static constexpr MenuAction kRegisterItems[] = {
      MenuAction::register_management, MenuAction::register_printouts, MenuAction::year_end,
      MenuAction::register_utilities};
  if (kind == MenuKind::payroll) {
    switch (item) {
      case 1: return run_action(s, MenuAction::employee_file);
      case 2: return run_action(s, MenuAction::payroll_lists);
      case 3: return run_other_printouts(s);
      case 4: return run_utilities(s);
      default: return run_end_of_work(s, kEndPayroll);
    }
  }
  // Must come before the table lookup, as kRegisterItems covers only items 1 to 4.
  if (item == kMenuItems) return run_end_of_work(s, kEndRegister);
  run_action(s, kRegisterItems[item - 1]);
}

// Applied once on entering a menu, not at each pass, so the bar stays on the item last used until
// the menus switch.
void set_menu_defaults(Session& s, MenuKind kind) {
  bool payroll = kind == MenuKind::payroll;
  MenuState& m = s.menus;
  m.menu_kind = kind;
  m.main_item = payroll ? 2 : 1;
  m.services_item = payroll ? 2 : 1;
  m.utilities_item = 1;
  m.alphabetical = false;
  s.output.output_choice = 0;
  m.check_scope = 3;
}

}  // namespace

void run_menu(Session& s, MenuKind kind) {
  set_menu_defaults(s, kind);
  bool from_parameters = false;
  do {
    // The flag is still true when the previous menu has just been left; uncleared, it would end
    // this one after a single pass.
    s.menus.leave_menu = false;
    // Back from the parameters screen, which puts back what it covered, the banner is not
    // drawn over the restored screen.
    if (!from_parameters) {
      s.screen.set_attr(s.screen.colours().normal);
      draw_banner(s.screen, s.settings);
      // An optional hook, skipped when unset. It runs on entry and after an item, but not after
      // the parameters screen.
      if (s.rebuild_catalogue) s.rebuild_catalogue(s);
    }
    draw_menu_screen(s.screen, kind, s.settings, s.current_title());
    // Decides this pass's branch and also whether the next pass redraws the banner. menu_bar
    // updates main_item, which run_item then reads.
    from_parameters =
        menu_bar(s.screen, kMenuItemWidth, kMenuItems, s.menus.main_item) == keys::kEsc;
    if (from_parameters)
      run_action(s, MenuAction::parameters_screen);
    else
      run_item(s, kind, s.menus.main_item);
  } while (!s.menus.leave_menu);
}

void run_main_menus(Session& s) {
  for (;;) {
    run_menu(s, MenuKind::payroll);
    run_menu(s, MenuKind::register_menu);
  }
}

}  // namespace payroll
