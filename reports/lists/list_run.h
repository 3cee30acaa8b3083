// One run of the payroll lists over a service's files, as the menu and the batch command
// ask for it: the catalogue, the headings, the paper, the pay computation, the register
// posting and the electronic files built from the request, then the list printed to an
// output. Failures are the list engine's (IoError, ProgramEnd{1..3, 5, 7}).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/calc/calc_context.h"
#include "core/calc/prompts.h"
#include "reports/lists/back_pay.h"
#include "reports/lists/substitute_back_pay.h"
#include "reports/lists/kind_computations.h"
#include "reports/lists/list_files.h"
#include "reports/lists/list_kind_table.h"
#include "reports/lists/list_kinds.h"
#include "reports/lists/list_request.h"
#include "reports/lists/list_run_files.h"
#include "reports/lists/overtime_list.h"
#include "reports/lists/register_slot_results.h"
#include "reports/register/staged_register.h"
#include "store/data_files.h"
#include "store/installation_settings.h"
#include "store/run_commit.h"
#include "store/run_parameters.h"
#include "store/run_summary.h"

namespace payroll {

/// The calculation's context: the month (the payroll month for a bonus) under the staff
/// kind and option words of `g`, with the run options; a bonus gets its own reference date.
CalcContext list_calc_context(const ListRequest& request, const RunParameters& g);

/// "PRINTS\" + code + "." + the kind's extension (".mis", ".dor", ".apr", ".eid", ".die").
std::string list_output_name(const ListRequest& request, std::string_view service_code,
                             Program program);

/// The employee payroll file as `program`'s lists read it: permpay's records, or the
/// substitutes' identities beside their own records.
std::unique_ptr<EmployeeFile> list_employee_file(Program program, RecordFile& records);

/// Where a run reads its settings and files. `wide` is the paper (FARDY or --wide), `model`
/// the printer model whose control sequences the list prints.
struct ListEnvironment {
  DataFiles& data;
  const InstallationSettings& installation;
  const RunParameters& g;
  bool wide = false;
  PrinterModel model = PrinterModel::epson;
  int employees_per_page = 14;
  Date today{};  // names the differences lists' XML file
};


/// How the run asks: the calculation's days, the register's already-written question
/// (Ν = true), for "Ορισμένων" the employees picked and for overtime the hours (none: 0).
struct ListQuestions {
  Prompts& prompts;
  std::function<bool()> confirm_overwrite;
  EmployeePicker* picker = nullptr;
  OvertimeHours* hours = nullptr;
  /// The back-pay screen of the program's record; back pay runs only with one.
  BackPayDialog* back_pay = nullptr;
  SubstituteBackPayDialog* substitute_back_pay = nullptr;
};

/// The message of a yearly increase in which nobody has an amount (cp737).
std::string_view no_yearly_increase_text();

class ListRun {
 public:
  /// Takes the service's lock (ServiceInUse while another program writes the service) and
  /// opens the register file (when posting in list mode). A kind the program's lists have
  /// not, and back pay without a dialog, throw std::invalid_argument before anything is
  /// opened; back pay always runs over picked employees. `env` and `questions`
  /// are kept until the run is printed.
  ListRun(const ListRequest& request, const ListEnvironment& env, const ServicesRecord& service,
          RecordFile& employee_records, const ListQuestions& questions);
  /// Files written by print() and never committed are removed.
  ~ListRun();
  ListRun(const ListRun&) = delete;
  ListRun& operator=(const ListRun&) = delete;

  const ListPaper& paper() const { return paper_; }
  PrinterModel model() const { return model_; }

  /// The yearly increase in list mode is computed whole before its output is opened (its
  /// employees picked, its questions asked): false when nobody in it has an amount, and
  /// then nothing is to be written, print() included. Every other run: true at once.
  bool prepare();

  /// Opens the electronic files, prints the list to `out`, then writes out and closes the
  /// Opens the electronic files, prints the list to `out`, then writes out and closes the
  /// files under their temporary names (a run that listed nobody abandons them: none
  /// appears). Nothing reaches the register, the employee file or the files' names yet: the
  /// postings and, for back pay in list mode, each paid employee's entitled copy of his
  /// record wait for commit(). A yearly increase not prepared before is prepared first, and
  /// one in which nobody has an amount opens no file. Returns the employees printed
  /// (analysed, in analysis mode).
  std::size_t print(ReportOutput& out,
                    std::function<void(std::size_t, std::size_t)> progress = {});

  /// After print: the employees printed (analysed), their net total in list mode and the
  /// electronic files written, added to the summary of the run (whose caller names the
  /// list's own output first).
  void summarise(RunSummary& summary, const DosPathMapper& names) const;

  /// After print() and once the list's own output is through (`list_files`: the list's file
  /// and its PDF closed unplaced; none for a printer, the screen or a list of nobody): posts
  /// the run and puts its files in place, all or nothing (DataFiles::commit_run).
  void commit(std::vector<WrittenFile> list_files);

 private:
  /// The source of the employees' results: computed now by the kind's computation, the
  /// prepared yearly increase, or read from the register slot of the kind's run.
  ResultsSource& make_results(ListRunFiles& files, const ListContext& ctx);
  /// subpay's substitutes, which its computations read (null in permpay).
  SubstituteEmployees* substitutes();
  SubpayRules rules() const;

  ListRequest request_;
  ListEnvironment env_;
  ServicesRecord service_;
  // Held for the whole run: it writes the service's outputs, and may post.
  ServiceLock lock_;
  ListQuestions questions_;
  PrinterModel model_;
  ListPaper paper_;
  PayItemsCatalogue catalogue_;
  ListHeader header_;
  int employees_per_page_;
  FixedOvertimeHours no_hours_{0};
  std::unique_ptr<PayComputation> computation_;
  RecordFile& employee_records_;
  std::unique_ptr<EmployeeFile> employees_;
  std::optional<PreparedYearlyIncrease> prepared_;
  // Printed again from the register: the slot's results, their employer shares computed
  // under fixed answers with the slot's overtime hours.
  FixedPrompts fixed_answers_{std::nullopt, std::nullopt, std::nullopt};
  SlotOvertimeHours slot_hours_;
  std::optional<RegisterSlotResults> slot_results_;
  // The register is opened before the electronic files, so that a missing one leaves none;
  // it is read only when the list is printed again from it.
  std::optional<RecordFile> register_records_;
  std::optional<RecordRegisterFile> register_file_;
  std::optional<StagedRegisterFile> staged_register_;
  std::optional<RegisterPosting> posting_;
  std::optional<ListRunFiles> run_files_;
  // What print() leaves for commit(): back pay's records, the electronic files.
  std::vector<JournalEntry> employee_writes_;
  std::vector<WrittenFile> written_;
  EmployeePicker* picker_;
  std::size_t printed_ = 0;
  double net_total_ = 0;
};

}  // namespace payroll
