/*
 * Lets the clerk change the staff kind, working folder, paper and printer model in a pop-up list.
 * Each pass of the loop redraws the four lines from the session, waits for a choice and applies it
 * at once, so Esc leaves the list but undoes nothing. Paper and printer choices go straight back
 * to the list, while the two folder choices go on to change_folder and reset the current service.
 * The services list is loaded after the loop.
 */
#include "shell/parameters_screen.h"

#include <string>

#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "core/base/text.h"
#include "platform/keys.h"
#include "store/program_traits.h"
#include "ui/colours.h"
#include "ui/widgets.h"

namespace payroll {
namespace {

constexpr int kWidth = 43;

std::string staff_label(StaffKind kind) {
  if (kind == StaffKind::teaching) return capitalise(trim_left(" εκπαιδευτικοί"_cp));
  return std::string("Διοικητικοί"_cp);
}

// The path comes in separately because the line can show text the clerk typed, not just the
// mapper's current folder.
void draw_lines(Session& s, const std::string& shown_path) {
  const RunParameters& g = s.run;
  auto line = [](std::string_view label, std::string_view value) {
    return std::string(label) + std::string(value);
  };
  std::string lines[] = {
      line(" Εξοδος    : "_cp, staff_label(g.staff_kind)),
      line(" Μονοπάτι  : "_cp, shown_path),
      line(" Χαρτί     : "_cp, s.output.wide_paper ? "Φαρδύ"_cp : "Στενό"_cp),
      line(" Εκτυπωτής : "_cp, printer_model_name(static_cast<PrinterModel>(s.output.printer_model))),
  };
  // Padding to the full width wipes what a longer earlier value left behind.
  for (int i = 0; i < 4; ++i)
    s.screen.write_text(1, i + 1, pad(lines[i], kWidth, 'L'), s.screen.colours().normal);
}

/// Changes into the new folder; true when that worked and the folder has a services list.
bool change_folder(Session& s, const std::string& folder) {
  try {
    s.data().mapper().change_folder(folder);
  } catch (const IoError&) {
    return false;
  }
  // The folder has already changed at this point and is not changed back, so false can also mean
  // that the session now stands in a folder without the list.
  return s.data().file_exists(kServicesListFile);
}

}  // namespace

void parameters_screen(Session& s) {
  Screen& screen = s.screen;
  RunParameters& g = s.run;
  SavedPopUp saved = screen.popup(18, 17, kWidth, 4, kDoubleFrame, "Παράμετροι"_cp);
  std::string shown_path = s.data().mapper().current_folder();
  int item = 1;
  for (;;) {
    draw_lines(s, shown_path);
    if (vertical_list(screen, 10, item) == keys::kEsc) break;
    std::string folder;
    if (item == 1) {
      g.staff_kind = g.staff_kind == StaffKind::teaching ? StaffKind::administrative
                                                         : StaffKind::teaching;
      const ProgramTraits& t = traits(g.program);
      // The path is relative to the current folder and leads to its neighbour: from C:\sxoleia,
      // "..\dioik" gives C:\dioik.
      folder = "..\\" + std::string(g.staff_kind == StaffKind::teaching ? t.teaching_folder
                                                                       : t.administrative_folder);
    } else if (item == 2) {
      // The label takes 13 columns, so the path starts at 14; the old one is cleared before typing
      // begins.
      screen.goto_xy(14, 2);
      screen.clear_to_eol();
      const std::optional<std::string> typed = read_path(screen, 25);
      if (!typed) continue;  // Esc in the path field leaves the folder as it is
      folder = *typed;
      shown_path = folder;
    } else if (item == 3) {
      s.output.wide_paper = !s.output.wide_paper;
      continue;
    } else {
      // The model numbers go round: 4, 5, 6, then 0. The sequences are renewed in the same step,
      // or printouts would still use those of the previous model.
      s.output.printer_model = (s.output.printer_model + 1) % kPrinterModelCount;
      s.printer_sequences = printer_sequences(static_cast<PrinterModel>(s.output.printer_model));
      continue;
    }
    if (change_folder(s, folder)) shown_path = s.data().mapper().current_folder();
    g.service_pending = true;
    // A service number belongs to the list of one folder, so it starts again from 1.
    g.current_service = 1;
  }
  // Read once on leaving, however many folder changes came before, and also when nothing was
  // changed.
  s.services = s.data().load_services_list();
  screen.close_popup(saved);
}

}  // namespace payroll
