#include "screens/bank_menu.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "exports/bank_converter.h"
#include "exports/bank_dialog.h"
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

constexpr std::array<std::string_view, 5> kBanks = {" EuroBank  "_cp, " Πειραιώς "_cp,
                                                    " Alpha Bank"_cp, " Αγροτική "_cp,
                                                    " SEPA      "_cp};
constexpr int kSepaItem = 5;
constexpr int kMenuX = 33;
constexpr int kMenuY = 9;
constexpr int kMenuWidth = 11;

/// The menu item chosen, or nothing on Esc.
std::optional<int> choose_item(Screen& screen) {
  int item = 1;
  if (pick_list(screen, kMenuX, kMenuY, kMenuWidth, kBanks, kSingleFrame, item) == 0)
    return std::nullopt;
  return item;
}

BankDialog starting_dialog(BankFormat bank, const BankList& list, const BankMenuContext& c) {
  const std::string_view list_name =
      std::string_view(c.list_file).substr(dos_folder_of(c.list_file).size());
  BankDialog dialog = initial_dialog(bank, list, list_name, c.today, c.pay_month, c.pay_year);
  if (bank == BankFormat::agrotiki)
    dialog.output = diskette_folder_rule(dialog.output, *c.paths);
  else if (c.debit_date != nullptr)
    dialog.debit_date = *c.debit_date;
  return dialog;
}

// The payment file's DOS name; writing it applies the diskette-folder rule (map_output).
std::string output_name(BankFormat bank, const BankDialog& dialog, const BankMenuContext& c) {
  switch (bank) {
    case BankFormat::piraeus:
      return std::string(dos_folder_of(c.list_file)) + bank_output_name(bank, dialog);
    case BankFormat::agrotiki:
      return dialog.output;  // what the dialog offered, the diskette rule already shown there
    case BankFormat::eurobank:
    case BankFormat::alpha: break;
  }
  return bank_output_name(bank, dialog);
}

void convert(Screen& screen, BankFormat bank, const BankMenuContext& context) {
  const BankList list = read_bank_list_file(context.list_file, *context.paths);
  if (list.entries.empty()) {
    show_run_summary(screen, RunSummary{});  // nobody to pay: no payment file
    return;
  }
  BankDialog dialog = starting_dialog(bank, list, context);
  if (!edit_bank_dialog(screen, bank, dialog, context.today.year % 100)) return;
  if (bank != BankFormat::agrotiki && context.debit_date != nullptr)
    *context.debit_date = dialog.debit_date;
  const BankContext bank_context{context.service, context.identifiers, context.today};
  const std::string output = output_name(bank, dialog, context);
  const BankTotals totals =
      write_payment_file(output, *context.paths, bank, list, dialog, bank_context);
  show_run_summary(screen, bank_summary(totals, shows_charges(bank), *context.paths,
                                        context.paths->map_output(output).path));
}

}  // namespace

void bank_menu(Screen& screen, const BankMenuContext& context) {
  const std::optional<int> item = choose_item(screen);
  if (!item) return;
  try {
    if (*item == kSepaItem) sepa_transfer_menu(screen, context);
    else convert(screen, static_cast<BankFormat>(*item - 1), context);
  } catch (const BankFileRefused& refusal) {
    show_bank_refusal(screen, refusal);
  }
}

std::string_view dos_folder_of(std::string_view dos_name) {
  const std::size_t end = dos_name.find_last_of("\\:");
  return end == std::string_view::npos ? std::string_view() : dos_name.substr(0, end + 1);
}

void show_bank_refusal(Screen& screen, const BankFileRefused& refusal) {
  screen.message_row(2);
  screen.write(std::string_view(refusal.what()).substr(0, 78));
  beep(screen);
  press_a_key(screen);
  screen.message_row(1);
}

}  // namespace payroll
