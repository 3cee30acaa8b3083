// Fault tests of the posting runs: the real permpay, in a child process, posts a demo office
// of 5,000 employees (1,000 in the sanitizer build, where it runs slower) under a fault (a
// file-size limit, a missing folder, a failing printer, SIGKILL, a second run at once). After each fault the service is opened once more (which
// settles a journal left behind), and then its register and employee file must be byte-equal
// to what they were before or to what one clean run leaves, with the list, XML and bank list
// files all absent or all whole. A run that posted nothing is run again and must leave what
// one clean run leaves, the add postings of overtime included.
//
// PAYROLL_FAULT_KILLS sets the kills per run kind (20 by default); tests/faults/kill_campaign.sh
// runs a longer campaign.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const std::string kPermpay = std::string(PAYROLL_BINARY_DIR) + "/permpay";
constexpr int kEmployees = PAYROLL_FAULT_EMPLOYEES;  // 5,000; fewer under the sanitizers
constexpr char kService[] = "DIM1VOL";

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(fs::file_size(path), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

// One run of the program in the office folder; its status (128 + signal when killed) and
// what it said on stderr.
struct ChildRun {
  pid_t pid = -1;
  fs::path err_file;
};

struct Ended {
  int status = -1;
  std::string err;
};

ChildRun start(const fs::path& office, const std::vector<std::string>& args,
          rlim_t file_size_limit = RLIM_INFINITY) {
  static int runs = 0;
  ChildRun run{-1, office / ("stderr-" + std::to_string(++runs) + ".txt")};
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(office.c_str()) != 0) _exit(120);
    const int out = open("/dev/null", O_WRONLY);
    const int err = open(run.err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(err, 2);
    if (file_size_limit != RLIM_INFINITY) {
      signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead
      const rlimit limit{file_size_limit, file_size_limit};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    std::vector<char*> argv{const_cast<char*>(kPermpay.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(kPermpay.c_str(), argv.data());
    _exit(121);
  }
  run.pid = pid;
  return run;
}

Ended wait_for(const ChildRun& run) {
  int status = 0;
  waitpid(run.pid, &status, 0);
  Ended ended{WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
              read_file(run.err_file)};
  fs::remove(run.err_file);
  return ended;
}

Ended run_to_end(const fs::path& office, const std::vector<std::string>& args,
                 rlim_t file_size_limit = RLIM_INFINITY) {
  return wait_for(start(office, args, file_size_limit));
}

std::vector<std::string> posting(const std::string& kind, const std::string& output = "file") {
  std::vector<std::string> args{"--payroll", "--service", kService, "--month", "3",
                                "--year",    "2025",      "--post", "--output", output};
  if (kind == "overtime") args.insert(args.end(), {"--kind", "overtime", "--hours", "10"});
  return args;
}

// The files a run can change: the employee file, the register, every output by name.
struct Snapshot {
  std::string employees;
  std::string register_file;
  std::map<std::string, std::string> outputs;
  std::vector<std::string> temporaries;  // *.tmp left beside the outputs
  bool journal = false;
};

class Office {
 public:
  Office() {
    std::string pattern = (fs::temp_directory_path() / "posting-faults-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    const Ended made = run_to_end(root_, {"--init", (root_ / "office").string(), "--demo",
                                          "--employees", std::to_string(kEmployees)});
    EXPECT_EQ(made.status, 0) << made.err;
    root_ /= "office";
    save_as_before();
  }
  ~Office() { fs::remove_all(root_.parent_path()); }

  const fs::path& root() const { return root_; }
  fs::path staff() const { return root_ / "sxoleia"; }
  fs::path register_file() const { return staff() / "mhtr" / (std::string(kService) + ".mtr"); }
  fs::path employee_file() const { return staff() / (std::string(kService) + ".eap"); }

  Snapshot snapshot() const {
    Snapshot s{read_file(employee_file()), read_file(register_file()), {}, {}, false};
    for (const fs::path& folder : {staff() / "prints", root_ / "xml"}) {
      if (!fs::exists(folder)) continue;
      for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".tmp")) s.temporaries.push_back(name);
        else s.outputs[name] = read_file(entry.path());
      }
    }
    s.journal = fs::exists(staff() / "mhtr" / (std::string(kService) + ".jrn"));
    return s;
  }

  /// The files as they were when the office was made, outputs and leftovers removed.
  void restore() const {
    fs::copy_file(kept("eap"), employee_file(), fs::copy_options::overwrite_existing);
    fs::copy_file(kept("mtr"), register_file(), fs::copy_options::overwrite_existing);
    for (const fs::path& folder : {staff() / "prints", root_ / "xml"}) {
      fs::remove_all(folder);
      fs::create_directories(folder);
    }
  }

  /// Opens the service once, which settles what a stopped run left.
  void open_service() const {
    const Ended calc = run_to_end(root_, {"--calc", "--service", kService, "--month", "3",
                                          "--year", "2025"});
    ASSERT_EQ(calc.status, 0) << calc.err;
  }

  void set_printer(const std::string& setting) const {
    std::string conf = read_file(root_ / "installation.conf");
    const std::size_t at = conf.find("\nlpt1 =");
    const std::size_t end = conf.find('\n', at + 1);
    conf.replace(at + 1, end - at - 1, "lpt1 = " + setting);
    std::ofstream(root_ / "installation.conf", std::ios::binary) << conf;
  }

 private:
  fs::path kept(const char* what) const { return root_.parent_path() / (std::string("before.") + what); }
  void save_as_before() const {
    fs::copy_file(employee_file(), kept("eap"));
    fs::copy_file(register_file(), kept("mtr"));
  }
  fs::path root_;
};

bool same_files(const Snapshot& a, const Snapshot& b) {
  return a.employees == b.employees && a.register_file == b.register_file;
}

// The files before and after one clean run of a kind from the office as made.
struct CleanRuns {
  Snapshot before, once;
  Clock::duration took{};
};

CleanRuns clean_runs(const Office& office, const std::string& kind) {
  office.restore();
  CleanRuns clean;
  clean.before = office.snapshot();
  const Clock::time_point started = Clock::now();
  const Ended first = run_to_end(office.root(), posting(kind));
  clean.took = Clock::now() - started;
  EXPECT_EQ(first.status, 0) << first.err;
  clean.once = office.snapshot();
  EXPECT_FALSE(same_files(clean.once, clean.before)) << "the clean run posted nothing";
  office.restore();
  return clean;
}

// After a fault: the service opened once more, then its files as before the run (and no
// output of it) or as one clean run left them (and every output of it, whole). A run that
// left them as before is run again and must leave them as one clean run does. `what` names
// the fault in a failure. Returns whether the faulty run had posted.
bool expect_before_or_one_clean_run(const Office& office, const CleanRuns& clean,
                                    const std::string& kind, const std::string& what) {
  office.open_service();
  const Snapshot now = office.snapshot();
  EXPECT_FALSE(now.journal) << what << ": a journal is left after the service was opened";
  const bool posted = !same_files(now, clean.before);
  if (posted) {
    EXPECT_TRUE(same_files(now, clean.once)) << what << ": the files are neither before nor one run";
    EXPECT_EQ(now.outputs, clean.once.outputs) << what << ": posted, but the outputs are not whole";
  } else {
    EXPECT_EQ(now.outputs, clean.before.outputs) << what << ": nothing posted, but outputs left";
    const Ended rerun = run_to_end(office.root(), posting(kind));
    EXPECT_EQ(rerun.status, 0) << what << ": the run again: " << rerun.err;
    const Snapshot after = office.snapshot();
    EXPECT_TRUE(same_files(after, clean.once)) << what << ": the run again is not one clean run";
    EXPECT_EQ(after.outputs, clean.once.outputs) << what;
  }
  return posted;
}

class PostingFaults : public ::testing::Test {
 protected:
  Office office;
};

TEST_F(PostingFaults, AFileSizeLimitAnywhereInTheRunPostsNothing) {
  for (const std::string kind : {"regular", "overtime"}) {
    const CleanRuns clean = clean_runs(office, kind);
    // The limit falls in the smallest and the largest output, in the journal (about a slot
    // for each employee) and in the register (a write past the limit fails as a full disk).
    std::size_t smallest = SIZE_MAX, largest = 0;
    for (const auto& [name, bytes] : clean.once.outputs) {
      smallest = std::min(smallest, bytes.size());
      largest = std::max(largest, bytes.size());
    }
    const std::vector<rlim_t> limits{1'000, smallest / 2, largest / 2, kEmployees * 271ul / 2,
                                     clean.once.register_file.size() / 2};
    for (const rlim_t limit : limits) {
      const std::string what = kind + " under a limit of " + std::to_string(limit) + " bytes";
      const Ended ended = run_to_end(office.root(), posting(kind), limit);
      EXPECT_EQ(ended.status, 1) << what << ": " << ended.err;
      EXPECT_NE(ended.err.find("(101)"), std::string::npos) << what << ": " << ended.err;
      const Snapshot left = office.snapshot();
      EXPECT_TRUE(left.temporaries.empty()) << what << ": " << left.temporaries.front();
      EXPECT_FALSE(expect_before_or_one_clean_run(office, clean, kind, what)) << what;
      office.restore();
    }
  }
}

// A folder missing, or a register one record shorter than the employee file: the run ends
// at the employee without a register record, after posting the ones before him.
TEST_F(PostingFaults, AMissingFolderOrAShortRegisterPostsNothingAndLeavesNoOutput) {
  const CleanRuns clean = clean_runs(office, "overtime");
  for (const fs::path& folder : {office.staff() / "mhtr", office.staff() / "prints",
                                 office.root() / "xml"}) {
    const std::string what = "without " + folder.filename().string();
    fs::rename(folder, folder.string() + ".away");
    const Ended ended = run_to_end(office.root(), posting("overtime"));
    EXPECT_EQ(ended.status, 1) << what << ": " << ended.err;
    fs::remove_all(folder);  // a run may not make it again
    fs::rename(folder.string() + ".away", folder);
    EXPECT_FALSE(expect_before_or_one_clean_run(office, clean, "overtime", what));
    office.restore();
  }
  fs::resize_file(office.register_file(), fs::file_size(office.register_file()) - 6775);
  const Snapshot short_register = office.snapshot();
  const Ended ended = run_to_end(office.root(), posting("overtime"));
  EXPECT_EQ(ended.status, 1) << ended.err;
  EXPECT_NE(ended.err.find("(100)"), std::string::npos) << ended.err;
  const Snapshot after = office.snapshot();
  EXPECT_TRUE(same_files(after, short_register));
  EXPECT_EQ(after.outputs, short_register.outputs);
  EXPECT_TRUE(after.temporaries.empty());
}

TEST_F(PostingFaults, AFailingPrinterPostsNothing) {
  const CleanRuns clean = clean_runs(office, "overtime");
  office.set_printer("command: false");
  const Ended ended = run_to_end(office.root(), posting("overtime", "printer"));
  EXPECT_EQ(ended.status, 1) << ended.err;
  EXPECT_NE(ended.err.find("lpt1"), std::string::npos) << ended.err;
  office.set_printer("");
  EXPECT_FALSE(expect_before_or_one_clean_run(office, clean, "overtime", "a failing printer"));
}

int kills_per_kind() {
  const char* set = std::getenv("PAYROLL_FAULT_KILLS");
  return set ? std::atoi(set) : 20;
}

// Kills `kind` runs at random moments: half anywhere in the run, half in its last fifth,
// where it posts.
void kill_runs(const Office& office, const std::string& kind, unsigned seed) {
  std::mt19937 random(seed);
  const CleanRuns clean = clean_runs(office, kind);
  const auto took = std::chrono::duration_cast<std::chrono::microseconds>(clean.took).count();
  std::uniform_int_distribution<long> anywhere(0, took), at_the_end(took * 4 / 5, took * 11 / 10);
  int posted = 0;
  const int kills = kills_per_kind();
  for (int k = 0; k < kills; ++k) {
    const long after = k % 2 == 0 ? anywhere(random) : at_the_end(random);
    const ChildRun run = start(office.root(), posting(kind));
    std::this_thread::sleep_for(std::chrono::microseconds(after));
    kill(run.pid, SIGKILL);
    wait_for(run);
    const std::string what = kind + " killed after " + std::to_string(after) + " us";
    posted += expect_before_or_one_clean_run(office, clean, kind, what);
    office.restore();
  }
  std::cout << kind << ": " << posted << " of " << kills << " killed runs had posted\n";
}

TEST_F(PostingFaults, AKilledMonthlyRunLeavesTheFilesOfBeforeOrOfOneRun) {
  kill_runs(office, "regular", 13);
}

TEST_F(PostingFaults, AKilledOvertimeRunLeavesTheFilesOfBeforeOrOfOneRun) {
  kill_runs(office, "overtime", 7);
}

TEST_F(PostingFaults, ASecondRunAtOnceIsRefusedAndTheFirstPostsOnce) {
  const CleanRuns clean = clean_runs(office, "overtime");
  const ChildRun first = start(office.root(), posting("overtime"));
  // The first run holds the service once its list file is being written.
  const Clock::time_point give_up = Clock::now() + std::chrono::seconds(10);
  auto writing = [&] {
    for (const auto& entry : fs::directory_iterator(office.staff() / "prints"))
      if (entry.path().extension() == ".tmp") return true;
    return false;
  };
  while (!writing() && Clock::now() < give_up) std::this_thread::sleep_for(std::chrono::microseconds(200));
  const Ended second = run_to_end(office.root(), posting("overtime"));
  const Ended first_ended = wait_for(first);
  EXPECT_EQ(first_ended.status, 0) << first_ended.err;
  EXPECT_EQ(second.status, 1);
  EXPECT_NE(second.err.find("Η υπηρεσία DIM1VOL χρησιμοποιείται από άλλη εργασία"), std::string::npos)
      << second.err;
  const Snapshot now = office.snapshot();
  EXPECT_TRUE(same_files(now, clean.once));
  EXPECT_EQ(now.outputs, clean.once.outputs);
}

}  // namespace
