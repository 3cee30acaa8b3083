/*
 * Produces one printout of the register menu from command-line arguments, to a file, to a file
 * with a PDF beside it, or to a printer port. The arguments become a request, which is checked
 * against the program's own printouts before the installation is opened. Option words then settle
 * the printer model, port and paper, and a single printing routine serves whichever output was
 * chosen. The employee picker is shared between the printing and the summary: it hands out record
 * indexes and afterwards tells how many were taken.
 */
#include "commands/printout_command.h"

#include <memory>
#include <optional>

#include "commands/installation.h"
#include "platform/printer_models.h"
#include "reports/lists/list_files.h"
#include "reports/register/register_printout_run.h"
#include "reports/register/register_utilities_files.h"
#include "shell/report_file_output.h"
#include "store/options.h"
#include "store/pay_month.h"
#include "store/program_catalogue.h"
#include "store/run_parameters.h"
#include "store/run_summary.h"

namespace payroll {

namespace fs = std::filesystem;

namespace {

struct PrintoutKindName {
  RegisterPrintout printout;
  std::string_view name;
};

// The names are matched exactly, case included. A kind listed here is still refused when the
// running program does not offer it.
constexpr PrintoutKindName kKindNames[] = {
    {RegisterPrintout::register_printout, "register"},
    {RegisterPrintout::year_certificate, "year-certificates"},
    {RegisterPrintout::slot_certificate, "slot-certificates"},
    {RegisterPrintout::termination_request, "termination-requests"},
    {RegisterPrintout::teady_statement, "teady-statement"},
    {RegisterPrintout::mtpy_loan_statement, "mtpy-loan-statement"},
    {RegisterPrintout::tsmede_statement, "tsmede-statement"},
    {RegisterPrintout::statistics, "statistics"},
    {RegisterPrintout::certificates_summary, "certificates-summary"},
};

struct PrintoutRequest {
  std::string kind;  // as given: the program decides which kinds it has
  std::string service;
  // 0 means that no slot was given; the flag itself accepts nothing below 1, so the two cannot be
  // confused.
  int slot = 0;
  std::vector<std::size_t> positions;  // 1-based
  // --output: the printout's file, the printer, or the file with its PDF beside it.
  enum class Output { file, printer, pdf } output = Output::file;
  std::optional<int> year;
  bool vertical_lines = true;
  bool admin = false;
  std::vector<std::string> words;
};

PrintoutRequest::Output output_of(const std::string& text) {
  if (text == "file") return PrintoutRequest::Output::file;
  if (text == "printer") return PrintoutRequest::Output::printer;
  if (text == "pdf") return PrintoutRequest::Output::pdf;
  throw BadArguments{"--output is file, printer or pdf, not \"" + text + "\""};
}

const Flag<PrintoutRequest> kPrintoutFlags[] = {
    {{"", Takes::word, "KIND", true}, [](PrintoutRequest& r, const std::string& v) { r.kind = v; }},
    {{"--service", Takes::value, "CODE", true},
     [](PrintoutRequest& r, const std::string& v) { r.service = v; }},
    {{"--slot", Takes::value, "S"},
     [](PrintoutRequest& r, const std::string& v) {
       r.slot = whole_number_argument("--slot", v, 1, RegisterRecord::kSlotCount);
     }},
    {{"--positions", Takes::value, "3,1,7"},
     [](PrintoutRequest& r, const std::string& v) { r.positions = positions_argument("--positions", v); }},
    {{"--output", Takes::value, "file|printer|pdf"},
     [](PrintoutRequest& r, const std::string& v) { r.output = output_of(v); }},
    {{"--year", Takes::value, "Y"},
     [](PrintoutRequest& r, const std::string& v) { r.year = whole_number_argument("--year", v, 1, 9999); }},
    {{"--no-lines"}, [](PrintoutRequest& r, const std::string&) { r.vertical_lines = false; }},
    {{"--admin"}, [](PrintoutRequest& r, const std::string&) { r.admin = true; }},
    {{"", Takes::words, "WORD ..."}, [](PrintoutRequest& r, const std::string& v) { r.words.push_back(v); }},
};

/// The printout KIND names among the program's printouts; BadArguments naming them otherwise.
RegisterPrintout printout_of(const std::string& kind, Program program) {
  // Gathers the names passed over, so that when nothing matches the message lists the program's
  // kinds in the program's own order. For subpay that is register, year-certificates,
  // slot-certificates, statistics.
  std::string known;
  for (const RegisterPrintout p : register_printouts_of(program))
    for (const PrintoutKindName& k : kKindNames) {
      if (k.printout != p) continue;
      if (k.name == kind) return p;
      known += (known.empty() ? "" : ", ") + std::string(k.name);
    }
  throw BadArguments{"\"" + kind + "\" is not a printout: " + known};
}

/// The employees of --positions in the order given, or every record.
class PositionsOrAll final : public EmployeePicker {
 public:
  PositionsOrAll(const std::vector<std::size_t>& positions, std::size_t count)
      : positions_(positions), count_(count) {}
  // Gives 0-based record indexes and nullopt at the end. Positions 3,1,7 come out as 2, 0, 6; with
  // no positions the indexes run from 0 to the count less one.
  std::optional<std::size_t> next() override {
    if (positions_.empty()) return at_ < count_ ? std::optional<std::size_t>(at_++) : std::nullopt;
    if (at_ == positions_.size()) return std::nullopt;
    return positions_[at_++] - 1;
  }
  // The cursor doubles as the count, since it moves by one for each index handed out. It is
  // meaningful once printing has finished.
  std::size_t taken() const { return at_; }

 private:
  // Held by reference: the caller's vector must outlive the picker.
  const std::vector<std::size_t>& positions_;
  std::size_t count_;
  std::size_t at_ = 0;
};

// Validates, gathers the data, prints and returns the summary. Kind and slot are checked first, so
// a mistake there is reported even when the service does not exist.
RunSummary print(const PrintoutRequest& r, Program program, const fs::path& root, Date today) {
  const RegisterPrintout printout = printout_of(r.kind, program);
  // Refuses both mismatches at once: a one-slot printout without --slot, and any other printout
  // with it. The message then depends on which of the two it was.
  if (works_on_slots(printout) != (r.slot != 0))
    throw BadArguments{works_on_slots(printout) ? r.kind + " needs --slot"
                                                : "--slot is taken only by the one-slot printouts"};
  Installation installation(root, program, r.admin);
  RunParameters g;
  g.program = program;
  g.staff_kind = r.admin ? StaffKind::administrative : StaffKind::teaching;
  read_option_words(r.words, g);
  // --output pdf prints as the printer model "PDF" does, whatever the option words say.
  if (r.output == PrintoutRequest::Output::pdf) g.printer_words.model = PrinterModel::pdf;
  // The default is the year before the starting payroll year: on 10/01/2011 permpay starts with
  // 2011, so the printout is about 2010.
  const int year = r.year.value_or(starting_pay_month(today, program, g.options.samonimoi).year - 1);
  const ServicesRecord service = installation.service(r.service);
  const std::string code = service.service_code();
  DataFiles& data = installation.data();
  RecordFile employee_records = data.open_payroll_file(code, BinaryFile::Access::read_only);
  RecordFile register_records = data.open_register_file(code, BinaryFile::Access::read_only);
  // Done before any output is opened, so a refused request leaves neither a file nor anything on
  // the printer.
  for (const std::size_t position : r.positions)
    if (position > employee_records.count())
      throw BadArguments{"--positions: the service has " + std::to_string(employee_records.count()) +
                         " employees"};
  const std::unique_ptr<EmployeeFile> employees = printout_employees(program, employee_records);
  RecordRegisterFile register_file(register_records, register_item_count(program));
  const PayItemsCatalogue catalogue = program_catalogue(g, installation.settings());
  // Without a model in the option words the printout uses the Epson sequences.
  const PrinterModel model = g.printer_words.model.value_or(PrinterModel::epson);
  const PrinterSequences sequences = printer_sequences(model);
  PositionsOrAll picker(r.positions, employees->record_count());
  // Everything is captured by reference, which holds because both branches below run it before
  // this function returns. It moves the picker forward, so it can serve only one printing.
  auto body = [&](ReportOutput& out) {
    const RegisterPrintoutContext ctx{out,  service, sequences,        catalogue,
                                      year, year + 1, r.vertical_lines, model == PrinterModel::windows,
                                      !r.admin, program};
    // The second choice tells the writer that employees were picked, which makes a fund statement
    // print rows alone. The last one answers the request for a slot with the one from the command
    // line.
    const PrintoutChoices choices{g.printer_words.wide_paper, !r.positions.empty(),
                                  installation.settings().ministry_abbreviation,
                                  [&r] { return std::optional<int>(r.slot); }};
    print_register_printout(printout, ctx, {*employees, register_file}, picker, choices);
  };
  RunSummary summary;
  const PaperWidth paper = paper_width(g.printer_words.wide_paper);
  if (r.output == PrintoutRequest::Output::printer) {
    installation.print(g.printer_words.port, model, paper, body);
    // Read after printing, since the picker stands at 0 until then. No file is named in the
    // summary on this branch.
    summary.employees = picker.taken();
  } else {
    const std::unique_ptr<ReportFileOutput> out = open_report_file(
        data, "PRINTS\\" + code + "." + std::string(printout_extension(printout)), model, paper);
    // The file enters the summary before printing starts; the employee count is added after it,
    // and `end` receives the summary last, with both in place.
    out->name_in(summary, installation.mapper());
    body(*out);
    summary.employees = picker.taken();
    out->end(summary);  // the printout of nobody never appears
  }
  return summary;
}

}  // namespace

const CommandUsage& printout_command() {
  static const CommandUsage usage{"--printout", Programs::both,
                                "a printout of the register printouts menu",
                                {rows_of(kPrintoutFlags)}};
  return usage;
}

int run_printout_command(const std::vector<std::string>& arguments, Program program,
                         const fs::path& root, std::ostream& out, std::ostream& err,
                         const Clock& clock) {
  return run_framed(printout_command(), program, err, [&] {
    const PrintoutRequest request = read_request(kPrintoutFlags, arguments, program);
    // Nothing reaches `out` until the printout has succeeded; a refused request leaves it empty.
    write_run_summary(out, print(request, program, root, clock.today()));
    return 0;
  });
}

int run_printout_command(const std::vector<std::string>& arguments, Program program,
                         const fs::path& root, std::ostream& out, std::ostream& err) {
  // The temporary clock lives until the call it is passed to returns, so handing it over by
  // reference is sound.
  return run_printout_command(arguments, program, root, out, err, SystemClock());
}

}  // namespace payroll
