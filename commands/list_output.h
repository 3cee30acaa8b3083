// A payroll list run's output in batch, for every command that runs the list engine: the
// printer port of the option words (a printer that fails posts nothing) or the list's file
// in PRINTS\ (with its PDF beside it on the printer model "PDF"), then the run's commit.
// Failures are those of the port, the files and the commit (IoError).
#pragma once

#include <cstddef>
#include <functional>

#include "commands/installation.h"
#include "core/records/services_record.h"
#include "reports/lists/list_run.h"
#include "store/run_summary.h"

namespace payroll {

/// What the run took and wrote; a list of nobody leaves no file.
RunSummary print_list_run(ListRun& list, Installation& installation, const ListRequest& request,
                          const ServicesRecord& service, Program program, bool printer, int port,
                          const std::function<void(std::size_t, std::size_t)>& progress = {});

}  // namespace payroll
