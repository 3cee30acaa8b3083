/*
 * Offers the register printouts of the current program and runs the chosen one to the screen, the
 * printer or a file. The payroll lists, the bank payment file and the payslips go their own ways;
 * the others ask for options and pass through PrintoutRun, which joins the session's settings, the
 * two open files and the choice of employees. Questions come in a fixed order, options or payment
 * slot, service, destination, and giving up at one of them ends the printout before the later
 * steps. A printout to a file closes with a run summary.
 */
#include "screens/register_printouts_menu.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <sstream>

#include "core/base/cp737.h"
#include "core/base/names.h"
#include "core/base/text.h"
#include "exports/bank_formats.h"
#include "exports/bank_identifiers.h"
#include "exports/bank_summary.h"
#include "platform/clock.h"
#include "reports/lists/list_files.h"
#include "reports/lists/list_run.h"
#include "reports/register/register_printouts_agrotiki.h"
#include "reports/register/register_utilities_files.h"
#include "reports/register/substitute_employees.h"
#include "screens/bank_dialog_screen.h"
#include "screens/payroll_menu.h"
#include "screens/payslips_screen.h"
#include "screens/picked_employees.h"
#include "screens/run_summary_screen.h"
#include "screens/selection_picker.h"
#include "shell/choose_service.h"
#include "shell/employee_selection.h"
#include "shell/menu_screen.h"
#include "shell/report_destinations.h"
#include "shell/session_catalogue.h"
#include "store/run_summary.h"
#include "ui/colours.h"
#include "ui/destination.h"
#include "ui/option_dialog.h"
#include "ui/pick_list.h"
#include "ui/report_preview.h"
#include "ui/run_progress.h"
#include "ui/widgets.h"
#include "store/program_catalogue.h"
#include "store/program_traits.h"

namespace payroll {

namespace {

// Indexed by the printout's number less one, so the order must follow RegisterPrintout. Each label
// is padded to the 23 columns of kMenuWidth.
constexpr std::array<std::string_view, 12> kPrintoutLabels = {
    " Μισθοδοτ. Καταστάσεις "_cp, " Εκτύπωση Μητρώου      "_cp, " Βεβ. Αποδοχών έτους   "_cp,
    " Βεβ. Αποδοχών μήνα    "_cp, " Φύλλο Διακοπής Μισθοδ."_cp, " Καταστάσεις Ταμ.Αρωγής"_cp,
    " Καταστάσεις Δανείου ΜΤ"_cp, " Καταστάσεις ΤΣΜΕΔΕ    "_cp, " Αγροτική Τράπεζα      "_cp,
    " Στατιστικά            "_cp, " Συγκεντρωτ. Βεβ. Αποδ."_cp, " Εκκαθαριστικά (PDF)   "_cp};
constexpr int kMenuX = 28;
constexpr int kMenuY = 8;
constexpr int kMenuWidth = 23;

std::string cp(std::string_view t) { return std::string(t); }

std::string_view printout_label(RegisterPrintout p) {
  return kPrintoutLabels[static_cast<std::size_t>(p) - 1];
}

bool is_fund_statement(RegisterPrintout p) {
  return p == RegisterPrintout::teady_statement || p == RegisterPrintout::mtpy_loan_statement ||
         p == RegisterPrintout::tsmede_statement;
}

// The screen shows the picked employees, except the statements of the whole service.
bool picks_employees(RegisterPrintout p, const PrintoutOptions& o) {
  if (works_on_slots(p)) return true;
  // On the screen the answer "Ολων" is not consulted: most printouts let the clerk pick, while the
  // fund statements and the statistics take the whole file even if "Ορισμένων" was chosen. On the
  // printer or in a file that answer decides.
  if (o.output_choice == kOutputScreen)
    return !is_fund_statement(p) && p != RegisterPrintout::statistics;
  return !o.all_records;
}

// The slot of a one-slot printout, asked on the message line; offered is the month before
// the payroll month, the last one paid. Nothing on Esc.
std::optional<int> ask_slot(Screen& screen, int pay_month) {
  // Payroll month 5 offers slot 4, and month 1 wraps round to 12. The clerk may type any slot up
  // to kSlotCount, not just a month.
  int slot = pay_month > 1 ? pay_month - 1 : 12;
  screen.message_row(20);
  screen.write("Μήνας : "_cp);
  const bool taken =
      read_numbered_choice(screen, 2, slot, 1, RegisterRecord::kSlotCount).has_value();
  screen.message_row(1);
  if (!taken) return std::nullopt;
  return slot;
}

// The employees a printout takes, counted for its summary; over the whole file the progress
// line hears of each one.
class CountingPicker final : public EmployeePicker {
 public:
  CountingPicker(EmployeePicker& inner, std::size_t total,
                 std::function<void(std::size_t, std::size_t)> progress)
      : inner_(inner), total_(total), progress_(std::move(progress)) {}
  std::optional<std::size_t> next() override {
    const std::optional<std::size_t> n = inner_.next();
    // The empty answer that ends the run is passed on uncounted, so asking again after the end
    // does not change taken().
    if (n) {
      ++taken_;
      if (progress_) progress_(taken_, total_);
    }
    return n;
  }
  std::size_t taken() const { return taken_; }

 private:
  EmployeePicker& inner_;
  std::size_t total_;
  std::function<void(std::size_t, std::size_t)> progress_;
  std::size_t taken_ = 0;
};

class PrintoutRun {
 public:
  // Options and service record are kept as copies, while the two record files belong to the caller
  // and must stay open as long as print() reads through them.
  PrintoutRun(Session& s, RegisterPrintout printout, const PrintoutOptions& options,
              RecordFile& employee_records, RecordFile& register_records)
      : s_(s),
        printout_(printout),
        options_(options),
        catalogue_(session_catalogue(s)),
        employees_(list_employee_file(s.run.program, employee_records)),
        register_(register_records, register_item_count(s.run.program)),
        service_(s.services.at(s.run.current_service)) {}

  /// Prints to `out`; returns the employees the printout took.
  std::size_t print(ReportOutput& out) {
    // The values go in by position, so their order must follow RegisterPrintoutContext. The two
    // years are both plain numbers, and swapping them would still compile.
    const RegisterPrintoutContext ctx{out,
                                      service_,
                                      s_.printer_sequences,
                                      catalogue_,
                                      s_.run.pay_year - 1,
                                      s_.run.pay_year,
                                      options_.vertical_lines,
                                      s_.output.printer_model == static_cast<int>(PrinterModel::windows),
                                      s_.run.teaching(),
                                      s_.run.program};
    const RegisterSources sources{*employees_, register_};
    // One of the two pickers is built, depending on the options. Both are declared out here
    // because CountingPicker keeps a reference, so the one in use has to last until the printout
    // is done.
    std::optional<PickedEmployees> picker;
    std::optional<AllRecords> all;
    const StaffScreenContext selection{service_.title(), s_.run.staff_kind, &catalogue_, s_.run.pay_year % 100};
    const bool picked = picks_employees(printout_, options_);
    if (picked) {
      picker.emplace(s_, selection);
    } else {
      all.emplace(employees_->record_count());
    }
    std::optional<RunProgress> progress;
    // Progress is shown just for a run over the whole file, where nobody answers questions in
    // between.
    if (!picked) progress.emplace(s_.screen, s_.clock());
    // The callback is handed over in both cases and looks at progress itself: when the clerk picks
    // employees the optional is empty and the call does nothing.
    CountingPicker employees(picked ? picker->picker() : *all, employees_->record_count(),
                             [&progress](std::size_t done, std::size_t total) {
                               if (progress) (*progress)(done, total);
                             });
    // The slot question goes along as a function, so it is asked when the printout calls for it
    // and not for printouts that need no slot.
    PrintoutChoices choices{s_.output.wide_paper, picked, s_.installation.ministry_abbreviation,
                            [this] { return ask_slot(s_.screen, s_.run.pay_month); }};
    print_register_printout(printout_, ctx, sources, employees, choices);
    return employees.taken();
  }

 private:
  Session& s_;
  RegisterPrintout printout_;
  PrintoutOptions options_;
  PayItemsCatalogue catalogue_;
  std::unique_ptr<EmployeeFile> employees_;
  RecordRegisterFile register_;
  ServicesRecord service_;
};

// Builds a DOS path from the service code: SCH1 gives PRINTS\SCH1 with the printout's extension.
// The same printout of the same service therefore gets the same name each time.
std::string output_file_name(RegisterPrintout printout, std::string_view code) {
  return cp("PRINTS\\") + std::string(code) + "." + std::string(printout_extension(printout));
}

// The slot that pays and the half of its month. False on Esc.
bool ask_payment_slot(Screen& screen, RegisterPaymentChoice& choice) {
  std::vector<OptionChoice> slots;
  // Offers slots 1 to 15, which leaves out the overtime slots from 16 on.
  for (int slot = 1; slot <= 15; ++slot) slots.push_back({slot, cp(period_name(slot))});
  std::vector<OptionRow> rows;
  rows.push_back(choice_row(cp(" Μήνας : "_cp), std::move(slots)));
  rows.back().select(choice.slot);
  rows.push_back(choice_row(cp(" 15/νθήμερο : "_cp), {{0, cp("Πρώτο"_cp)}, {1, cp("Δεύτερο"_cp)}}));
  OptionDialog dialog({11, 9, 30, 3, 30, false}, std::move(rows), continue_row_text());
  // On Esc the caller's choice is left as it was.
  if (!dialog.run(screen)) return false;
  choice.slot = dialog.row(0).code();
  // Just the months, slots 1 to 12, are paid in halves. With slot 13 the answer "Δεύτερο" is
  // dropped and second_half is false.
  choice.second_half = choice.slot <= 12 && dialog.row(1).code() == 1;
  return true;
}

void agrotiki_file(Session& s, const Clock& clock) {
  // Starts at the payroll month itself, not the month before as ask_slot does. The clamp keeps the
  // offered slot among the dialog's rows: a month of 0 becomes 1.
  RegisterPaymentChoice choice{std::clamp(s.run.pay_month, 1, 12), false};
  if (!ask_payment_slot(s.screen, choice)) return;
  // Opened for reading, like the register below, since paying from the register changes neither
  // file.
  std::optional<RecordFile> employee_records = choose_and_open(s, BinaryFile::Access::read_only);
  if (!employee_records) return;
  RecordFile register_records =
      s.data().open_register_file(s.run.service_code, BinaryFile::Access::read_only);
  const Date today = clock.today();
  BankDialog dialog;
  dialog.debit_date = initial_debit_date(BankFormat::agrotiki, today, s.run.pay_month, s.run.pay_year);
  dialog.output = s.data().diskette_folder(cp("a:\\pay.dat"));
  if (!edit_bank_dialog(s.screen, BankFormat::agrotiki, dialog, today.year % 100)) return;
  // What the clerk typed follows the same rule; the listing names the file as written.
  const std::string payment_file = s.data().diskette_folder(dialog.output);
  std::unique_ptr<ReportOutput> out =
      open_destination(s.output.output_choice, report_destinations(s),
                       output_file_name(RegisterPrintout::agrotiki_file, s.run.service_code));
  if (!out) return;
  const ServicesRecord& service = s.services.at(s.run.current_service);
  const PayItemsCatalogue catalogue = session_catalogue(s);
  RegisterPrintoutContext ctx{*out, service, s.printer_sequences, catalogue,
                              s.run.pay_year - 1, s.run.pay_year};
  ctx.program = s.run.program;
  const std::unique_ptr<EmployeeFile> employees = list_employee_file(s.run.program, *employee_records);
  RecordRegisterFile register_file(register_records, register_item_count(s.run.program));
  const BankContext bank{{service.debit_account(), service.customer_code(), service.contract_number()},
                         bank_identifiers(s.installation),
                         today};
  // The payment lines are gathered in memory because it is known only after the listing has run
  // whether anybody is paid, and the file is created just in that case.
  std::ostringstream payment;
  const BankTotals totals = agrotiki_from_register(ctx, {*employees, register_file}, choice, dialog,
                                                   bank, payment_file, payment);
  const DosPathMapper& names = s.data().mapper();
  RunSummary summary =
      bank_summary(totals, false, names,  // Αγροτική keeps no charges
                   names.map_output(payment_file).path);
  if (summary.nobody()) {
    summary.files.clear();  // nobody is paid: no payment file is written
  } else {
    TextFile file = s.data().create_text_file(payment_file);
    file.write(payment.str());
    file.close();
  }
  // The cast gives null when the output goes to the screen or the printer. The steps for a listing
  // file are then skipped, while the payment file is written all the same.
  auto* listing = dynamic_cast<ReportFileOutput*>(out.get());
  if (listing) {
    RunSummary named;  // the listing (and its PDF) first
    listing->name_in(named, names);
    summary.files.insert(summary.files.begin(), named.files.begin(), named.files.end());
  }
  preview_report(s.screen, *out);
  // Comes after the file names are settled, so the listing is ended with the complete summary: its
  // own files first and no payment file when nobody was paid.
  if (listing) listing->end(summary);  // the listing of nobody never appears
  show_run_summary(s.screen, summary);
}

}  // namespace

// Shows the current options in a dialog and stores the answers in the same object. They are
// written only after the dialog was accepted, so Esc leaves the caller's options unchanged.
bool ask_printout_options(Screen& screen, PrintoutOptions& o) {
  std::vector<OptionRow> rows;
  rows.push_back(choice_row(cp(" Εξοδος           : "_cp),
                            {{kOutputScreen, cp(destination_name(kOutputScreen))},
                             {kOutputPrinter, cp(destination_name(kOutputPrinter))},
                             {kOutputFile, cp(destination_name(kOutputFile))}}));
  rows.back().select(o.output_choice);
  rows.push_back(choice_row(cp(" Κατάσταση        : "_cp), {{1, cp("Ολων"_cp)}, {0, cp("Ορισμένων"_cp)}}));
  rows.back().select(o.all_records ? 1 : 0);
  rows.push_back(choice_row(cp(" Κατακόρ.γραμμές  : "_cp),
                            {{1, cp(yes_no_text(true))}, {0, cp(yes_no_text(false))}}));
  rows.back().select(o.vertical_lines ? 1 : 0);
  OptionDialog dialog({11, 9, 30, 4, 18, false}, std::move(rows), continue_row_text());
  if (!dialog.run(screen)) return false;
  // Rows are read back by their position, so a row added or moved above must be followed here.
  // Codes 1 and 0 turn into true and false.
  o.output_choice = dialog.row(0).code();
  o.all_records = dialog.row(1).code() == 1;
  o.vertical_lines = dialog.row(2).code() == 1;
  return true;
}

void run_register_printout(Session& s, RegisterPrintout printout, const Clock& clock) {
  if (printout == RegisterPrintout::payroll_lists) {
    if (traits(s.run.program).items.payroll_lists) {
      payroll_lists_from_register(s);
    } else {
      const KeptScreen kept(s.screen);  // the box's help row goes with it
      show_not_available(s, MenuAction::payroll_lists);
    }
    return;
  }
  if (printout == RegisterPrintout::agrotiki_file) {
    agrotiki_file(s, clock);
    return;
  }
  if (printout == RegisterPrintout::payslips) {
    payslips_from_register(s);
    return;
  }
  PrintoutOptions options;
  options.output_choice = s.output.output_choice;
  if (!ask_printout_options(s.screen, options)) return;
  // The destination is remembered in the session before the service is asked for, so it is offered
  // next time even if the clerk gives up there. The other two options start from their defaults
  // for every printout.
  s.output.output_choice = options.output_choice;
  std::optional<RecordFile> employees = choose_and_open(s, BinaryFile::Access::read_only);
  if (!employees) return;
  RecordFile register_records =
      s.data().open_register_file(s.run.service_code, BinaryFile::Access::read_only);
  std::unique_ptr<ReportOutput> out = open_destination(
      options.output_choice, report_destinations(s), output_file_name(printout, s.run.service_code));
  if (!out) return;
  PrintoutRun run(s, printout, options, *employees, register_records);
  RunSummary summary;
  auto* file = dynamic_cast<ReportFileOutput*>(out.get());
  // Names the output file in the summary before the printout starts. For the screen or the printer
  // file is null, and the summary is not shown at all.
  if (file) file->name_in(summary, s.data().mapper());
  summary.employees = run.print(*out);
  if (!file) {
    preview_report(s.screen, *out);
    return;
  }
  file->end(summary);  // the printout of nobody never appears
  show_run_summary(s.screen, summary);
}

// Uses the real date. The other overload takes the clock from its caller, which lets today's date
// be fixed for the bank dialog; the temporary clock lives until that call returns.
void register_printouts(Session& s) { register_printouts(s, SystemClock()); }

void register_printouts(Session& s, const Clock& clock) {
  // The list depends on the program, and the labels are built from it in the same order, so a line
  // of the menu and an entry of this list belong together.
  const std::vector<RegisterPrintout> printouts = register_printouts_of(s.run.program);
  std::vector<std::string_view> labels;
  for (const RegisterPrintout p : printouts) labels.push_back(printout_label(p));
  // Kept outside the loop, so the menu comes back with the bar on the printout just run.
  int item = 1;
  for (;;) {
    // A printout may have chosen another service: the frame names the current one.
    show_menu_bar(s.screen, s.menus.menu_kind, s.settings, s.current_title(), s.menus.main_item);
    if (pick_list(s.screen, kMenuX, kMenuY, kMenuWidth, labels, kDoubleFrame, item) == 0) return;
    // The menu line counts from 1 and leads into this program's own list. It must not be cast to
    // RegisterPrintout directly, because a program without some printouts would have the later
    // ones on other lines.
    run_register_printout(s, printouts[static_cast<std::size_t>(item) - 1], clock);
  }
}

}  // namespace payroll
