/*
 * Runs the SEPA item of the bank menu from list file to transfer file and shows the outcome. The
 * list is read first, then the dialog supplies the debit date and the file name, and the name is
 * resolved to a host path before anything is written. The write returns one result whose problem
 * list decides which screen follows: the summary when it is empty, the problems pop-up otherwise.
 */
#include "screens/sepa_menu.h"

#include <algorithm>

#include "core/base/cp737.h"
#include "exports/bank_formats.h"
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
  // With 20 problems, 17 are listed and this line reports the other 3, so the box has 19 lines
  // with its heading.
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
  // Cuts the folder part off by its length, leaving the bare list name that the writer receives
  // beside the parsed list.
  const std::string list_name = c.list_file.substr(dos_folder_of(c.list_file).size());
  BankDialog dialog = starting_dialog(BankFormat::sepa, list, c);
  if (!edit_starting_dialog(screen, BankFormat::sepa, dialog, c)) return;
  const std::string output = payment_file_host_path(  // the diskette rule too
      payment_file_name(BankFormat::sepa, dialog, c.list_file), *c.paths);
  const SepaResult result = write_sepa_file_at(output, list, list_name, c.sepa_sources(),
                                               dialog.debit_date, c.clock->now());
  if (result.problems.empty())
    show_run_summary(screen, bank_summary(result.totals, bank_format(BankFormat::sepa).shows_charges, *c.paths, output));
  else
    show_sepa_problems(screen, result.problems);
}

}  // namespace payroll
