/*
 * Finds damage in a program's two staff folders by reading the files directly, and on request
 * repairs part of it. FolderCheck lists a folder's files in two maps, takes out the names that the
 * services list accounts for, and reports what remains. The findings go into one vector of
 * CheckProblem, which is printed as lines or JSON and which `fix` works through. The check is
 * finished before a repair starts, so the problems and the status describe the state found, not
 * the state left.
 */
#include "commands/installation_check.h"

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "commands/batch_frame.h"
#include "commands/installation.h"
#include "core/base/cp737.h"
#include "core/base/json_text.h"
#include "core/base/text.h"
#include "core/records/field_codec.h"
#include "store/data_files.h"
#include "store/program_traits.h"
#include "store/record_field_check.h"
#include "store/services_table.h"

namespace payroll {

namespace fs = std::filesystem;

namespace {

// A file that does not open gives an empty string, not an error.
std::string file_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The folder's regular files by their name in capitals, so that a service's files are
// found as the path mapper finds them, whatever the case of the name on the disk.
std::map<std::string, std::string> files_of(const fs::path& folder) {
  std::map<std::string, std::string> names;
  // With the error code a missing folder, such as mhtr, yields an empty map instead of an
  // exception; its files are then told as missing one by one.
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
    if (!e.is_directory()) names[upper_text(e.path().filename().string())] = e.path().filename().string();
  return names;
}

// Checks one staff folder. `problems` belongs to the caller and gathers the findings of both
// folders, so a FolderCheck must not outlive it.
struct FolderCheck {
  std::string folder;
  fs::path path;
  const ProgramTraits& t;
  Program program;
  std::vector<CheckProblem>& problems;

  void add(const std::string& service, const std::string& file, long long position,
           std::string_view text) {
    problems.push_back({folder, service, file, position, std::string(text)});
  }

  // The employee file's records in the file; a torn tail is told.
  std::uint64_t check_records(const std::string& code, const std::string& file,
                              const fs::path& path, std::size_t size) {
    const std::uint64_t bytes = fs::file_size(path);
    // The position is that of the torn record: 1642 bytes at 514 each are 3 whole records and 100
    // bytes over, so record 4 is told and 3 is returned.
    if (bytes % size != 0)
      add(code, file, static_cast<long long>(bytes / size + 1),
          "ΤΟ ΤΕΛΕΥΤΑΙΟ ΣΤΟΙΧΕΙΟ ΕΙΝΑΙ ΚΟΜΜΕΝΟ"_cp);
    return bytes / size;
  }

  // Each whole record's fields, and the list_order values shared by live records.
  void check_employees(const std::string& code, const std::string& file, const fs::path& path) {
    const std::string bytes = file_bytes(path);
    // Maps each list_order to the first record that has it.
    std::map<std::uint16_t, std::uint64_t> first_with;
    const std::size_t size = t.employee_record_size;
    // Only whole records are looked at; a torn tail fails the condition and is left to
    // check_records.
    for (std::uint64_t n = 0; (n + 1) * size <= bytes.size(); ++n) {
      const auto* record = reinterpret_cast<const std::uint8_t*>(bytes.data() + n * size);
      const std::span<const std::uint8_t> fields(record, size);
      for (const std::string& problem : record_field_problems(fields, program))
        add(code, file, static_cast<long long>(n + 1), problem);
      const std::uint16_t order = read_word(fields, 0);
      if (order == 0) continue;
      // emplace leaves an existing entry alone, so a third record with the same number is also
      // told against the first one.
      if (!first_with.emplace(order, n + 1).second)
        add(code, file, static_cast<long long>(n + 1),
            std::string("ΑΥΞΩΝ ΑΡΙΘΜΟΣ "_cp) + std::to_string(order) +
                std::string(" ΙΔΙΟΣ ΜΕ ΤΟ ΣΤΟΙΧΕΙΟ "_cp) +
                std::to_string(first_with[order]));
    }
  }

  // Takes the service's files out of `top` and `mhtr` as it accounts for them; a name left in
  // would be told again as belonging to no service.
  void check_service(const std::string& code, std::map<std::string, std::string>& top,
                     std::map<std::string, std::string>& mhtr) {
    const std::string key = upper_text(code);
    // The name as it stands on the disk serves both to open the file and to report it, and must be
    // fetched before the erase below. A missing file is told under the code itself.
    const std::string eap = top.contains(key + ".EAP") ? top[key + ".EAP"] : code + ".eap";
    const std::string mtr = mhtr.contains(key + ".MTR") ? mhtr[key + ".MTR"] : code + ".mtr";
    std::uint64_t employees = 0;
    // erase returns how many names it removed, so 0 means the file is missing.
    if (top.erase(key + ".EAP") == 0) {
      add(code, eap, 0, "ΤΟ ΑΡΧΕΙΟ ΛΕΙΠΕΙ"_cp);
    } else {
      employees = check_records(code, eap, path / eap, t.employee_record_size);
      check_employees(code, eap, path / eap);
    }
    if (mhtr.erase(key + ".MTR") == 0) {
      add(code, "mhtr/" + mtr, 0, "ΤΟ ΑΡΧΕΙΟ ΛΕΙΠΕΙ"_cp);
    } else {
      const std::uint64_t slots =
          check_records(code, "mhtr/" + mtr, path / "mhtr" / mtr, t.register_record_size);
      // With 3 slots for 5 employees record 4 is told, the first one missing. A longer register is
      // no problem, and without an employee file `employees` is 0 and this stays silent.
      if (slots < employees)
        add(code, "mhtr/" + mtr, static_cast<long long>(slots + 1),
            std::string("ΤΟ ΜΗΤΡΩΟ ΕΧΕΙ "_cp) + std::to_string(slots) +
                std::string(" ΑΠΟ "_cp) + std::to_string(employees) + std::string(" ΕΓΓΡΑΦΕΣ"_cp));
    }
    // A lock file is accounted for but is no problem, whether it is there or not.
    top.erase(key + ".LCK");
    if (mhtr.contains(key + ".JRN")) {
      add(code, "mhtr/" + mhtr[key + ".JRN"], 0, "ΗΜΕΡΟΛΟΓΙΟ ΔΙΑΚΟΠΕΙΣΑΣ ΕΝΗΜΕΡΩΣΗΣ"_cp);
      mhtr.erase(key + ".JRN");
    }
    if (top.contains(key + ".YEND")) {
      add(code, top[key + ".YEND"], 0, "ΗΜΕΡΟΛΟΓΙΟ ΔΙΑΚΟΠΕΙΣΑΣ ΑΛΛΑΓΗΣ ΕΤΟΥΣ"_cp);
      top.erase(key + ".YEND");
    }
  }

  // `names` holds what no service took; `prefix` puts back the mhtr/ folder so that `file` stays a
  // path under the staff folder.
  void check_unnamed(const std::map<std::string, std::string>& names, const std::string& prefix) {
    for (const auto& [upper, name] : names)
      add("", prefix + name, 0,
          upper.ends_with(".TMP") ? "ΠΡΟΣΩΡΙΝΟ ΑΡΧΕΙΟ ΠΟΥ ΕΜΕΙΝΕ"_cp
                                  : "ΑΡΧΕΙΟ ΠΟΥ ΔΕΝ ΑΝΗΚΕΙ ΣΕ ΥΠΗΡΕΣΙΑ"_cp);
  }

  void run() {
    auto top = files_of(path);
    auto mhtr = files_of(path / "mhtr");
    if (!top.contains(upper_text(kServicesListFile))) {
      add("", kServicesListFile, 0, "ΤΟ ΑΡΧΕΙΟ ΛΕΙΠΕΙ"_cp);
      // Without the list no service is known, and going on would tell the folder's files as
      // unnamed.
      return;
    }
    const std::string list_name = top[upper_text(kServicesListFile)];
    ServicesTable services;
    services.load(file_bytes(path / list_name));
    // Called for the torn-tail finding alone; the number of services comes from the table.
    check_records("", list_name, path / list_name, ServicesRecord::kSize);
    top.erase(upper_text(kServicesListFile));
    top.erase(".STAFF.LCK");
    for (int i = 1; i <= services.count(); ++i)
      check_service(trim_right(services.at(i).service_code()), top, mhtr);
    check_unnamed(top, "");
    check_unnamed(mhtr, "mhtr/");
  }
};

std::string problem_line(const CheckProblem& p) {
  std::string line = p.folder + ": ";
  if (!p.service.empty()) line += cp737_to_utf8(p.service) + " ";
  line += p.file;
  if (p.position > 0) line += " #" + std::to_string(p.position);
  return line + ": " + cp737_to_utf8(p.text);
}

std::string problem_json(const CheckProblem& p) {
  return "{\"folder\":" + json_text(p.folder) + ",\"service\":" + json_text(p.service) +
         ",\"file\":" + json_text(p.file) + ",\"position\":" + std::to_string(p.position) +
         ",\"problem\":" + json_text(p.text) + "}";
}

// Settles every journal through the service's openers, and removes the stray temporaries;
// returns what was done, one line each (UTF-8).
std::vector<std::string> fix(const fs::path& installation, Program program,
                             const std::vector<CheckProblem>& problems) {
  std::vector<std::string> done;
  const ProgramTraits& t = traits(program);
  for (const CheckProblem& p : problems) {
    // p.file carries its mhtr/ prefix, so this join reaches both levels.
    const fs::path path = installation / p.folder / p.file;
    const std::string upper = upper_text(p.file);
    // A slash marks a file in mhtr, and such a temporary is reported but left in place.
    if (p.service.empty() && upper.ends_with(".TMP") && p.file.find('/') == std::string::npos) {
      // is_regular_file follows links, so a link to a plain file is caught only by is_symlink.
      if (fs::is_symlink(path) || !fs::is_regular_file(path)) continue;
      fs::remove(path);
      done.push_back(p.folder + ": " + p.file + ": " + cp737_to_utf8("ΔΙΑΓΡΑΦΗΚΕ"_cp));
    } else if (!p.service.empty() && (upper.ends_with(".JRN") || upper.ends_with(".YEND"))) {
      // Opened anew for each journal, because the staff kind, and with it the working folder, is
      // chosen at construction.
      Installation office(installation, program, p.folder == t.administrative_folder);
      DataFiles& files = office.data();
      std::string told;
      files.set_notice([&told](std::string_view text) { told += cp737_to_utf8(text); });
      // Opening is the repair: the journal is settled on the way and a notice lands in `told`, so
      // set_notice has to come first.
      files.open_payroll_file(p.service);
      // The openers leave the journal of a service another process holds: its run is at work.
      const std::string result = fs::exists(path) ? cp737_to_utf8("ΔΕΝ ΤΑΚΤΟΠΟΙΗΘΗΚΕ, Η ΥΠΗΡΕΣΙΑ ΕΙΝΑΙ ΣΕ ΧΡΗΣΗ"_cp)
                                 : told.empty()   ? cp737_to_utf8("ΤΑΚΤΟΠΟΙΗΘΗΚΕ"_cp)
                                                  : told;
      done.push_back(p.folder + ": " + cp737_to_utf8(p.service) + " " + p.file + ": " + result);
    }
  }
  return done;
}

}  // namespace

std::vector<CheckProblem> check_installation(const fs::path& installation, Program program) {
  const ProgramTraits& t = traits(program);
  std::vector<CheckProblem> problems;
  for (std::string_view folder : {t.teaching_folder, t.administrative_folder})
    FolderCheck{std::string(folder), installation / folder, t, program, problems}.run();
  return problems;
}

struct CheckRequest {
  bool repair = false;
  bool json = false;
};

const Flag<CheckRequest> kCheckFlags[] = {
    {{"--fix"}, [](CheckRequest& r, const std::string&) { r.repair = true; }},
    {{"--format", Takes::value, "text|json"},
     [](CheckRequest& r, const std::string& v) {
       // Thrown inside the frame, a bad word ends as status 2.
       if (v != "json" && v != "text") throw BadArguments{"--format is text or json, not \"" + v + "\""};
       r.json = v == "json";
     }},
};

const CommandUsage& installation_check_command() {
  static const CommandUsage usage{
      "--check", Programs::both,
      "check the files of every service of both staff folders; status 1 when a problem is\n"
      "      found; --fix settles a journal left by a stopped run and removes stray *.tmp files",
      {rows_of(kCheckFlags)}};
  return usage;
}

int installation_check(const std::vector<std::string>& arguments, Program program,
                       const fs::path& installation, std::ostream& out, std::ostream& err) {
  return run_framed(installation_check_command(), program, err, [&] {
    const CheckRequest request = read_request(kCheckFlags, arguments, program);
    const std::vector<CheckProblem> problems = check_installation(installation, program);
    const std::vector<std::string> done =
        request.repair ? fix(installation, program, problems) : std::vector<std::string>{};
    if (request.json) {
      out << "{\"problems\":[";
      for (std::size_t i = 0; i < problems.size(); ++i)
        out << (i ? "," : "") << problem_json(problems[i]);
      out << "],\"fixed\":[";
      // The lines are UTF-8, while the problems reach json_text in cp737, so they are turned back
      // first.
      for (std::size_t i = 0; i < done.size(); ++i)
        out << (i ? "," : "") << json_text(utf8_to_cp737(done[i]));
      out << "]}\n";
    } else {
      for (const CheckProblem& p : problems) out << problem_line(p) << "\n";
      for (const std::string& d : done) out << d << "\n";
    }
    // Counts what was found before the repair: a run that fixes everything still returns 1, and
    // the next one 0.
    return problems.empty() ? 0 : 1;
  });
}

}  // namespace payroll
