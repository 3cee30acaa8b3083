#include "screens/sepa_menu.h"

#include <algorithm>

#include "core/base/cp737.h"
#include "exports/bank_dialog.h"
#include "exports/bank_files.h"
#include "exports/bank_summary.h"
#include "screens/bank_dialog_screen.h"
#include "screens/run_summary_screen.h"
#include "ui/colours.h"
#include "ui/widgets.h"

namespace payroll {
namespace {

constexpr int kProblemsX = 1;
constexpr int kProblemsY = 3;
constexpr int kProblemsWidth = 78;
constexpr std::size_t kProblemRows = 17;  // and the heading, and the line of the rest

}  // namespace

void show_sepa_problems(Screen& screen, const std::vector<std::string>& problems) {
  std::vector<std::string> lines = {std::string(" Το αρχείο SEPA δεν γράφτηκε:"_cp)};
  const std::size_t shown = std::min(problems.size(), kProblemRows);
  for (std::size_t i = 0; i < shown; ++i) lines.push_back(" " + problems[i].substr(0, 76));
  if (problems.size() > shown)
    lines.push_back(std::string(" ... και ακόμη "_cp) + std::to_string(problems.size() - shown));
  const SavedPopUp saved = screen.popup(kProblemsX, kProblemsY, kProblemsWidth,
                                        static_cast<int>(lines.size()), kSingleFrame, "");
  for (std::size_t i = 0; i < lines.size(); ++i)
    screen.write_text(1, static_cast<int>(i) + 1, lines[i], screen.colours().normal);
  beep(screen);
  press_a_key(screen);
  screen.close_popup(saved);
}

void sepa_transfer_menu(Screen& screen, const BankMenuContext& c) {
  const BankList list = read_bank_list_file(c.list_file, *c.paths);
  if (list.entries.empty()) {
    show_run_summary(screen, RunSummary{});  // nobody to pay: no transfer file
    return;
  }
  const std::string folder(dos_folder_of(c.list_file));
  const std::string list_name = c.list_file.substr(folder.size());
  BankDialog dialog;
  dialog.debit_date = c.debit_date != nullptr
                          ? *c.debit_date
                          : initial_debit_date(BankFormat::eurobank, c.today, c.pay_month, c.pay_year);
  dialog.output = sepa_file_name(list_name);
  if (!edit_sepa_dialog(screen, dialog, c.today.year % 100)) return;
  if (c.debit_date != nullptr) *c.debit_date = dialog.debit_date;
  // A bare name goes beside the list; one with a drive or a folder goes where it says.
  const std::string name =
      dos_folder_of(dialog.output).empty() ? folder + dialog.output : dialog.output;
  const std::string output = payment_file_host_path(name, *c.paths);  // the diskette rule too
  const SepaResult result = write_sepa_file_at(output, list, list_name, c.sepa_sources(),
                                               dialog.debit_date, c.clock->now());
  if (result.problems.empty())
    show_run_summary(screen, bank_summary(result.totals, false, *c.paths, output));
  else
    show_sepa_problems(screen, result.problems);
}

}  // namespace payroll
