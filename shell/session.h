// Everything one interactive run of a program works with: the screen, the run's parameters,
// the menus' highlights, the output choice, the settings of the run and of the installation,
// the services list and the table of the operations the menus start.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

#include <optional>

#include "core/base/report_output.h"
#include "core/records/catalogue.h"
#include "platform/clock.h"
#include "platform/printer_models.h"
#include "shell/menu_actions.h"
#include "shell/menu_state.h"
#include "shell/output_settings.h"
#include "store/data_files.h"
#include "store/installation_settings.h"
#include "store/run_parameters.h"
#include "store/services_table.h"
#include "store/settings.h"
#include "ui/screen.h"

namespace payroll {

struct Session {
  explicit Session(Screen& s) : screen(s) {}

  Screen& screen;
  RunParameters run;
  MenuState menus;
  OutputSettings output;
  Settings settings;
  InstallationSettings installation = default_installation_settings();
  ServicesTable services;
  ActionTable actions;
  /// The data files of the current folder; set by the start-up before any menu runs.
  DataFiles* files = nullptr;
  PrinterSequences printer_sequences = payroll::printer_sequences(PrinterModel::epson);
  /// Opens the printer of `printer_port` (waiting until it is ready); nullptr when the clerk
  /// left the wait with Esc. Unset: no printer.
  std::function<std::unique_ptr<ReportOutput>(Session&)> open_printer;
  /// The pay-items catalogue of the current staff kind and options; rebuilt before every
  /// pass of a main menu by `rebuild_catalogue`.
  std::optional<PayItemsCatalogue> catalogue;
  std::function<void(Session&)> rebuild_catalogue;
  /// The position (1-based) of the employee selected last in any service, offered first by
  /// the next selection.
  std::uint64_t last_selected_employee = 1;
  /// The clock that paces the progress lines; the host's unless a test sets one.
  const Clock* test_clock = nullptr;

  const Clock& clock() const { return test_clock ? *test_clock : system_clock(); }

  DataFiles& data() {
    if (!files) throw std::logic_error("the data files of the session are not set up");
    return *files;
  }

  /// The title of the current service, empty when none is loaded.
  std::string current_title() const { return services.title_or_empty(run.current_service); }
};

}  // namespace payroll
