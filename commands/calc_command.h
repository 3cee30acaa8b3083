// The batch command `permpay --calc`: the results vectors of one service's employees as
// JSON lines, computed exactly as the payroll lists compute them.
//
//   permpay --calc --service CODE --month M --year Y [--admin] [--days D]
//           [--allowance-days D] [--strike-days D] [--quarterly]
//           [--bonus easter|christmas|leave] [WORD ...]
//
// Run in an installation folder. Every record of the service that is not deleted is
// computed, and printed in `list_order` order (file order among equal orders) as
//   {"position":P,"list_order":L,"surname":"…","items":[45 numbers],"employer":[E0,…,E5]}
// with `position` 1-based in the file, amounts with two decimals, text in UTF-8. WORD are
// start-up option words (TSAY, OLA0, EEX1, EEX2, MISH, ORA<amount>). Without --days the
// whole period is paid, without --allowance-days allowances are whole, without
// --strike-days no strike is deducted.
//
// `subpay --calc` computes subpay's regular month over its 400-byte records, or with --bonus
// its bonus, with the option words SAMONIMOI, EIDIKA, TEADY and TSAY and the installation's
// settings (the full timetables). The same flags, but --days only with --bonus (it answers
// the bonus's days, whose default is the days of service in the bonus's period; a month pays
// its days of service), and lines
//   {"position":P,"list_order":L,"surname":"…","days":D,"items":[39 numbers],"employer":[E1,E2,E3]}
// with D the days paid; ΙΚΑ's employer share is item 33 of the vector.
//
// Status: 0 done; 2 a bad flag, a month outside 1..12 or an unknown service code (a message
// on err, nothing on out); 1 the job failed (a file missing or unreadable, an installation
// settings file that does not read, a record whose branch is not valid, of several the first
// in list order: message on err, nothing on out).
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "commands/batch_frame.h"
#include "core/base/program.h"

namespace payroll {

/// The command's flags and usage.
const CommandUsage& calc_command_spec();

/// `arguments` are those after "--calc"; `installation` is the installation root.
int calc_command(const std::vector<std::string>& arguments, std::ostream& out,
                 std::ostream& err,
                 const std::filesystem::path& installation = std::filesystem::current_path(),
                 Program program = Program::permpay);

}  // namespace payroll
