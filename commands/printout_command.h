// The batch command `--printout`: one printout of the register printouts menu, written as
// the menu writes it, without the screen.
//
//   --printout KIND --service CODE [--slot S] [--positions 3,1,7] [--output file|printer]
//              [--year Y] [--no-lines] [--admin] [WORD ...]
//
// KIND names the menu's item: register, year-certificates, slot-certificates,
// termination-requests, teady-statement, mtpy-loan-statement, tsmede-statement, statistics,
// certificates-summary (subpay: register, year-certificates, slot-certificates, statistics).
// The payroll lists from the register are `--payroll --from-register`; the Αγροτική file
// from a slot has no batch form. The one-slot printouts take --slot S (1..25) for every
// employee, the others refuse it. --positions picks employees by their places in the file
// (1-based, in the order given; the fund statements then print their rows alone); without
// it every record is taken. --year is the year the printout is about (by default the one
// before the payroll year the program starts with), --no-lines answers "Κατακόρ.γραμμές"
// with "Οχι". The option words give the printer model, its port and FARDY's wide paper.
// --output file (the default) writes PRINTS\<code>.<ext> of the working folder, a printout
// of nobody leaving no file; --output printer sends it to the port after the model's
// initialisation. Status and messages are the frame's (commands/batch_frame.h); the
// summary (employees, the file) goes to `out`.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "commands/batch_frame.h"
#include "platform/clock.h"

namespace payroll {

const CommandUsage& printout_command();

/// `arguments` are those after "--printout"; `root` is the installation folder.
int run_printout_command(const std::vector<std::string>& arguments, Program program,
                         const std::filesystem::path& root, std::ostream& out, std::ostream& err,
                         const Clock& clock);
int run_printout_command(const std::vector<std::string>& arguments, Program program,
                         const std::filesystem::path& root, std::ostream& out, std::ostream& err);

}  // namespace payroll
