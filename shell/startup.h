// The start of an interactive run, in the fixed order of the programs: the settings file of
// the start folder, the access code, the teaching-staff working folder, the payroll month,
// the option words and the services list. A missing "main1.dat" ends the run with
// IoError{2}; three wrong access codes with ProgramEnd{6}. A missing working folder or
// services list opens the parameters screen instead.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "shell/session.h"

namespace payroll {

struct StartUpInputs {
  const Clock* clock = nullptr;
  std::vector<std::string> arguments;  // the option words as the host gave them
  /// The modification time of the program's own file; throws IoError when it is missing.
  std::function<ProgramStamp()> program_stamp;
  std::function<char()> random_letter; // the masked echo of the access code
};

/// The session's data files must be set, with the start folder current.
void start_up(Session& s, const StartUpInputs& inputs);

/// Reads "main1.dat" of the current folder into the session's settings.
void read_settings_file(Session& s, const ProgramStamp& stamp);

}  // namespace payroll
