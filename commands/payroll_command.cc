#include "commands/payroll_command.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "commands/batch_arguments.h"
#include "core/base/command_usage.h"
#include "core/base/cp737.h"
#include "core/base/dates.h"
#include "core/base/failure.h"
#include "core/base/text.h"
#include "core/records/record_file.h"
#include "platform/clock.h"
#include "platform/dos_path.h"
#include "reports/lists/list_computation.h"
#include "reports/lists/list_run.h"
#include "reports/register/register_printouts.h"
#include "shell/printer_output.h"
#include "shell/report_file_output.h"
#include "store/data_files.h"
#include "store/failure_message.h"
#include "store/installation_settings.h"
#include "store/options.h"
#include "store/settings.h"
#include "store/settings_file.h"
#include "store/whole_file.h"

namespace payroll {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kProgressStep = 1000;

struct PayrollArgs {
  std::string service;
  int month = 0;
  int year = 0;
  std::optional<BonusKind> bonus;
  ListKind kind = ListKind::regular;
  // Overtime: the dialog's title and days, the same hours for every employee.
  std::string title = "     ";
  std::optional<Date> start, end;
  double hours = 0;
  ListMode mode = ListMode::list;
  // --output: the list's file, the printer, or the file with its PDF beside it.
  enum class Output { file, printer, pdf } output = Output::file;
  bool post = false;
  bool wide = false;
  bool quarterly = false;
  bool admin = false;
  std::vector<std::size_t> positions;  // 1-based
  std::vector<std::string> words;
};

// The kinds the batch prints besides the regular payroll and the bonuses (--bonus).
ListKind kind_of(const std::string& text) {
  if (text == "regular") return ListKind::regular;
  if (text == "strike") return ListKind::strike;
  if (text == "special-fees") return ListKind::special_fees;
  if (text == "yearly-increase") return ListKind::yearly_increase;
  if (text == "overtime") return ListKind::overtime;
  throw BadArguments{"--kind: \"" + text +
                     "\" is not regular, strike, overtime, special-fees or yearly-increase"};
}

Date date_of(const std::string& flag, const std::string& text) {
  const ParsedDate d = parse_date(text);
  if (!d.valid || !is_calendar_date(d.date))
    throw BadArguments{flag + ": \"" + text + "\" is no date dd/mm/yyyy"};
  return d.date;
}

double hours_of(const std::string& text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value > 999)
    throw BadArguments{"--hours: \"" + text + "\" is not a number of hours"};
  return value;
}

BonusKind bonus_of(const std::string& text) {
  if (text == "easter") return BonusKind::easter;
  if (text == "christmas") return BonusKind::christmas;
  if (text == "leave") return BonusKind::leave;
  throw BadArguments{"--bonus: \"" + text + "\" is not easter, christmas or leave"};
}

// The overtime period: the month's first and last day (the 30th, February's last) unless
// --start and --end give it.
Date overtime_start(const PayrollArgs& a) {
  return a.start.value_or(
      Date{1, static_cast<std::int16_t>(a.month), static_cast<std::int16_t>(a.year)});
}

Date overtime_end(const PayrollArgs& a) {
  const int last = std::min(30, days_in_month(a.month, a.year));
  return a.end.value_or(Date{static_cast<std::int16_t>(last), static_cast<std::int16_t>(a.month),
                             static_cast<std::int16_t>(a.year)});
}

PayrollArgs parse(const std::vector<std::string>& arguments) {
  PayrollArgs a;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    if (flag == "--service") a.service = flag_value(arguments, i);
    else if (flag == "--month") a.month = whole_number_argument(flag, flag_value(arguments, i), 1, 12);
    else if (flag == "--year") a.year = whole_number_argument(flag, flag_value(arguments, i), 1901, 9999);
    else if (flag == "--bonus") a.bonus = bonus_of(flag_value(arguments, i));
    else if (flag == "--kind") a.kind = kind_of(flag_value(arguments, i));
    else if (flag == "--title") a.title = utf8_to_cp737(flag_value(arguments, i)).substr(0, 25);
    else if (flag == "--start") a.start = date_of(flag, flag_value(arguments, i));
    else if (flag == "--end") a.end = date_of(flag, flag_value(arguments, i));
    else if (flag == "--hours") a.hours = hours_of(flag_value(arguments, i));
    else if (flag == "--mode") {
      const std::string& m = flag_value(arguments, i);
      if (m != "list" && m != "analysis") throw BadArguments{"--mode: list or analysis"};
      a.mode = m == "list" ? ListMode::list : ListMode::analysis;
    } else if (flag == "--output") {
      const std::string& o = flag_value(arguments, i);
      if (o == "file") a.output = PayrollArgs::Output::file;
      else if (o == "printer") a.output = PayrollArgs::Output::printer;
      else if (o == "pdf") a.output = PayrollArgs::Output::pdf;
      else throw BadArguments{"--output: file, printer or pdf"};
    } else if (flag == "--post") a.post = true;
    else if (flag == "--wide") a.wide = true;
    else if (flag == "--quarterly") a.quarterly = true;
    else if (flag == "--admin") a.admin = true;
    else if (flag == "--positions") a.positions = positions_argument("--positions", flag_value(arguments, i));
    else if (flag.starts_with("--")) throw BadArguments{"unknown flag " + flag};
    else a.words.push_back(flag);
  }
  if (a.service.empty() || a.month == 0 || a.year == 0)
    throw BadArguments{"--service, --month and --year are needed"};
  if (a.bonus && a.kind != ListKind::regular) throw BadArguments{"--bonus is a kind of its own"};
  if (days(overtime_end(a), overtime_start(a)) < 1)
    throw BadArguments{"--end: the overtime period ends before it starts"};
  return a;
}

int employees_per_page(const fs::path& root) {
  const fs::path file = root / kSettingsFileName;
  if (!fs::exists(file)) return kDefaultEmployeesPerPage;
  return make_settings(decode_settings_file(read_whole_file(file)), "", {}).employees_per_page;
}

ServicesRecord find_service(DataFiles& data, const std::string& code) {
  const ServicesTable table = data.load_services_list();
  if (const int index = table.find_code(utf8_to_cp737(code))) return table.at(index);
  throw BadArguments{"--service: no service " + code + " in the services list"};
}

ListRequest request_of(const PayrollArgs& a) {
  ListRequest r;
  r.mode = a.mode;
  r.kind = a.bonus ? ListKind::bonuses : a.kind;
  r.period = a.bonus ? bonus_period(*a.bonus) : a.month;
  r.year = a.year;
  r.post = a.post;
  r.scope = a.positions.empty() ? ListScope::all : ListScope::picked;
  r.run.quarterly = a.quarterly;  // nothing asked: whole period, whole allowances, no strikes
  r.overtime_title = a.title;
  r.overtime_start = overtime_start(a);
  r.overtime_end = overtime_end(a);
  return r;
}

void report_progress(std::ostream& err, std::size_t done, std::size_t total) {
  if (total >= kProgressStep && (done % kProgressStep == 0 || done == total))
    err << "payroll: " << done << " of " << total << " employees\n";
}

// Everything one run holds open, in the order it is opened.
struct PayrollRun {
  PayrollRun(const PayrollArgs& args, Program program, const fs::path& root)
      : a(args),
        installation(load_installation_settings(root)),
        mapper({root.string(), installation.diskette_folder, {}}),
        data(mapper, traits(program)) {
    g.program = program;
    g.pay_month = a.month;
    g.pay_year = a.year;
    g.staff_kind = a.admin ? StaffKind::administrative : StaffKind::teaching;
    read_option_words(a.words, g);
    // --output pdf prints as the printer model "PDF" does, whatever the option words say.
    if (a.output == PayrollArgs::Output::pdf) g.printer_model = static_cast<int>(PrinterModel::pdf);
    mapper.change_folder(a.admin ? traits(program).administrative_folder
                                 : traits(program).teaching_folder);
  }

  /// Prints the list; returns what the run took and wrote (an empty run leaves no file).
  RunSummary run(const fs::path& root, std::ostream& err);

  PayrollArgs a;
  Globals g;
  InstallationSettings installation;
  DosPathMapper mapper;
  DataFiles data;
};

RunSummary PayrollRun::run(const fs::path& root, std::ostream& err) {
  const ServicesRecord service = find_service(data, a.service);
  RecordFile employee_records = data.open_payroll_file(service.service_code());
  const ListRequest request = request_of(a);
  FixedPrompts answers(std::nullopt, std::nullopt, std::nullopt);
  RecordsAtPositions picker(a.positions);
  FixedOvertimeHours hours(a.hours);
  ListRun list(request,
               {data, installation, g, a.wide || g.wide_paper, employees_per_page(root),
                SystemClock().today()},
               service, employee_records,
               {answers, [] { return true; }, &picker, &hours});  // batch posts without asking
  RunSummary summary;
  // A yearly increase in which nobody has an amount opens no output at all.
  if (!list.prepare()) {
    summary.nobody_text = no_yearly_increase_text();
    return summary;
  }
  auto progress = [&err](std::size_t done, std::size_t total) { report_progress(err, done, total); };
  const PaperWidth paper = paper_width(list.paper().wide);
  if (a.output == PayrollArgs::Output::printer) {
    PrinterJob out(installation, mapper, g.printer_port, list.model(), paper);
    out.open();
    list.print(out, progress);
    out.end_job();  // a printer that fails posts nothing
    list.commit({});
    list.summarise(summary, mapper);
  } else {
    const std::unique_ptr<ReportFileOutput> out =
        open_report_file(data, list_output_name(request, service.service_code()), list.model(), paper);
    out->name_in(summary, mapper);
    list.print(*out, progress);
    list.summarise(summary, mapper);
    list.commit(out->end_unplaced(summary));  // the list of nobody never appears
  }
  return summary;
}

}  // namespace

int run_payroll_command(const std::vector<std::string>& arguments, Program program,
                        const fs::path& root, std::ostream& out, std::ostream& err) {
  if (program != Program::permpay) {
    err << "--payroll: the substitute-staff lists are not available yet\n";
    return 2;
  }
  try {
    PayrollRun run(parse(arguments), program, root);
    write_run_summary(out, run.run(root, err));
    return 0;
  } catch (const BadArguments& e) {
    err << "--payroll: " << e.message << "\n" << usage_text(BatchCommand::payroll, program);
    return 2;
  } catch (...) {
    err << "--payroll: " << failure_message() << "\n";
  }
  return 1;
}

}  // namespace payroll
