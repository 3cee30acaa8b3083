// What the main menus keep while the program runs: which menu is shown, the items
// highlighted in it and its submenus, and the choices of the dialogs that the next opening
// offers again. The session holds one; each main menu sets its defaults on entering.
#pragma once

namespace payroll {

enum class MenuKind { payroll, register_menu };

struct MenuState {
  /// Set by the end-of-work submenu's first item: the other main menu follows.
  bool leave_menu = false;
  MenuKind menu_kind = MenuKind::payroll;
  int main_item = 2;
  int services_item = 2;
  int utilities_item = 1;
  bool alphabetical = false;  // the statements' " Αλφαβητικά  "
  int check_scope = 3;        // the statements' " Ελεγχος     " (screens/statement_scope.h)
};

}  // namespace payroll
