// Speed of the batch payroll list: `--payroll --mode list --output file --post` over a
// service of N plausible employees (10,000 and 50,000; a service's list order is a 16-bit
// word, so one service holds at most 65,535), against copying the same volume of bytes the
// run reads and writes (the employee file twice, the register file read and written, the
// list file written). Reports employees per second and the peak resident memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <cstdio>

#include "commands/init_installation.h"
#include "commands/payroll_command.h"
#include "core/base/cp737.h"
#include "core/records/register_record.h"
#include "platform/testing_temp_folder.h"
#include "store/staff_file.h"
#include "store/whole_file.h"

namespace payroll {
namespace {

namespace fs = std::filesystem;

std::vector<EmployeeRecord> plausible_staff(int n) {
  const std::string_view branches[] = {"ΠΕ70"_cp, "ΠΕ60"_cp, "ΠΕ11"_cp, "ΤΕ1"_cp, "ΔΕ1"_cp, "ΠΕ0/5"_cp};
  std::vector<EmployeeRecord> staff;
  staff.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    EmployeeRecord r = EmployeeRecord::new_record();
    r.set_list_order(static_cast<std::uint16_t>(n - i));  // the file in reverse list order
    r.set_record_no(static_cast<std::uint16_t>(i + 1));
    r.set_surname("ΠΑΠΑΔΟΠΟΥΛΟΣ"_cp);
    r.set_first_name("ΜΑΡΙΑ"_cp);
    r.set_register_no(std::to_string(100000 + i % 900000).substr(0, 6));
    r.set_bank_account(std::to_string(5000000000LL + i));
    r.set_branch(branches[i % 6]);
    r.set_pay_grade(static_cast<std::uint8_t>(1 + i % 18));
    r.set_deduction_kind(static_cast<std::uint8_t>(i % 14));
    r.set_family_allowance(i % 3 == 0 ? 0 : 18.00 * (i % 4));
    r.set_income_tax(40.00 + i % 90);
    staff.push_back(r);
  }
  return staff;
}

struct Office {
  // The files are written by a child process, so that the staff built for them never
  // counts in the peak memory of the run measured here.
  explicit Office(int n) : employees(n) {
    const pid_t child = fork();
    if (child == 0) {
      write_files(n);
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
  }
  void write_files(int n) {
    std::ostringstream ignored;
    init_installation({root.string()}, Program::permpay, ignored, ignored);
    ServicesRecord s;
    s.set_title("BENCH");
    s.set_file_name("BENCH");
    write_whole_file(root / "sxoleia/sxoleia.dat", std::string(s.bytes().begin(), s.bytes().end()));
    write_whole_file(root / "sxoleia/BENCH.eap", employee_file_bytes(plausible_staff(n)));
    // Zero records written out block by block (no sparse file: a real register has its
    // blocks on the disk).
    std::FILE* mtr = std::fopen((root / "sxoleia/mhtr/BENCH.mtr").c_str(), "wb");
    const std::vector<char> zeros(RegisterRecord::record_size(kPermpayItemCount) * 100);
    for (int written = 0; written < n; written += 100)
      std::fwrite(zeros.data(), RegisterRecord::record_size(kPermpayItemCount), std::min(100, n - written), mtr);
    std::fclose(mtr);
  }
  testing::TempFolder temp;
  fs::path root = fs::path(temp.path()) / "office";
  int employees;
};

long peak_memory_kib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void BM_PayrollList(benchmark::State& state) {
  Office office(static_cast<int>(state.range(0)));
  const std::vector<std::string> args = {"--service", "BENCH", "--month", "3",    "--year",
                                         "2010",      "--mode",  "list",    "--post"};
  std::ostringstream out, err;
  for (auto _ : state) {
    if (run_payroll_command(args, Program::permpay, office.root, out, err) != 0)
      state.SkipWithError(err.str().c_str());
    // Every run takes the next free bank list name; keep the names from running out.
    state.PauseTiming();
    fs::remove(office.root / "sxoleia/prints/BENCH.el1");
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["peak_KiB"] = static_cast<double>(peak_memory_kib());
}

// Copies `from` to `to` (or only reads it when `to` is empty) in blocks of 1 MiB.
void copy_bytes(const fs::path& from, const fs::path& to) {
  std::FILE* in = std::fopen(from.c_str(), "rb");
  std::FILE* out = to.empty() ? nullptr : std::fopen(to.c_str(), "wb");
  std::vector<char> block(1 << 20);
  std::size_t n = 0;
  while (in != nullptr && (n = std::fread(block.data(), 1, block.size(), in)) > 0)
    if (out != nullptr) std::fwrite(block.data(), 1, n, out);
  if (in != nullptr) std::fclose(in);
  if (out != nullptr) std::fclose(out);
}

// The bytes a run moves: the employee file read twice (order tree, then the list), one slot
// of every register record written (the replace posting writes the slot alone), the list
// file, the XML file and the bank list file written.
void BM_CopySameVolume(benchmark::State& state) {
  Office office(static_cast<int>(state.range(0)));
  std::ostringstream out, err;
  run_payroll_command({"--service", "BENCH", "--month", "3", "--year", "2010"}, Program::permpay,
                      office.root, out, err);
  const fs::path folder = office.root / "sxoleia";
  write_whole_file(folder / "slots",
                   std::string(static_cast<std::size_t>(state.range(0)) *
                                   RegisterRecord::slot_size(kPermpayItemCount), '\0'));
  for (auto _ : state) {
    copy_bytes(folder / "BENCH.eap", {});
    copy_bytes(folder / "BENCH.eap", {});
    copy_bytes(folder / "prints/BENCH.mis", folder / "prints/copy.mis");
    copy_bytes(folder / "slots", folder / "slots.copy");
    copy_bytes(office.root / "xml/BENCH ΜΑΡΤΙΟΣ 2010.xml", office.root / "xml/copy.xml");
    copy_bytes(folder / "prints/BENCH.el1", folder / "prints/copy.el1");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_PayrollList)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CopySameVolume)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace payroll
