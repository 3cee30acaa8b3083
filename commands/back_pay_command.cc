/*
 * Runs the back-pay list in batch, with a changes file giving the answers a clerk would type on
 * the screen. The flags fill a request, the changes file is read whole and parsed for the
 * program's record type, and its positions are checked against the employee file before the list
 * run is built. The run then draws employees from a picker, which points the dialog at the same
 * entry, and the dialog supplies that employee's periods. Picker and dialog share one parsed
 * vector and must stay in step, so the picker moves the dialog before it hands out an employee.
 */
#include "commands/back_pay_command.h"

#include <optional>

#include "commands/back_pay_changes.h"
#include "commands/installation.h"
#include "commands/list_output.h"
#include "core/base/failure.h"
#include "reports/lists/back_pay.h"
#include "reports/lists/list_files.h"
#include "reports/lists/list_run.h"
#include "reports/lists/substitute_back_pay.h"
#include "store/options.h"
#include "store/whole_file.h"

namespace payroll {

namespace fs = std::filesystem;

namespace {

struct BackPayRequest {
  std::string service;
  int month = 0;
  int year = 0;
  std::string changes;  // host path
  ListMode mode = ListMode::list;
  bool printer = false;
  bool post = false;
  bool admin = false;
  std::vector<std::string> words;
};

using A = BackPayRequest;

// Each row stores its value into the request as the arguments are read, so a month outside 1 to
// 12, a year outside 1900 to 9999 or an unknown mode is refused before a file is opened.
const Flag<A> kBackPayFlags[] = {
    {{"--service", Takes::value, "CODE", true}, [](A& a, const std::string& v) { a.service = v; }},
    {{"--month", Takes::value, "M", true},
     [](A& a, const std::string& v) { a.month = whole_number_argument("--month", v, 1, 12); }},
    {{"--year", Takes::value, "Y", true},
     [](A& a, const std::string& v) { a.year = whole_number_argument("--year", v, 1900, 9999); }},
    {{"--changes", Takes::value, "FILE.json", true}, [](A& a, const std::string& v) { a.changes = v; }},
    {{"--mode", Takes::value, "list|analysis"},
     [](A& a, const std::string& v) {
       if (v != "list" && v != "analysis") throw BadArguments{"--mode: list or analysis"};
       a.mode = v == "list" ? ListMode::list : ListMode::analysis;
     }},
    {{"--output", Takes::value, "file|printer"},
     [](A& a, const std::string& v) {
       if (v != "file" && v != "printer") throw BadArguments{"--output is file or printer, not \"" + v + "\""};
       a.printer = v == "printer";
     }},
    {{"--post"}, [](A& a, const std::string&) { a.post = true; }},
    {{"--admin"}, [](A& a, const std::string&) { a.admin = true; }},
    {{"", Takes::words, "WORD ..."}, [](A& a, const std::string& v) { a.words.push_back(v); }},
};

/// The back-pay screen's answers from the changes file: the periods of the employee picked
/// last, each period after the other, closed after the last.
template <class Record>
class ChangesDialog final : public BackPayDialogOf<Record> {
 public:
  using Entry = typename BackPayDialogOf<Record>::Entry;
  // Keeps references only: the vector and the stream must outlive the dialog.
  ChangesDialog(const std::vector<BackPayEmployee<Record>>& employees, std::ostream& err)
      : employees_(employees), err_(err) {}
  /// The employee whose periods come next: entry `n` of the file.
  void begin(std::size_t n) {
    employee_ = n;
    // Without this reset an employee picked after one with two periods would start at his second
    // period, since closing leaves the counter where it stood.
    period_ = 0;
  }
  bool edit(Entry& entry) override {
    const BackPayPeriod<Record>& p = employees_.at(employee_).periods.at(period_);
    entry.start = p.start;
    entry.end = p.end;
    // The changes are applied in order to the copies already in the entry, so a field the file
    // doesn't name keeps the value it came with.
    for (const auto& change : p.entitled) change(entry.entitled);
    for (const auto& change : p.received) change(entry.received);
    return true;
  }
  BackPayNext next() override {
    // With two periods, the first call sees 0 + 1 < 2, moves to period 1 and asks for another; the
    // second sees 1 + 1 < 2 fail and closes.
    if (period_ + 1 < employees_.at(employee_).periods.size()) {
      ++period_;
      return BackPayNext::another_period;
    }
    return BackPayNext::close;
  }
  void review(const ResultsVector&, bool refused) override {
    if (refused)
      err_ << "--back-pay: position " << employees_.at(employee_).position
           << ": the differences add up to less than nothing; left out of the list\n";
  }

 private:
  const std::vector<BackPayEmployee<Record>>& employees_;
  std::ostream& err_;
  std::size_t employee_ = 0;
  std::size_t period_ = 0;
};

/// The employees of the changes file, in its order; each one picked begins his periods.
template <class Record>
class ChangedEmployees final : public EmployeePicker {
 public:
  ChangedEmployees(const std::vector<BackPayEmployee<Record>>& employees,
                   ChangesDialog<Record>& dialog)
      : employees_(employees), dialog_(dialog) {}
  std::optional<std::size_t> next() override {
    if (at_ == employees_.size()) return std::nullopt;
    // Must come before the increment below, so that the dialog and the returned position belong to
    // the same entry.
    dialog_.begin(at_);
    // The file counts from 1 and the run from 0: position 2 is returned as index 1.
    return employees_[at_++].position - 1;
  }

 private:
  const std::vector<BackPayEmployee<Record>>& employees_;
  ChangesDialog<Record>& dialog_;
  std::size_t at_ = 0;
};

// The dialog where the run asks the program's record.
void ask_by(ListQuestions& q, BackPayDialog& dialog) { q.back_pay = &dialog; }
// The overload is chosen by the dialog's base class, so just the question matching the record type
// is set.
void ask_by(ListQuestions& q, SubstituteBackPayDialog& dialog) { q.substitute_back_pay = &dialog; }

template <class Record>
RunSummary run_over(const BackPayRequest& a, Program program, const fs::path& root,
                    std::ostream& err, std::string_view json) {
  // Parsed before the installation is opened, so a malformed file stops the command first. The
  // dialog and the picker below refer to this vector, which therefore has to live until the list
  // is printed.
  const std::vector<BackPayEmployee<Record>> changes = read_back_pay_changes<Record>(json, a.changes);
  Installation installation(root, program, a.admin);
  RunParameters g;
  g.program = program;
  g.pay_month = a.month;
  g.pay_year = a.year;
  g.staff_kind = a.admin ? StaffKind::administrative : StaffKind::teaching;
  read_option_words(a.words, g);
  DataFiles& data = installation.data();
  const ServicesRecord service = installation.service(a.service);
  RecordFile employee_records = data.open_payroll_file(service.service_code());
  // All positions are checked before the run starts; otherwise a bad one late in the file would
  // surface after earlier employees had been worked on.
  for (const BackPayEmployee<Record>& e : changes)
    if (e.position > employee_records.count())
      throw BadArguments{a.changes + ": position " + std::to_string(e.position) + ": the service has " +
                         std::to_string(employee_records.count()) + " employees"};
  ListRequest request;
  request.mode = a.mode;
  request.kind = ListKind::back_pay;
  // This is the payroll month the list is paid with; the months owed come from the dialog's
  // periods.
  request.period = a.month;
  request.year = a.year;
  request.post = a.post;
  request.scope = ListScope::picked;
  FixedPrompts answers(std::nullopt, std::nullopt, std::nullopt);
  ChangesDialog<Record> dialog(changes, err);
  ChangedEmployees<Record> picker(changes, dialog);
  ListQuestions questions{answers, [] { return true; }, &picker};  // batch posts without asking
  ask_by(questions, dialog);
  const PrinterModel model = g.printer_words.model.value_or(PrinterModel::epson);
  ListRun list(request,
               {data, installation.settings(), g, g.printer_words.wide_paper, model,
                installation.employees_per_page(), SystemClock().today()},
               service, employee_records, questions);
  return print_list_run(list, installation, request, service, g.program, a.printer, g.printer_words.port);
}

RunSummary run(const BackPayRequest& a, Program program, const fs::path& root, std::ostream& err) {
  std::string json;
  try {
    json = read_whole_file(a.changes);
  } catch (const IoError&) {
    // Turned into a bad argument so that an unreadable file is reported like one with wrong
    // contents.
    throw BadArguments{a.changes + ": the changes file cannot be read"};
  }
  if (program == Program::subpay) return run_over<SubpayRecord>(a, program, root, err, json);
  return run_over<EmployeeRecord>(a, program, root, err, json);
}

}  // namespace

const CommandUsage& back_pay_command() {
  static const CommandUsage usage{"--back-pay", Programs::both,
                                "the back-pay list from a file of entitled and received values",
                                {rows_of(kBackPayFlags)}};
  return usage;
}

int run_back_pay_command(const std::vector<std::string>& arguments, Program program,
                         const fs::path& root, std::ostream& out, std::ostream& err) {
  // Arguments are read inside the frame's callback, so a BadArguments thrown by a flag, the
  // changes file or a position check reaches the frame, which turns it into a message and status.
  return run_framed(back_pay_command(), program, err, [&] {
    write_run_summary(out, run(read_request(kBackPayFlags, arguments, program), program, root, err));
    return 0;
  });
}

}  // namespace payroll
