// Everything one interactive run of a program works with: the screen, the global state, the
// settings of the run and of the installation, the services list and the table of the
// operations the menus start.
#pragma once

#include <functional>

#include "shell/globals.h"
#include "shell/installation_settings.h"
#include "shell/menu_actions.h"
#include "shell/services_table.h"
#include "shell/settings.h"
#include "ui/screen.h"

namespace payroll {

struct Session {
  explicit Session(Screen& s) : screen(s) {}

  Screen& screen;
  Globals g;
  Settings settings;
  InstallationSettings installation;
  ServicesTable services;
  ActionTable actions;
  /// Rebuilds the pay-items catalogue for the current options (before every menu pass).
  std::function<void(Session&)> rebuild_catalogue;

  /// The title of the current service, empty when none is loaded.
  std::string current_title() const { return services.title_or_empty(g.current_service); }
};

}  // namespace payroll
