/*
 * Runs the utilities menu and draws its two slot tables. A chosen label comes back as a 1-based
 * number, is cast to the enum and dispatched to one operation, after which the window is reset.
 * Both tables read a service's register record by record, turn it into one cell per slot and send
 * the coloured row to a ScreenTable; a false from its add stops the reading at once. The service
 * check takes its service from the session after choose_service, while the general check walks the
 * whole list.
 */
#include "screens/register_utilities.h"

#include <array>
#include <string>
#include <vector>

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "reports/register/register_utilities_cells.h"
#include "reports/register/register_utilities_files.h"
#include "screens/register_submenu.h"
#include "screens/register_utilities_compare.h"
#include "screens/register_utilities_strikes.h"
#include "screens/register_utilities_table.h"
#include "screens/tax_files_operation.h"
#include "shell/choose_service.h"
#include "ui/colours.h"
#include "ui/widgets.h"

namespace payroll {

namespace {

constexpr int kRegisterMenuItem = 4;  // the utilities are item 4 of the register menu
constexpr int kMenuX = 49;
constexpr int kServiceTitleWidth = 21;

// The order must match RegisterUtilitiesItem: the position of the chosen label, counted from 1, is
// cast straight to that enum.
std::vector<std::string> menu_labels() {
  return {std::string(" Γενικός έλεγχος"_cp),
          std::string(" Ελεγχος"_cp) + std::string(" υπηρεσίας"_cp),
          std::string(" Σύγκριση αρχείων"_cp), std::string(" Εξαγωγή Αρχείων"_cp),
          std::string(" Απεργίες"_cp)};
}

// The 25 cells after the row's first columns, odd and even slots in two colours.
std::vector<TablePiece> slot_row(const Screen& screen, std::string first_columns,
                                 const std::vector<std::string>& cells) {
  // `cells` needs kSlotCount entries, since slot n reads cells[n - 1] unchecked.
  std::vector<TablePiece> row{{std::move(first_columns), screen.colours().normal}};
  for (int slot = 1; slot <= RegisterRecord::kSlotCount; ++slot)
    row.push_back({cells[static_cast<std::size_t>(slot - 1)],
                   slot % 2 == 1 ? screen.colours().normal : screen.colours().title});
  return row;
}

// Rows of one service in the service check; false when Esc ended the table.
bool service_rows(Session& s) {
  const Program program = s.run.program;
  const RegisterItems& items = register_items(program);
  // The register and the names are read with the same index n, so record n belongs to employee n
  // of the staff file.
  const ServiceRegister reg(s.data(), s.run.service_code, program);
  const ServiceStaffNames names(s.data(), s.run.service_code, program);
  ScreenTable table(s.screen, service_check_heading());
  for (std::uint64_t n = 0; n < reg.count(); ++n) {
    const std::vector<std::string> cells = service_check_cells(reg.read(n), items);
    if (!table.add(slot_row(s.screen, service_check_lead(n, names.name(n)), cells))) return false;
  }
  // The last page stays in view while the next service is asked for on the message line.
  return true;
}

}  // namespace

void general_check(Session& s) {
  const Program program = s.run.program;
  ScreenTable table(s.screen, slot_table_heading("Τίτλος Σχολείου                "_cp, 22));
  for (int i = 1; i <= s.services.count(); ++i) {
    const ServicesRecord& service = s.services.at(i);
    const ServiceRegister reg(s.data(), service.service_code(), program);
    // Zeroed anew for each service. Two employees with slots 1 to 3 written, one of them also with
    // slot 19, give 2 in the first three counters and 1 in written[18].
    std::array<int, RegisterRecord::kSlotCount> written{};
    for (std::uint64_t n = 0; n < reg.count(); ++n) {
      const RegisterRecord record = reg.read(n);
      for (int slot = 1; slot <= RegisterRecord::kSlotCount; ++slot)
        if (record.is_slot_written(slot)) ++written[static_cast<std::size_t>(slot - 1)];
    }
    std::vector<std::string> cells;
    for (int slot = 1; slot <= RegisterRecord::kSlotCount; ++slot)
      cells.push_back(general_check_cell(slot, written[static_cast<std::size_t>(slot - 1)]));
    // The title fills columns 1 to 21 and the slots follow from 22, the column given to the
    // heading. After Esc the return skips finish.
    if (!table.add(slot_row(s.screen, pad(service.title(), kServiceTitleWidth, 'L'), cells)))
      return;
  }
  // Holds the last page until a key, before the menu is drawn over it.
  table.finish();
}

void service_check(Session& s) {
  // Esc at a page wait leaves the whole check, not just the current service.
  while (choose_service(s))
    if (!service_rows(s)) return;
}

void run_register_utilities_item(Session& s, RegisterUtilitiesItem item) {
  switch (item) {
    case RegisterUtilitiesItem::general_check: general_check(s); break;
    case RegisterUtilitiesItem::service_check: service_check(s); break;
    case RegisterUtilitiesItem::file_comparison: files_overview(s); break;
    case RegisterUtilitiesItem::export_files: tax_files(s); break;
    case RegisterUtilitiesItem::strike_days: strike_days(s); break;
  }
  // Items such as files_overview end on the message row's window.
  s.screen.full_screen();
}

void register_utilities(Session& s) {
  run_register_submenu(s, kRegisterMenuItem, kMenuX, menu_labels(), [&s](int item) {
    run_register_utilities_item(s, static_cast<RegisterUtilitiesItem>(item));
  });
}

}  // namespace payroll
