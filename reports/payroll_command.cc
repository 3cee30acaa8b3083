/*
 * Runs a payroll list from command-line arguments and reports the outcome as an exit code.
 * run_payroll_command parses the arguments, builds a PayrollRun that holds the settings and the
 * data files, and calls its run method. That method looks up the service, opens its records,
 * chooses the monthly or the bonus computation, and sends the list to a printer port or a text
 * file. Bad arguments travel as BadArguments exceptions up to run_payroll_command, where
 * exceptions become messages on the error stream.
 */
#include "reports/payroll_command.h"

#include <charconv>
#include <optional>

#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "core/base/messages.h"
#include "core/base/text.h"
#include "platform/dos_path.h"
#include "core/records/record_file.h"
#include "reports/list_computation.h"
#include "reports/list_files.h"
#include "reports/list_kinds.h"
#include "reports/list_run_files.h"
#include "shell/data_files.h"
#include "shell/installation_settings.h"
#include "shell/options.h"
#include "shell/settings.h"
#include "shell/settings_file.h"
#include "shell/whole_file.h"

namespace payroll {

namespace fs = std::filesystem;

namespace {

// Progress is reported only for totals of at least this many employees: 2500 give messages at
// 1000, 2000 and 2500, while 999 give none.
constexpr std::size_t kProgressStep = 1000;

// A month or year of 0 means not given, which the accepted ranges make unambiguous. Empty
// positions mean the whole file, and words keeps the arguments that are not flags for
// read_option_words.
struct PayrollArgs {
  std::string service;
  int month = 0;
  int year = 0;
  std::optional<BonusKind> bonus;
  ListMode mode = ListMode::list;
  bool printer = false;
  bool post = false;
  bool wide = false;
  bool quarterly = false;
  bool admin = false;
  std::vector<std::size_t> positions;  // 1-based
  std::vector<std::string> words;
};

struct BadArguments {
  std::string message;
};

// Accepts text only if from_chars consumes it whole and the value lies in lo..hi, both included.
// So "3x", "+3", an empty text and a number too large for int are refused alike.
int whole_number(const std::string& flag, const std::string& text, int lo, int hi) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < lo || value > hi)
    throw BadArguments{flag + ": \"" + text + "\" is not a number from " + std::to_string(lo) +
                       " to " + std::to_string(hi)};
  return value;
}

// Splits at commas, keeping order and duplicates. The loop runs while start is at most the size,
// so an empty last piece is still parsed and refused: "3,1," fails, while "3,1,7" gives 3, 1, 7
// and stops with start at 6, past the size of 5.
std::vector<std::size_t> positions_of(const std::string& text) {
  std::vector<std::size_t> positions;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    positions.push_back(static_cast<std::size_t>(
        whole_number("--positions", text.substr(start, comma - start), 1, 65535)));
    start = comma + 1;
  }
  return positions;
}

BonusKind bonus_of(const std::string& text) {
  if (text == "easter") return BonusKind::easter;
  if (text == "christmas") return BonusKind::christmas;
  if (text == "leave") return BonusKind::leave;
  throw BadArguments{"--bonus: \"" + text + "\" is not easter, christmas or leave"};
}

PayrollArgs parse(const std::vector<std::string>& arguments) {
  PayrollArgs a;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    // Takes the following argument as the value and moves i past it, so the loop does not read it
    // as a flag. It is taken whatever it looks like, even when it starts with "--".
    auto value = [&]() -> const std::string& {
      if (i + 1 >= arguments.size()) throw BadArguments{flag + " needs a value"};
      return arguments[++i];
    };
    if (flag == "--service") a.service = value();
    else if (flag == "--month") a.month = whole_number(flag, value(), 1, 12);
    else if (flag == "--year") a.year = whole_number(flag, value(), 1901, 9999);
    else if (flag == "--bonus") a.bonus = bonus_of(value());
    else if (flag == "--mode") {
      const std::string& m = value();
      if (m != "list" && m != "analysis") throw BadArguments{"--mode: list or analysis"};
      a.mode = m == "list" ? ListMode::list : ListMode::analysis;
    } else if (flag == "--output") {
      const std::string& o = value();
      if (o != "file" && o != "printer") throw BadArguments{"--output: file or printer"};
      a.printer = o == "printer";
    } else if (flag == "--post") a.post = true;
    else if (flag == "--wide") a.wide = true;
    else if (flag == "--quarterly") a.quarterly = true;
    else if (flag == "--admin") a.admin = true;
    else if (flag == "--positions") a.positions = positions_of(value());
    else if (flag.starts_with("--")) throw BadArguments{"unknown flag " + flag};
    else a.words.push_back(flag);
  }
  if (a.service.empty() || a.month == 0 || a.year == 0)
    throw BadArguments{"--service, --month and --year are needed"};
  return a;
}

// Hands out the chosen positions in the order typed, turned from 1-based to 0-based: 3,1,7 gives
// 2, 0, 6 and then nothing. It refers to the caller's vector, which must outlive it.
struct PositionPicker final : EmployeePicker {
  explicit PositionPicker(const std::vector<std::size_t>& positions) : positions_(positions) {}
  std::optional<std::size_t> next() override {
    if (at_ == positions_.size()) return std::nullopt;
    return positions_[at_++] - 1;
  }
  const std::vector<std::size_t>& positions_;
  std::size_t at_ = 0;
};

InstallationSettings installation_settings(const fs::path& root) {
  const fs::path file = root / kInstallationSettingsName;
  if (!fs::exists(file)) return default_installation_settings();
  return parse_installation_settings(read_whole_file(file), file.string());
}

int employees_per_page(const fs::path& root) {
  const fs::path file = root / kSettingsFileName;
  if (!fs::exists(file)) return kDefaultEmployeesPerPage;
  return make_settings(decode_settings_file(read_whole_file(file)), "", {}).employees_per_page;
}

ServicesRecord find_service(DataFiles& data, const std::string& code) {
  const ServicesTable table = data.load_services_list();
  // The typed code is UTF-8 and the table is searched in CP737. An index of 0 is taken as not
  // found.
  if (const int index = table.find_code(utf8_to_cp737(code))) return table.at(index);
  throw BadArguments{"--service: no service " + code + " in the services list"};
}

CalcContext calc_context(const PayrollArgs& a, const Globals& g) {
  CalcContext ctx = month_context(a.month, a.year, !a.admin);
  ctx.run.quarterly = a.quarterly;
  ctx.startup.mish = g.options.mish;
  ctx.startup.tsay = g.options.tsay;
  ctx.startup.ola0 = g.options.ola0;
  ctx.startup.eex1 = g.options.eex1;
  ctx.startup.eex2 = g.options.eex2;
  if (g.options.ora) ctx.startup.ora = g.hourly_rate_override;
  // The bonus context is derived from the finished monthly one, so the options have to be set
  // before this.
  return a.bonus ? bonus_context(*a.bonus, a.year, ctx) : ctx;
}

// Everything one run holds open, in the order it is opened.
struct PayrollRun {
  // Option words are applied and the folder is chosen here, after the members exist but before run
  // loads the services list or opens a record file.
  PayrollRun(const PayrollArgs& args, Program program, const fs::path& root)
      : a(args),
        installation(installation_settings(root)),
        mapper({root.string(), installation.diskette_folder, {}}),
        data(mapper, traits(program)) {
    g.program = program;
    read_option_words(a.words, g);
    mapper.change_folder(a.admin ? traits(program).administrative_folder
                                 : traits(program).teaching_folder);
  }

  std::size_t run(const fs::path& root, std::ostream& err, std::string& written_to);

  // Members are initialised in this order: mapper needs installation, and data needs mapper, so a
  // declaration moved ahead of what it needs would use an object before it is built.
  PayrollArgs a;
  Globals g;
  InstallationSettings installation;
  DosPathMapper mapper;
  DataFiles data;
};

std::size_t PayrollRun::run(const fs::path& root, std::ostream& err, std::string& written_to) {
  const ServicesRecord service = find_service(data, a.service);
  const std::string code = service.service_code();
  RecordFile employee_records = data.open_payroll_file(code);
  std::optional<RecordFile> register_records;
  // Posting takes both --post and list mode; with analysis the register file is not opened and
  // posting below stays empty.
  if (a.post && a.mode == ListMode::list) register_records.emplace(data.open_register_file(code));

  const PrinterModel model = static_cast<PrinterModel>(g.printer_model);
  const ListPaper paper = list_paper(a.wide || g.wide_paper, model, g.options.kenhgram);
  PayItemsCatalogue catalogue = permpay_catalogue({a.admin, g.options.tsay, false});
  // For a bonus its period number stands in for the month in the title, the run files and the
  // list.
  const int period = a.bonus ? bonus_period(*a.bonus) : a.month;
  // Has to come before run_files and the list, which are both given the catalogue.
  if (a.bonus) apply_bonus_item(catalogue);
  ListHeader header{installation.ministry_heading, a.admin, a.year, service,
                    list_title(period, a.year), std::string(payroll_heading_title()), a.quarterly};

  FixedPrompts answers(std::nullopt, std::nullopt, std::nullopt);
  const CalcContext ctx = calc_context(a, g);
  std::unique_ptr<PayComputation> computation;
  if (a.bonus) computation = std::make_unique<BonusComputation>(*a.bonus, ctx, answers);
  else computation = std::make_unique<MonthlyComputation>(ctx, answers);

  RecordEmployeeFile employees(employee_records);
  std::optional<RecordRegisterFile> register_file;
  std::optional<RegisterPosting> posting;
  if (register_records) {
    register_file.emplace(*register_records, kPermpayItemCount);
    posting.emplace(*register_file, [] { return true; });  // batch posts without asking
  }
  ListRunFiles run_files(data, installation, service, catalogue,
                         {a.mode == ListMode::list, a.admin, a.bonus.has_value(), a.quarterly,
                          period, a.year, header.list_title});
  PositionPicker picker(a.positions);
  ListSources sources{employees, *computation, run_files.hooks(), posting ? &*posting : nullptr,
                      &picker, {}};
  sources.progress = [&err](std::size_t done, std::size_t total) {
    if (total >= kProgressStep && (done % kProgressStep == 0 || done == total))
      err << "payroll: " << done << " of " << total << " employees\n";
  };
  const ListOptions options{a.mode, a.positions.empty() ? ListScope::all : ListScope::picked,
                            a.quarterly, employees_per_page(root)};

  // Shared by both destinations, so a list is put together the same way for the printer and the
  // file.
  auto print = [&](ReportOutput& out) {
    const ListContext list_ctx{out, paper, header, catalogue};
    std::unique_ptr<PayrollList> list;
    if (a.bonus) list = std::make_unique<BonusList>(list_ctx, options, sources, period);
    else list = std::make_unique<RegularPayrollList>(list_ctx, options, sources, period);
    list->run();
    return static_cast<std::size_t>(list->printed());
  };
  if (a.printer) {
    const int port_number = g.printer_port;
    // Ports are numbered from 1 and the settings array from 0. A setting that cannot be parsed
    // falls back to a default PrinterSetting.
    const auto setting = parse_printer_setting(installation.printers[static_cast<std::size_t>(port_number - 1)]);
    PrinterPort port(port_number, setting.value_or(PrinterSetting{}), root.string());
    port.open();
    PrinterOutput out(port);
    out.write(printer_initialisation(model, paper.sequences));
    const std::size_t printed = print(out);
    port.close();
    run_files.close();
    written_to = "LPT" + std::to_string(port_number);
    return printed;
  }
  written_to = list_file_name(code, a.bonus ? "dor" : "mis");
  TextFile file = data.create_text_file(written_to);
  TextFileOutput out(file);
  const std::size_t printed = print(out);
  file.close();
  run_files.close();
  return printed;
}

}  // namespace

// Returns 0 after a completed list, 2 for arguments that cannot be used or a program other than
// permpay, and 1 for the other failures caught below.
int run_payroll_command(const std::vector<std::string>& arguments, Program program,
                        const fs::path& root, std::ostream& out, std::ostream& err) {
  const std::string_view usage =
      "usage: permpay --payroll --service CODE --month M --year Y [--bonus easter|christmas|leave]\n"
      "       [--mode list|analysis] [--output file|printer] [--post] [--wide] [--quarterly]\n"
      "       [--positions 3,1,7] [--admin] [WORD ...]\n";
  if (program != Program::permpay) {
    err << "--payroll: the substitute-staff lists are not available yet\n";
    return 2;
  }
  try {
    // parse finishes before PayrollRun is constructed, so a malformed argument is refused before
    // the settings are read. An unknown service is found later, in run, but ends in the same
    // handler.
    PayrollRun run(parse(arguments), program, root);
    std::string written_to;
    const std::size_t printed = run.run(root, err, written_to);
    out << "Payroll list of " << run.a.service << ": " << printed << " employees into "
        << written_to << "\n";
    return 0;
  } catch (const BadArguments& e) {
    err << "--payroll: " << e.message << "\n" << usage;
    return 2;
  } catch (const IoError& e) {
    err << "--payroll: " << cp737_to_utf8(run_time_error_text(e.code)) << " (" << e.code << ": "
        << e.detail << ")\n";
  } catch (const ProgramEnd& e) {
    err << "--payroll: " << cp737_to_utf8(exit_code_text(e.exit_code)) << " (exit code "
        << e.exit_code << ")\n";
  } catch (const RecordRefused& e) {
    // The text of this exception is CP737 and needs converting; the general handler below prints
    // what() unconverted.
    err << "--payroll: " << cp737_to_utf8(e.what()) << "\n";
  } catch (const std::exception& e) {
    err << "--payroll: " << e.what() << "\n";
  }
  return 1;
}

}  // namespace payroll
