/*
 * Runs one payroll list from the command line. The flag table fills a PayrollArgs, parse() then
 * checks what depends on several flags together, and request_of() translates the result into the
 * list engine's ListRequest. PayrollRun holds the arguments, the run parameters and the
 * installation while the list is prepared and printed through print_list_run. Progress goes to the
 * error stream and the summary to the output stream, after the run has ended. Bad arguments are
 * thrown as BadArguments from inside the callback of run_framed.
 */
#include "commands/payroll_command.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "commands/batch_frame.h"
#include "commands/installation.h"
#include "commands/list_output.h"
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
#include "store/options.h"
#include "store/settings.h"
#include "store/settings_file.h"
#include "store/whole_file.h"
#include "store/program_traits.h"

namespace payroll {

namespace fs = std::filesystem;

namespace {

// Both the spacing of the progress lines and the smallest list that gets them.
constexpr std::size_t kProgressStep = 1000;

struct PayrollArgs {
  std::string service;
  int month = 0;
  int year = 0;
  // When set it outranks kind: request_of() then asks for the bonuses list, and parse() refuses
  // any kind but the default regular beside it.
  std::optional<BonusKind> bonus;
  ListKind kind = ListKind::regular;
  // Overtime: the dialog's title and days, the same hours for every employee.
  std::string title = "     ";
  // Left empty unless given; overtime_start() and overtime_end() supply the month's own limits,
  // which need the month and year already read.
  std::optional<Date> start, end;
  double hours = 0;
  // The days asked of every employee (a bonus's, the leave compensation's); none: the default.
  std::optional<double> days;
  ListMode mode = ListMode::list;
  // --output: the list's file, the printer, or the file with its PDF beside it.
  enum class Output { file, printer, pdf } output = Output::file;
  bool post = false;
  bool wide = false;
  bool quarterly = false;
  bool admin = false;
  bool from_register = false;
  // Empty means the whole staff; anything else makes the request's scope picked.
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
  if (text == "leave-compensation") return ListKind::leave_compensation;
  throw BadArguments{"--kind: \"" + text +
                     "\" is not regular, strike, overtime, special-fees, yearly-increase or "
                     "leave-compensation"};
}

// Two checks, because a text can parse as a date without being a day of the calendar.
Date date_of(const std::string& flag, const std::string& text) {
  const ParsedDate d = parse_date(text);
  if (!d.valid || !is_calendar_date(d.date))
    throw BadArguments{flag + ": \"" + text + "\" is no date dd/mm/yyyy"};
  return d.date;
}

double hours_of(const std::string& text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The test on end refuses text left over after the number, so 8h fails although from_chars reads
  // the 8. 999 itself still passes.
  if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value > 999)
    throw BadArguments{"--hours: \"" + text + "\" is not a number of hours"};
  return value;
}

// Fractions are accepted, so 12.5 is a valid answer; 361 is not.
double days_of(const std::string& text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value > 360)
    throw BadArguments{"--days: \"" + text + "\" is not a number of days 0..360"};
  return value;
}

// The overtime period: the month's first and last day (the 30th, February's last) unless
// --start and --end give it.
Date overtime_start(const PayrollArgs& a) {
  // The casts are needed because braces refuse a narrowing from int. The flag table has already
  // held the month to 1..12 and the year to at most 9999, so both fit 16 bits.
  return a.start.value_or(
      Date{1, static_cast<std::int16_t>(a.month), static_cast<std::int16_t>(a.year)});
}

Date overtime_end(const PayrollArgs& a) {
  // March gives min(30, 31) = 30, and February gives 28, or 29 in a leap year.
  const int last = std::min(30, days_in_month(a.month, a.year));
  return a.end.value_or(Date{static_cast<std::int16_t>(last), static_cast<std::int16_t>(a.month),
                             static_cast<std::int16_t>(a.year)});
}

// --from-register prints the list again from the register slot of its run: it never posts,
// and the differences, whose pieces the register does not keep, cannot be printed so.
void check_from_register(const PayrollArgs& a, Program program) {
  if (!a.from_register) return;
  if (a.post) throw BadArguments{"--from-register never posts: leave out --post"};
  // A bonus skips this lookup, because its kind field still says regular and would answer for the
  // wrong list.
  if (!a.bonus && !list_kind(a.kind, program).from_register)
    throw BadArguments{"--from-register: the register keeps no list of this kind"};
}

ListMode mode_of(const std::string& text) {
  if (text != "list" && text != "analysis") throw BadArguments{"--mode: list or analysis"};
  // Only the two accepted words get this far, so whatever is not list must be analysis.
  return text == "list" ? ListMode::list : ListMode::analysis;
}

PayrollArgs::Output output_of(const std::string& text) {
  if (text == "file") return PayrollArgs::Output::file;
  if (text == "printer") return PayrollArgs::Output::printer;
  if (text == "pdf") return PayrollArgs::Output::pdf;
  throw BadArguments{"--output: file, printer or pdf"};
}

using A = PayrollArgs;

// The rows marked true, the service, month and year, are required. The row without a name gathers
// the loose option words in the order given. The title is converted to cp737 before it is cut,
// because one byte is one character there: 25 bytes are 25 letters, and no letter is split.
const Flag<PayrollArgs> kPayrollFlags[] = {
    {{"--service", Takes::value, "CODE", true}, [](A& a, const std::string& v) { a.service = v; }},
    {{"--month", Takes::value, "M", true},
     [](A& a, const std::string& v) { a.month = whole_number_argument("--month", v, 1, 12); }},
    {{"--year", Takes::value, "Y", true},
     [](A& a, const std::string& v) { a.year = whole_number_argument("--year", v, 1901, 9999); }},
    {{"--bonus", Takes::value, "easter|christmas|leave"}, [](A& a, const std::string& v) { a.bonus = bonus_argument(v); }},
    {{"--kind", Takes::value, "regular|strike|overtime|special-fees|yearly-increase|leave-compensation"},
     [](A& a, const std::string& v) { a.kind = kind_of(v); }},
    {{"--title", Takes::value, "TEXT"}, [](A& a, const std::string& v) { a.title = utf8_to_cp737(v).substr(0, 25); }},
    {{"--start", Takes::value, "DD/MM/YYYY"}, [](A& a, const std::string& v) { a.start = date_of("--start", v); }},
    {{"--end", Takes::value, "DD/MM/YYYY"}, [](A& a, const std::string& v) { a.end = date_of("--end", v); }},
    {{"--hours", Takes::value, "H"}, [](A& a, const std::string& v) { a.hours = hours_of(v); }},
    {{"--days", Takes::value, "D"}, [](A& a, const std::string& v) { a.days = days_of(v); }},
    {{"--mode", Takes::value, "list|analysis"}, [](A& a, const std::string& v) { a.mode = mode_of(v); }},
    {{"--output", Takes::value, "file|printer|pdf"}, [](A& a, const std::string& v) { a.output = output_of(v); }},
    {{"--post"}, [](A& a, const std::string&) { a.post = true; }},
    {{"--wide"}, [](A& a, const std::string&) { a.wide = true; }},
    {{"--quarterly"}, [](A& a, const std::string&) { a.quarterly = true; }},
    {{"--positions", Takes::value, "3,1,7"},
     [](A& a, const std::string& v) { a.positions = positions_argument("--positions", v); }},
    {{"--from-register"}, [](A& a, const std::string&) { a.from_register = true; }},
    {{"--admin"}, [](A& a, const std::string&) { a.admin = true; }},
    {{"", Takes::words, "WORD ..."}, [](A& a, const std::string& v) { a.words.push_back(v); }},
};

PayrollArgs parse(const std::vector<std::string>& arguments, Program program) {
  // Checks that need more than one flag wait until all are read, so the order of the flags on the
  // command line does not matter.
  const PayrollArgs a = read_request(kPayrollFlags, arguments, program);
  if (a.bonus && a.kind != ListKind::regular) throw BadArguments{"--bonus is a kind of its own"};
  // Uses the dates after their defaults are filled in, and for every kind of list: --month 3 with
  // --start 15/04 and no --end is measured against 30 March and refused.
  if (days(overtime_end(a), overtime_start(a)) < 1)
    throw BadArguments{"--end: the overtime period ends before it starts"};
  check_from_register(a, program);
  // The permitted kinds differ by program, so the word accepted by kind_of() is looked up again
  // among the rows of the program that is running.
  const auto rows = list_kind_rows(program);
  if (std::none_of(rows.begin(), rows.end(), [&a](const ListKindRow& row) { return row.kind == a.kind; }))
    throw BadArguments{"--kind: " + std::string(traits(program).name) + " has no list of this kind"};
  return a;
}

// Expects arguments that parse() has checked. For a bonus the period comes from bonus_period() and
// not from the month; --month 3 without a bonus gives period 3.
ListRequest request_of(const PayrollArgs& a) {
  ListRequest r;
  r.mode = a.mode;
  r.kind = a.bonus ? ListKind::bonuses : a.kind;
  r.period = a.bonus ? bonus_period(*a.bonus) : a.month;
  r.year = a.year;
  r.post = a.post;
  r.from_register = a.from_register;
  r.scope = a.positions.empty() ? ListScope::all : ListScope::picked;
  r.run.quarterly = a.quarterly;  // nothing asked: whole period, whole allowances, no strikes
  // Follows from whether --days was given, not from its value: --days 0 also turns the whole
  // period off.
  r.run.whole_period = !a.days;   // unless --days answers the days of every employee
  r.overtime_title = a.title;
  r.overtime_start = overtime_start(a);
  r.overtime_end = overtime_end(a);
  return r;
}

// A list of 2500 reports at 1000, 2000 and 2500; one of 999 stays silent.
void report_progress(std::ostream& err, std::size_t done, std::size_t total) {
  if (total >= kProgressStep && (done % kProgressStep == 0 || done == total))
    err << "payroll: " << done << " of " << total << " employees\n";
}

// Everything one run holds open, in the order it is opened.
struct PayrollRun {
  // Members are initialised in the order of their declaration, so a is complete when installation
  // reads a.admin. Moving installation above a would break that.
  PayrollRun(const PayrollArgs& args, Program program, const fs::path& root)
      : a(args), installation(root, program, a.admin) {
    g.program = program;
    g.pay_month = a.month;
    g.pay_year = a.year;
    g.staff_kind = a.admin ? StaffKind::administrative : StaffKind::teaching;
    // Must come before the override for pdf, which has to have the last word on the printer model.
    read_option_words(a.words, g);
    // --output pdf prints as the printer model "PDF" does, whatever the option words say.
    if (a.output == PayrollArgs::Output::pdf) g.printer_words.model = PrinterModel::pdf;
  }

  /// Prints the list; returns what the run took and wrote (an empty run leaves no file).
  RunSummary run(std::ostream& err);

  PayrollArgs a;
  RunParameters g;
  Installation installation;
};

RunSummary PayrollRun::run(std::ostream& err) {
  DataFiles& data = installation.data();
  const ServicesRecord service = installation.service(a.service);
  // Opens by the code of the record found, not by the text typed, so dim1vol in small letters
  // still reaches the file named after the list's own code.
  RecordFile employee_records = data.open_payroll_file(service.service_code());
  const ListRequest request = request_of(a);
  FixedPrompts answers(a.days, std::nullopt, std::nullopt);
  // The list gets pointers to picker and hours, so both are declared before it and stay alive
  // until the printing is done.
  RecordsAtPositions picker(a.positions);
  FixedOvertimeHours hours(a.hours);
  // Wide paper is used if either --wide or the option words ask for it, and the model falls back
  // to Epson when neither the words nor --output pdf set one.
  ListRun list(request,
               {data, installation.settings(), g, a.wide || g.printer_words.wide_paper,
                g.printer_words.model.value_or(PrinterModel::epson), installation.employees_per_page(),
                SystemClock().today()},
               service, employee_records,
               {answers, [] { return true; }, &picker, &hours});  // batch posts without asking
  RunSummary summary;
  // A yearly increase in which nobody has an amount opens no output at all.
  if (!list.prepare()) {
    // Returning here also skips the commit, which happens inside print_list_run.
    summary.nobody_text = no_yearly_increase_text();
    return summary;
  }
  auto progress = [&err](std::size_t done, std::size_t total) { report_progress(err, done, total); };
  // Both file and pdf take the report file branch; what sets pdf apart is the printer model
  // already stored in g.
  return print_list_run(list, installation, request, service, g.program,
                        a.output == PayrollArgs::Output::printer, g.printer_words.port, progress);
}

}  // namespace

// The usage rows come from the table that parses the arguments, so the two cannot drift apart.
const CommandUsage& payroll_command() {
  static const CommandUsage usage{"--payroll", Programs::both,
                                "a payroll list, with its XML and bank list files in list mode",
                                {rows_of(kPayrollFlags)}};
  return usage;
}

int run_payroll_command(const std::vector<std::string>& arguments, Program program,
                        const fs::path& root, std::ostream& out, std::ostream& err) {
  return run_framed(payroll_command(), program, err, [&] {
    // parse() finishes before the constructor starts, so bad arguments are refused before the
    // installation is opened.
    PayrollRun run(parse(arguments, program), program, root);
    // The run completes before anything is written to out, so an exception leaves no summary
    // there.
    write_run_summary(out, run.run(err));
    return 0;
  });
}

}  // namespace payroll
