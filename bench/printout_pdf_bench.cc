// Speed of the printer model "PDF": pages of a narrow payroll list rendered per second, a
// page being what a list page holds (the heading, a condensed table of 130 characters with
// its frame, 14 employees of three lines, the last one underlined) in Greek text.
#include <benchmark/benchmark.h>

#include <string>

#include "core/base/cp737.h"
#include "pdf/printout_pdf.h"

namespace payroll {
namespace {

std::string list_page(const PrinterSequences& s) {
  std::string page = std::string(20, ' ') + s.wide_on + std::string("ΜΙΣΘΟΔΟΤΙΚΗ ΚΑΤΑΣΤΑΣΗ"_cp) + s.wide_off + "\r\n";
  page += std::string("ΓΙΑ ΤΗ ΔΟΥ ΒΟΛΟΥ"_cp) + std::string(60, ' ') + s.condensed + "\r\n";
  page += std::string("┌"_cp) + std::string(128, "─"_cp[0]) + std::string("┐"_cp) + "\r\n";
  for (int employee = 0; employee < 14; ++employee) {
    const std::string amounts = "  1185.00│  70.00│ 85.01│288.14│  50.00│  35.55│";
    page += std::string("│1  ΠΑΠΑΔΟΠΟΥΛΟΣ ΜΑΡΙΑ"_cp) + utf8_to_cp737(amounts + amounts + amounts) + "\r\n";
    page += std::string("│565308 13     │"_cp) + utf8_to_cp737(amounts + amounts + amounts) + "\r\n";
    page += s.underline_on + std::string("│ΠΕ70 38744729230766│"_cp) + utf8_to_cp737(amounts + amounts) + s.underline_off + "\r\n";
  }
  page += std::string("└"_cp) + std::string(128, "─"_cp[0]) + std::string("┘"_cp) + "\r\n\f";
  return page;
}

void BM_ListPagesAsPdf(benchmark::State& state) {
  const PrinterSequences s = printer_sequences(PrinterModel::pdf);
  std::string printout;
  for (int page = 0; page < state.range(0); ++page) printout += list_page(s);
  for (auto _ : state) benchmark::DoNotOptimize(printout_pdf(printout, s, PaperWidth::narrow));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ListPagesAsPdf)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace payroll
