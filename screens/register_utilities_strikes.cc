/*
 * Asks for the output once, then lists one service after another there. The printer is opened
 * before the first service is chosen and stays open for them all; a null `printer` means the
 * screen from then on. Both outputs build their rows with strike_row, which passes `printed` on to
 * strike_cell, so the same record can give different figures on paper and on the screen.
 */
#include "screens/register_utilities_strikes.h"

#include <memory>
#include <optional>

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "reports/register/register_utilities_files.h"
#include "screens/register_utilities_table.h"
#include "shell/choose_service.h"
#include "ui/destination.h"
#include "ui/option_dialog.h"
#include "ui/widgets.h"

namespace payroll {

namespace {

constexpr int kNameWidth = 20;
constexpr int kPrinterWidth = 80;

// " Eξόδοs   : " between the screen and the printer; nothing when the clerk pressed Esc.
std::optional<int> ask_output(Session& s) {
  OptionDialog dialog(
      {.x = 51, .y = 11, .width = 23, .height = 2, .highlight = 11, .keep_place = true},
      {choice_row(std::string(" Eξόδοs   : "_cp),
                  {{kOutputScreen, std::string(destination_name(kOutputScreen))},
                   {kOutputPrinter, std::string(destination_name(kOutputPrinter))}})},
      std::string(" Συνέχεια.. "_cp));
  // The dialog opens on the choice last confirmed in this session.
  dialog.row(0).select(s.output.output_choice);
  const bool chosen = dialog.run(s.screen);
  s.screen.full_screen();
  if (!chosen) return std::nullopt;
  // Stored only after a confirmed dialog, so Esc keeps the earlier choice.
  s.output.output_choice = dialog.row(0).code();
  return s.output.output_choice;
}

// The rows of the chosen service on the screen; false when Esc ended the table.
bool show_service(Session& s, const ServiceRegister& reg, const ServiceStaffNames& names) {
  const RegisterItems& items = register_items(s.run.program);
  ScreenTable table(s.screen, {strike_table_heading()});
  for (std::uint64_t n = 0; n < reg.count(); ++n)
    if (!table.add({{strike_row(n + 1, names.name(n), reg.read(n), items, false),
                     s.screen.colours().normal}}))
      return false;
  return true;  // the last page stays in view while the next service is asked for
}

// Unlike show_service it has no result: nothing here waits for a key, so a started service is
// printed to its end.
void print_service(Session& s, ReportOutput& out, const ServiceRegister& reg,
                   const ServiceStaffNames& names) {
  const RegisterItems& items = register_items(s.run.program);
  out.line(strike_table_heading());
  out.line(std::string(kPrinterWidth, '-'));
  for (std::uint64_t n = 0; n < reg.count(); ++n)
    out.line(strike_row(n + 1, names.name(n), reg.read(n), items, true));
  // Ends the page after each service, so the next one starts on a new sheet.
  out.page_end();
}

}  // namespace

std::string strike_table_heading() {
  return std::string(
      "α/α   Ονοματεπώνυμο         ΙΑΝ ΦΕΒ ΜΑΡ ΑΠΡ ΜΑΙ ΙΟΥΝΙΟΥΛ ΑΥΓ ΣΕΠ ΟΚΤ ΝΟΕ ΔΕΚ"_cp);
}

// The lead takes 3 + 2 + 20 + 2 = 27 columns, so January's cell starts at column 28; twelve cells
// of 4 bring the row to 75.
std::string strike_row(std::uint64_t position, std::string_view name, const RegisterRecord& record,
                       const RegisterItems& items, bool printed) {
  std::string row =
      int_text(static_cast<long>(position), 3) + "  " + pad(name, kNameWidth, 'L') + "  ";
  for (int month = 1; month <= 12; ++month) row += strike_cell(record, month, items, printed);
  return row;
}

void strike_days(Session& s) {
  const std::optional<int> output = ask_output(s);
  if (!output) return;
  std::unique_ptr<ReportOutput> printer;
  if (*output == kOutputPrinter) {
    // An empty open_printer would throw when called, so it is tested first; without a printer the
    // item ends before any service is asked for.
    if (s.open_printer) printer = s.open_printer(s);
    if (!printer) return;
  }
  while (choose_service(s)) {
    const ServiceRegister reg(s.data(), s.run.service_code, s.run.program);
    const ServiceStaffNames names(s.data(), s.run.service_code, s.run.program);
    if (printer) {
      print_service(s, *printer, reg, names);
    } else if (!show_service(s, reg, names)) {
      // Esc at a page wait ends the item without asking for another service.
      return;
    }
  }
}

}  // namespace payroll
