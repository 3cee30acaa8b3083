/*
 * Makes an installation folder and changes the settings of an existing one. Each command reads its
 * arguments through a flag table into a request and only then acts on it, by create() or change().
 * create() adds what is missing and keeps the files it finds, except that the demo may fill an
 * empty services list. change() reads a settings file, replaces the values asked for and writes
 * the whole file back.
 */
#include "commands/init_installation.h"

#include <filesystem>
#include <map>
#include <optional>

#include "commands/batch_frame.h"
#include "core/base/cp737.h"
#include "platform/clock.h"
#include "store/access_code.h"
#include "store/demo_office.h"
#include "store/demo_staff.h"
#include "store/installation_settings.h"
#include "store/program_traits.h"
#include "store/secret.h"
#include "store/settings_file.h"
#include "store/subpay_demo_staff.h"
#include "store/whole_file.h"

namespace payroll {
namespace fs = std::filesystem;
namespace {

constexpr char kServicesListName[] = "sxoleia.dat";

// The place in this list is the line number that kSettingsFlags uses: 0 the organisation, 1 and 2
// the banners, 4 the version, 5 the access code (none at first), 6 the employees per page. An
// entry added or moved here must be followed there.
SettingsLines initial_settings(Program program, bool demo) {
  std::string_view organisation = demo ? "ΔΙΕΥΘΥΝΣΗ Π.Ε. ΜΑΓΝΗΣΙΑΣ"_cp : "ΓΡΑΦΕΙΟ ΜΙΣΘΟΔΟΣΙΑΣ"_cp;
  return {std::string(organisation), std::string("ΜΙΣΘΟΔΟΣΙΑ"_cp),
          std::string(traits(program).banner_staff), "",
          "1.0", "", "14"};
}

// A file that exists is kept whatever it holds, so running --init again does not reset an office.
void write_if_missing(const fs::path& path, std::string_view bytes) {
  if (!fs::exists(path)) write_whole_file(path, bytes);
}

// Folders that exist already are no error. The empty services list made here is what
// add_demo_services takes as the sign of an unused office.
void make_working_folder(const fs::path& folder) {
  fs::create_directories(folder / "mhtr");
  fs::create_directories(folder / "prints");
  write_if_missing(folder / kServicesListName, "");
}

/// The demo services with their employee and register files, into a folder whose services
/// list is still empty (an office already in use is never touched). permpay's services get
/// the demo staff and one empty register record per employee; subpay's the demo substitutes
/// of the school year of `today`. With a `large_staff` count there is one service only, with
/// that many generated employees or substitutes.
void add_demo_services(const fs::path& folder, StaffKind kind, const ProgramTraits& t,
                       std::optional<std::size_t> large_staff, Date today) {
  // file_size throws when the list does not exist, so make_working_folder must have run on this
  // folder first.
  if (fs::file_size(folder / kServicesListName) != 0) return;
  std::string list;
  std::vector<ServicesRecord> services = demo_services(kind);
  if (large_staff) services.resize(1);
  // The index also picks the staff: service i of the list gets the demo staff number i of its
  // kind.
  for (std::size_t i = 0; i < services.size(); ++i) {
    const ServicesRecord& r = services[i];
    list.append(r.bytes().begin(), r.bytes().end());
    std::string staff;
    if (t.program == Program::permpay)
      for (const EmployeeRecord& e :
           large_staff ? benchmark_staff(*large_staff) : demo_staff(kind, static_cast<int>(i)))
        staff.append(e.bytes().begin(), e.bytes().end());
    else
      for (const SubpayRecord& e : large_staff ? benchmark_substitutes(*large_staff, today)
                                               : demo_substitutes(kind, static_cast<int>(i), today))
        staff.append(e.bytes().begin(), e.bytes().end());
    // The count comes from the bytes gathered: three permpay employees are 3 * 514 = 1542 bytes,
    // and 1542 / 514 gives 3 again, so the register file gets three records of zero bytes.
    std::size_t employees = staff.size() / t.employee_record_size;
    write_if_missing(folder / (r.service_code() + ".eap"), staff);
    write_if_missing(folder / "mhtr" / (r.service_code() + ".mtr"),
                     std::string(employees * t.register_record_size, '\0'));
  }
  // The list is written last. If a run stops before this, the list is still empty and the next run
  // goes through the services again, keeping the files already made; written first, it would make
  // that run return at once.
  write_whole_file(folder / kServicesListName, list);
}

void create(const fs::path& root, Program program, bool demo,
            std::optional<std::size_t> large_staff) {
  const ProgramTraits& t = traits(program);
  fs::create_directories(root);
  write_if_missing(root / kSettingsFileName, encode_settings_file(initial_settings(program, demo)));
  // With the file present nothing in it changes: --demo on an existing installation does not put
  // the example IBAN into its settings.
  if (!fs::exists(root / kInstallationSettingsName)) {
    InstallationSettings s = default_installation_settings();
    set_default_year_end_codes(s);
    // The IBAN registry's example Greek account, so that the demo office makes SEPA files.
    if (demo) s.sepa_debtor_iban = "GR1601101250000000012300695";
    write_whole_file(root / kInstallationSettingsName, format_installation_settings(s));
  }
  fs::create_directories(root / "xml");
  fs::create_directories(root / "euro");
  make_working_folder(root / t.teaching_folder);
  make_working_folder(root / t.administrative_folder);
  if (demo) {
    // The date is read once, so both folders get substitutes of the same school year even if the
    // day changes during the run.
    const Date today = SystemClock().today();
    add_demo_services(root / t.teaching_folder, StaffKind::teaching, t, large_staff, today);
    // With a large staff the administrative folder keeps its empty list, so the whole installation
    // has a single service.
    if (!large_staff)
      add_demo_services(root / t.administrative_folder, StaffKind::administrative, t, {}, today);
  }
}

struct InitRequest {
  fs::path root;
  bool demo = false;
  std::optional<std::size_t> large_staff;
};

// A fill runs only for a flag or word that was given, so what is left out keeps the defaults of
// InitRequest. The row of --employees names --demo, and the reader refuses it alone.
const Flag<InitRequest> kInitFlags[] = {
    {{"", Takes::word, "DIR", true}, [](InitRequest& r, const std::string& v) { r.root = v; }},
    {{"--demo"}, [](InitRequest& r, const std::string&) { r.demo = true; }},
    // One service of N employees for benchmarks; the orders are 16-bit.
    {{"--employees", Takes::value, "N", false, Programs::both, "--demo"},
     [](InitRequest& r, const std::string& v) {
       r.large_staff = static_cast<std::size_t>(whole_number_argument("--employees", v, 1, 65535));
     }},
};

// The lines of main1.dat that --settings rewrites, and the year-end codes of installation.conf.
struct SettingsRequest {
  fs::path root;
  // Keyed by the line's number from 0. Only the lines given are here: the others keep their text,
  // and with none given the file is not written at all.
  std::map<int, std::string> lines;
  std::optional<std::string> year_end, year_end_latin;
};

/// A value of --settings in code page 737; BadArguments when a character is outside it.
std::string cp737_value(const std::string& flag, const std::string& utf8) {
  // A zero byte stands in for each character the code page lacks, so finding one means the value
  // cannot be stored: a Chinese character, for example, is refused instead of being saved as
  // something else.
  std::string text = utf8_to_cp737(utf8, '\0');
  if (text.find('\0') != std::string::npos) throw BadArguments{flag + ": a character outside the Greek code page"};
  return text;
}

std::string year_end_code(const std::string& flag, const std::string& utf8) {
  std::string code = cp737_value(flag, utf8);
  // Other settings may be empty, so --banner-1 "" clears that line, but an empty year-end code is
  // refused here before it could be hashed.
  if (code.empty()) throw BadArguments{flag + ": the year-end code cannot be empty"};
  return code;
}

using S = SettingsRequest;

const Flag<SettingsRequest> kSettingsFlags[] = {
    {{"", Takes::word, "DIR", true}, [](S& r, const std::string& v) { r.root = v; }},
    {{"--organisation", Takes::value, "T"}, [](S& r, const std::string& v) { r.lines[0] = cp737_value("--organisation", v); }},
    {{"--banner-1", Takes::value, "T"}, [](S& r, const std::string& v) { r.lines[1] = cp737_value("--banner-1", v); }},
    {{"--banner-2", Takes::value, "T"}, [](S& r, const std::string& v) { r.lines[2] = cp737_value("--banner-2", v); }},
    {{"--version", Takes::value, "T"}, [](S& r, const std::string& v) { r.lines[4] = cp737_value("--version", v); }},
    {{"--access-code", Takes::value, "C"},
     [](S& r, const std::string& v) { r.lines[5] = access_code_line(cp737_value("--access-code", v)); }},
    {{"--employees-per-page", Takes::value, "N"},
     [](S& r, const std::string& v) { r.lines[6] = cp737_value("--employees-per-page", v); }},
    {{"--year-end-code", Takes::value, "C"},
     [](S& r, const std::string& v) { r.year_end = year_end_code("--year-end-code", v); }},
    {{"--year-end-code-latin", Takes::value, "C"},
     [](S& r, const std::string& v) { r.year_end_latin = year_end_code("--year-end-code-latin", v); }},
};

void change(const SettingsRequest& request) {
  const fs::path settings_path = request.root / kSettingsFileName;
  if (!request.lines.empty()) {
    // Without a settings file the change starts from empty lines, not from those of
    // initial_settings, so only the lines given have a text.
    SettingsLines file = fs::exists(settings_path) ? decode_settings_file(read_whole_file(settings_path))
                                                   : SettingsLines{};
    for (const auto& [line, value] : request.lines) file[line] = value;
    write_whole_file(settings_path, encode_settings_file(file));
  }
  if (request.year_end || request.year_end_latin) {
    const fs::path conf_path = request.root / kInstallationSettingsName;
    // Reading the present settings first keeps the ones this command does not change, since the
    // file is written anew as a whole.
    InstallationSettings s =
        fs::exists(conf_path) ? parse_installation_settings(read_whole_file(conf_path), conf_path.string())
                              : default_installation_settings();
    // Only a hash of the code goes into the file. Each of the two codes is replaced by itself, so
    // giving one leaves the other valid.
    if (request.year_end) s.year_end_code_hash = hash_secret(*request.year_end);
    if (request.year_end_latin) s.year_end_code_latin_hash = hash_secret(*request.year_end_latin);
    write_whole_file(conf_path, format_installation_settings(s));
  }
}

}  // namespace

const CommandUsage& init_command() {
  // Built on the first call and kept until the program ends, so the reference returned stays good.
  // Its rows are those the reader uses.
  static const CommandUsage usage{"--init", Programs::both,
                                "make an installation (N: one large service of the demo office)",
                                {rows_of(kInitFlags)}};
  return usage;
}

const CommandUsage& settings_command() {
  static const CommandUsage usage{"--settings", Programs::both,
                                "change the settings file and the year-end codes of an installation",
                                {rows_of(kSettingsFlags)}};
  return usage;
}

int init_installation(const std::vector<std::string>& arguments, Program program,
                      std::ostream& out, std::ostream& err) {
  return run_framed(init_command(), program, err, [&] {
    // The whole command line is read before anything is made: a bad argument throws here and
    // leaves the disk as it was.
    const InitRequest request = read_request(kInitFlags, arguments, program);
    create(request.root, program, request.demo, request.large_staff);
    out << "Installation ready in " << request.root.string() << (request.demo ? " (demo office)" : "") << "\n";
    return 0;
  });
}

int change_settings(const std::vector<std::string>& arguments, std::ostream& out,
                    std::ostream& err, Program program) {
  return run_framed(settings_command(), program, err, [&] {
    // All values are converted and checked before change() runs, so one bad value among several
    // good ones changes neither file.
    const SettingsRequest request = read_request(kSettingsFlags, arguments, program);
    change(request);
    out << "Settings written in " << request.root.string() << "\n";
    return 0;
  });
}

}  // namespace payroll
