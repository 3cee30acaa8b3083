// The DOS name mapper in a folder the programs fill month after month: a run writes its
// output files there under DOS capitals ("DIM1VOL.XML") while the folder already holds the
// files of the services before it. Each run matches and creates `range(1)` new files in a
// folder of `range(0)` files, the folder left alone for 20 ms before it as between two
// runs of the programs; the time per run should not grow with the folder.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/dos_path.h"
#include "platform/files.h"
#include "platform/testing_temp_folder.h"

namespace payroll {
namespace {

void BM_OutputFilesInAFullFolder(benchmark::State& state) {
  testing::TempFolder dir;
  const auto files = static_cast<int>(state.range(0));
  const auto outputs = static_cast<int>(state.range(1));
  for (int i = 0; i < files; ++i) dir.write("xml/Svc" + std::to_string(i) + ".xml", "x");
  int run = 0;
  for (auto _ : state) {
    DosPathMapper names(DosPathSettings{dir.path(), "", {}});
    for (int i = 0; i < outputs; ++i) {
      const std::string name = "XML\\NEW" + std::to_string(run) + "_" + std::to_string(i) + ".XML";
      TextFile::create(names.map_output(name).path).close();
    }
    state.PauseTiming();
    for (int i = 0; i < outputs; ++i)
      delete_file(dir / ("xml/NEW" + std::to_string(run) + "_" + std::to_string(i) + ".XML"));
    ++run;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OutputFilesInAFullFolder)
    ->Args({500, 20})
    ->Args({2000, 20})
    ->Args({8000, 20})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace payroll
