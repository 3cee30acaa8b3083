// The batch commands of both programs (arguments beginning with "--"): one job without the
// screen. Returns the process status: 0 done, 1 the job failed (message on err), 2 an
// unknown command or bad arguments.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/base/program.h"

namespace payroll {

/// True when the command line asks for a batch command (its first argument begins "--").
bool is_batch_command(const std::vector<std::string>& arguments);

/// The message of the failure being handled, for a batch command's error stream, in UTF-8;
/// to be called inside a catch block. A file error gives the Greek text of its code, the
/// code and the host path that failed ("Ο δίσκος είναι γεμάτος (101): /srv/office/x.mis");
/// an exit code its Greek text and "(exit code N)"; a refusal or a settings-file error its
/// own text; anything else the text of an unknown error, never a library's own words.
std::string failure_message();

int run_batch_command(const std::vector<std::string>& arguments, Program program,
                      std::ostream& out, std::ostream& err);

}  // namespace payroll
