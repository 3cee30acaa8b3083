/*
 * Sends one list either to a printer port or to its report file, fills the run's summary, and
 * commits the run only once the printing has returned.
 */
#include "commands/list_output.h"

#include <memory>

#include "shell/report_file_output.h"

namespace payroll {

RunSummary print_list_run(ListRun& list, Installation& installation, const ListRequest& request,
                          const ServicesRecord& service, Program program, bool printer, int port,
                          const std::function<void(std::size_t, std::size_t)>& progress) {
  RunSummary summary;
  DosPathMapper& mapper = installation.mapper();
  const PaperWidth paper = paper_width(list.paper().wide);
  if (printer) {
    installation.print(port, list.model(), paper, [&](ReportOutput& out) { list.print(out, progress); });
    // An exception from the print call above skips this line, so nothing is committed for it.
    list.commit({});
    list.summarise(summary, mapper);
  } else {
    const std::unique_ptr<ReportFileOutput> out = open_report_file(
        installation.data(), list_output_name(request, service.service_code(), program), list.model(), paper);
    out->name_in(summary, mapper);
    list.print(*out, progress);
    list.summarise(summary, mapper);
    // end_unplaced runs before commit is entered, so a failure there leaves the run uncommitted.
    list.commit(out->end_unplaced(summary));  // the list of nobody never appears
  }
  return summary;
}

}  // namespace payroll
