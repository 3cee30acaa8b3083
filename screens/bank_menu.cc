/*
 * Takes a bank list from the choice of a bank to a written payment file. A format without a write
 * function goes to the SEPA menu, the others to convert, which reads the list, runs the dialog,
 * writes and shows the totals in that order, so an empty list or Esc leaves before any writing.
 * The debit date behind the context's pointer links conversions: starting_dialog reads it and
 * edit_starting_dialog stores it.
 */
#include "screens/bank_menu.h"

#include <optional>
#include <string_view>
#include <vector>

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "exports/bank_formats.h"
#include "exports/bank_files.h"
#include "exports/bank_summary.h"
#include "screens/bank_dialog_screen.h"
#include "screens/run_summary_screen.h"
#include "screens/sepa_menu.h"
#include "ui/colours.h"
#include "ui/pick_list.h"
#include "ui/widgets.h"

namespace payroll {
namespace {

constexpr int kMenuX = 33;
constexpr int kMenuY = 9;
constexpr int kMenuWidth = 11;

/// The bank chosen, or nothing on Esc.
std::optional<BankFormat> choose_bank(Screen& screen) {
  std::vector<std::string_view> items;
  for (const BankFormatRow& row : bank_formats()) items.push_back(row.menu_text);
  int item = 1;
  if (pick_list(screen, kMenuX, kMenuY, kMenuWidth, items, kSingleFrame, item) == 0)
    return std::nullopt;
  // The items were added in table order and count from 1, so item 2 is entry 1 of the table.
  return bank_formats()[static_cast<std::size_t>(item - 1)].bank;
}

}  // namespace

BankDialog starting_dialog(BankFormat bank, const BankList& list, const BankMenuContext& c) {
  const BankFormatRow& row = bank_format(bank);
  const std::string_view list_name =
      std::string_view(c.list_file).substr(dos_folder_of(c.list_file).size());
  BankDialog dialog = initial_dialog(bank, list, list_name, c.today, c.pay_month, c.pay_year);
  // Applied here so that the dialog already shows the real place.
  if (row.place == BankOutputPlace::as_offered)
    dialog.output = diskette_folder_rule(dialog.output, *c.paths);
  if (row.keeps_debit_date && c.debit_date != nullptr) dialog.debit_date = *c.debit_date;
  return dialog;
}

bool edit_starting_dialog(Screen& screen, BankFormat bank, BankDialog& dialog,
                          const BankMenuContext& c) {
  if (!edit_bank_dialog(screen, bank, dialog, c.today.year % 100)) return false;
  // Stored on acceptance, before any writing, so the date stays even if the conversion then fails.
  if (bank_format(bank).keeps_debit_date && c.debit_date != nullptr)
    *c.debit_date = dialog.debit_date;
  return true;
}

namespace {

void convert(Screen& screen, BankFormat bank, const BankMenuContext& context) {
  // Read before the dialog, so a refused list is told before anything is asked.
  const BankList list = read_bank_list_file(context.list_file, *context.paths);
  if (list.entries.empty()) {
    show_run_summary(screen, RunSummary{});  // nobody to pay: no payment file
    return;
  }
  BankDialog dialog = starting_dialog(bank, list, context);
  if (!edit_starting_dialog(screen, bank, dialog, context)) return;
  const BankContext bank_context{context.service, context.identifiers, context.today};
  // Writing it applies the diskette-folder rule (map_output).
  const std::string output = payment_file_name(bank, dialog, context.list_file);
  const BankTotals totals =
      write_payment_file(output, *context.paths, bank, list, dialog, bank_context);
  // map_output gives the place really used: without a diskette, EuroBank's file shows as
  // euro\F0000012.606.
  show_run_summary(screen, bank_summary(totals, bank_format(bank).shows_charges, *context.paths,
                                        context.paths->map_output(output).path));
}

}  // namespace

void bank_menu(Screen& screen, const BankMenuContext& context) {
  const std::optional<BankFormat> bank = choose_bank(screen);
  if (!bank) return;
  // Only refusals are caught; an IoError passes on to the caller.
  try {
    // The transfer reads the staff and their IBANs besides the list.
    if (bank_format(*bank).write == nullptr) sepa_transfer_menu(screen, context);
    else convert(screen, *bank, context);
  } catch (const BankFileRefused& refusal) {
    show_bank_refusal(screen, refusal);
  }
}

void show_bank_refusal(Screen& screen, const BankFileRefused& refusal) {
  screen.message_row(2);
  // From column 2, 78 characters end at column 79, inside the row.
  screen.write(std::string_view(refusal.what()).substr(0, 78));
  beep(screen);
  press_a_key(screen);
  screen.message_row(1);
}

}  // namespace payroll
