#include "shell/startup.h"

#include "core/base/failure.h"
#include "shell/access_prompt.h"
#include "shell/banner.h"
#include "shell/options.h"
#include "shell/parameters_screen.h"
#include "shell/pay_month.h"
#include "shell/program_traits.h"
#include "ui/escape_flag.h"

namespace payroll {

void read_settings_file(Session& s, const ProgramStamp& stamp) {
  BinaryFile file = BinaryFile::open(s.data().mapper().map(kSettingsFileName).path,
                                     BinaryFile::Access::read_only);
  std::string bytes(file.size(), '\0');
  file.read_at(0, std::span(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()));
  SettingsLines lines = decode_settings_file(bytes);
  lines[2] = banner_staff_line(lines[2], s.g.program);
  s.settings = make_settings(lines, s.installation.signature, version_texts(stamp));
}

void start_up(Session& s, const StartUpInputs& in) {
  Globals& g = s.g;
  g.whole_period = true;
  g.wide_paper = false;
  g.printer_model = 4;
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
  if (!in_folder) parameters_screen(s);

  s.services.clear();
  draw_top_bar(s.screen, s.settings);
  read_option_words(in.arguments, g);
  set_starting_pay_month(in.clock->today(), g);
  s.printer_sequences = printer_sequences(static_cast<PrinterModel>(g.printer_model));
  escape_pressed = false;
  g.overtime_title = "     ";

  if (!s.data().file_exists(kServicesListFile)) parameters_screen(s);
  s.services = s.data().load_services_list();
  escape_pressed = false;
}

}  // namespace payroll
