/*
 * Takes a session from its defaults to a loaded services list, in steps that lean on earlier ones.
 * The settings come first, since the access code and the top bar are taken from them, and the
 * option words are read before the output and printer setup that use them.
 */
#include "shell/startup.h"

#include "core/base/failure.h"
#include "shell/access_prompt.h"
#include "shell/banner.h"
#include "shell/parameters_screen.h"
#include "store/options.h"
#include "store/pay_month.h"
#include "store/program_traits.h"
#include "store/whole_file.h"

namespace payroll {

void read_settings_file(Session& s, const ProgramStamp& stamp) {
  SettingsLines lines =
      decode_settings_file(read_whole_file(s.data().mapper().map(kSettingsFileName).path));
  lines[2] = banner_staff_line(lines[2], s.run.program);
  s.settings = make_settings(lines, s.installation.signature, version_texts(stamp));
}

void start_up(Session& s, const StartUpInputs& in) {
  RunParameters& g = s.run;
  g.whole_period = true;
  s.output.wide_paper = false;
  s.output.printer_model = 4;
  // Must precede change_folder below, because the file name is mapped in the folder current at
  // this moment.
  read_settings_file(s, in.program_stamp());
  g.current_service = 1;
  g.service_pending = true;

  if (!ask_access_code(s.screen, s.settings.access_code, in.random_letter)) throw ProgramEnd{6};
  g.staff_kind = StaffKind::teaching;
  g.options.tsay = false;
  bool in_folder = true;
  try {
    s.data().mapper().change_folder(traits(g.program).teaching_folder);
  } catch (const IoError&) {
    in_folder = false;
  }
  // Called outside the handler, so the screen runs after the IoError is finished with.
  if (!in_folder) parameters_screen(s);

  s.services.clear();
  draw_top_bar(s.screen, s.settings);
  read_option_words(in.arguments, g);
  s.output.take(g.printer_words);
  set_starting_pay_month(in.clock->today(), g);
  // Derived after output.take(), so a model set there replaces the 4 given above.
  s.printer_sequences = printer_sequences(static_cast<PrinterModel>(s.output.printer_model));
  g.overtime_title = "     ";

  if (!s.data().file_exists(kServicesListFile)) parameters_screen(s);
  s.services = s.data().load_services_list();
}

}  // namespace payroll
