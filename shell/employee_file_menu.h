// The employee-file menu, item 1 of the payroll menu: a vertical submenu of new record, view
// card, edit card, delete or move, restore, renumber and change service. While no service has
// been chosen since the working folder changed (service_pending) the service is chosen, and
// its files created when missing, first; a service whose files the clerk declines to create
// is asked again (Esc leaves the menu). Each item repeats until Esc. A refused change (a
// list order that would pass 65,535, a damaged file) is shown on the message line and
// nothing is written; file errors end the program (IoError). Both programs have the menu,
// each over its own record: permpay's 514-byte record with its loans window and pay screen,
// subpay's 400-byte record with its own personal screen (no pay screen: compute_pay is
// permpay's).
#pragma once

#include <functional>

#include "core/records/employee_record.h"
#include "core/records/results.h"
#include "platform/clock.h"
#include "shell/session.h"

namespace payroll {

/// What the menu takes from the rest of the program.
struct EmployeeFileMenuHooks {
  /// The month's results of a record, for the pay-amounts screen shown after the personal
  /// screen of a new record; unset: no pay screen.
  std::function<ResultsVector(const EmployeeRecord&)> compute_pay;
  /// Today, for dates typed without a year; unset: the host's clock.
  const Clock* clock = nullptr;
};

enum class EmployeeFileItem {
  new_record = 1,
  view_card,
  edit_card,
  delete_or_move,
  restore,
  renumber,
  change_service,
};

void employee_file_menu(Session& s, const EmployeeFileMenuHooks& hooks = {});

/// One item of the menu, repeated until Esc (the menu's own loop calls it).
void run_employee_file_item(Session& s, EmployeeFileItem item,
                            const EmployeeFileMenuHooks& hooks = {});

}  // namespace payroll
