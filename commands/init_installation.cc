#include "commands/init_installation.h"

#include <exception>
#include <filesystem>
#include <map>
#include <optional>

#include "core/base/command_usage.h"
#include "core/base/cp737.h"
#include "platform/clock.h"
#include "store/access_code.h"
#include "store/demo_office.h"
#include "store/demo_staff.h"
#include "store/failure_message.h"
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

SettingsLines initial_settings(Program program, bool demo) {
  std::string_view organisation = demo ? "ΔΙΕΥΘΥΝΣΗ Π.Ε. ΜΑΓΝΗΣΙΑΣ"_cp : "ΓΡΑΦΕΙΟ ΜΙΣΘΟΔΟΣΙΑΣ"_cp;
  return {std::string(organisation), std::string("ΜΙΣΘΟΔΟΣΙΑ"_cp),
          std::string(traits(program).banner_staff), "",
          "1.0", "", "14"};
}

void write_if_missing(const fs::path& path, std::string_view bytes) {
  if (!fs::exists(path)) write_whole_file(path, bytes);
}

void make_working_folder(const fs::path& folder) {
  fs::create_directories(folder / "mhtr");
  fs::create_directories(folder / "prints");
  write_if_missing(folder / kServicesListName, "");
}

/// The demo services with their employee and register files, into a folder whose services
/// list is still empty (an office already in use is never touched). permpay's services get
/// the demo staff and one empty register record per employee; subpay's the demo substitutes
/// of the school year of `today`. With a `large_staff` count (permpay) there is one service
/// only, with that many generated employees.
void add_demo_services(const fs::path& folder, StaffKind kind, const ProgramTraits& t,
                       std::optional<std::size_t> large_staff, Date today) {
  if (fs::file_size(folder / kServicesListName) != 0) return;
  std::string list;
  std::vector<ServicesRecord> services = demo_services(kind);
  if (large_staff) services.resize(1);
  for (std::size_t i = 0; i < services.size(); ++i) {
    const ServicesRecord& r = services[i];
    list.append(r.bytes().begin(), r.bytes().end());
    std::string staff;
    if (t.program == Program::permpay)
      for (const EmployeeRecord& e :
           large_staff ? benchmark_staff(*large_staff) : demo_staff(kind, static_cast<int>(i)))
        staff.append(e.bytes().begin(), e.bytes().end());
    else if (!large_staff)
      for (const SubpayRecord& e : demo_substitutes(kind, static_cast<int>(i), today))
        staff.append(e.bytes().begin(), e.bytes().end());
    std::size_t employees = staff.size() / t.employee_record_size;
    write_if_missing(folder / (r.service_code() + ".eap"), staff);
    write_if_missing(folder / "mhtr" / (r.service_code() + ".mtr"),
                     std::string(employees * t.register_record_size, '\0'));
  }
  write_whole_file(folder / kServicesListName, list);
}

void create(const fs::path& root, Program program, bool demo,
            std::optional<std::size_t> large_staff) {
  const ProgramTraits& t = traits(program);
  fs::create_directories(root);
  write_if_missing(root / kSettingsFileName, encode_settings_file(initial_settings(program, demo)));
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
    const Date today = SystemClock().today();
    add_demo_services(root / t.teaching_folder, StaffKind::teaching, t, large_staff, today);
    if (!large_staff)
      add_demo_services(root / t.administrative_folder, StaffKind::administrative, t, {}, today);
  }
}

/// A value of --settings in code page 737; nothing when a character is outside it.
std::optional<std::string> cp737_value(const std::string& utf8) {
  std::string text = utf8_to_cp737(utf8, '\0');
  if (text.find('\0') != std::string::npos) return std::nullopt;
  return text;
}

}  // namespace

int init_installation(const std::vector<std::string>& arguments, Program program,
                      std::ostream& out, std::ostream& err) {
  const std::string usage = usage_text(BatchCommand::init, program);
  std::optional<fs::path> root;
  std::optional<std::size_t> large_staff;
  bool demo = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (a == "--demo") {
      demo = true;
    } else if (a == "--employees" && i + 1 < arguments.size() && !large_staff) {
      // One service of N employees for benchmarks; the orders are 16-bit.
      const std::string& n = arguments[++i];
      if (n.empty() || n.size() > 5 || n.find_first_not_of("0123456789") != std::string::npos ||
          std::stoul(n) < 1 || std::stoul(n) > 65535) {
        err << "--employees: a number from 1 to 65535, not \"" << n << "\"\n" << usage;
        return 2;
      }
      large_staff = std::stoul(n);
    } else if (!a.starts_with("--") && !root) {
      root = a;
    } else {
      err << usage;
      return 2;
    }
  }
  if (!root || (large_staff && !demo)) {
    err << usage;
    return 2;
  }
  try {
    create(*root, program, demo, large_staff);
  } catch (...) {
    err << traits(program).name << " --init: " << failure_message() << "\n";
    return 1;
  }
  out << "Installation ready in " << root->string() << (demo ? " (demo office)" : "") << "\n";
  return 0;
}

int change_settings(const std::vector<std::string>& arguments, std::ostream& out,
                    std::ostream& err, Program program) {
  static const std::map<std::string, int> kLineOf = {
      {"--organisation", 0}, {"--banner-1", 1}, {"--banner-2", 2}, {"--version", 4},
      {"--access-code", 5},  {"--employees-per-page", 6}};
  auto usage = [&] {
    err << usage_text(BatchCommand::settings, program);
    return 2;
  };
  if (arguments.empty() || arguments[0].starts_with("--") || arguments.size() % 2 == 0)
    return usage();
  fs::path root = arguments[0];
  std::map<int, std::string> lines;
  std::optional<std::string> year_end, year_end_latin;
  for (std::size_t i = 1; i + 1 < arguments.size(); i += 2) {
    const std::string& flag = arguments[i];
    std::optional<std::string> value = cp737_value(arguments[i + 1]);
    if (!value) {
      err << flag << ": a character outside the Greek code page\n";
      return 2;
    }
    if (auto line = kLineOf.find(flag); line != kLineOf.end()) {
      lines[line->second] = *value;
    } else if ((flag == "--year-end-code" || flag == "--year-end-code-latin") && value->empty()) {
      err << flag << ": the year-end code cannot be empty\n";
      return 2;
    } else if (flag == "--year-end-code") {
      year_end = *value;
    } else if (flag == "--year-end-code-latin") {
      year_end_latin = *value;
    } else {
      return usage();
    }
  }
  try {
    fs::path settings_path = root / kSettingsFileName;
    SettingsLines file = fs::exists(settings_path)
                             ? decode_settings_file(read_whole_file(settings_path))
                             : SettingsLines{};
    for (auto& [line, value] : lines)
      file[line] = line == 5 ? access_code_line(value) : value;
    if (!lines.empty()) write_whole_file(settings_path, encode_settings_file(file));

    if (year_end || year_end_latin) {
      fs::path conf_path = root / kInstallationSettingsName;
      InstallationSettings s =
          fs::exists(conf_path)
              ? parse_installation_settings(read_whole_file(conf_path), conf_path.string())
              : default_installation_settings();
      if (year_end) s.year_end_code_hash = hash_secret(*year_end);
      if (year_end_latin) s.year_end_code_latin_hash = hash_secret(*year_end_latin);
      write_whole_file(conf_path, format_installation_settings(s));
    }
  } catch (...) {
    err << "--settings: " << failure_message() << "\n";
    return 1;
  }
  out << "Settings written in " << root.string() << "\n";
  return 0;
}

}  // namespace payroll
