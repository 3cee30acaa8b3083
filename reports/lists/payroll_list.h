// The list engine of the payroll lists. A list object owns one run: it orders or takes the
// picked employees, recomputes each one, prints three lines a head, breaks pages, keeps the
// column totals and ends with the totals and the closing documents. Its operations are
// overridable in a fixed order; a list kind whose pages differ overrides them in a concrete
// type of its own (list_kinds.h), chosen by its row of the list-kind table.
//
// Only employees whose gross (permpay's item 14, subpay's 15) is above zero are printed, counted in the totals,
// posted (unless the kind posts every employee it computes) and handed to the electronic
// files. A negative amount ends the run with ProgramEnd{5} once that employee's lines are
// written; the balance checks of the credit note end it with ProgramEnd{1..3}; file errors
// propagate as IoError. The caller opens the outputs (printer, screen or file; bank list
// and XML files behind the hooks) and closes them.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/employee_record.h"
#include "core/records/results.h"
#include "reports/lists/list_hooks.h"
#include "reports/lists/list_layout.h"
#include "reports/lists/list_sources.h"
#include "reports/register/register_posting.h"

namespace payroll {

enum class ListMode { analysis, list };
/// How a run posts into the register ("Καταχ. σε Μητρώο"): replacing its slot, adding into
/// it, or into the first free difference slot.
enum class KindPosting { replace, add, difference };
/// "Ορισμένων" (picked one by one) or "Ολων" (the whole employee file).
enum class ListScope { picked, all };

struct ListOptions {
  ListMode mode = ListMode::list;
  ListScope scope = ListScope::all;
  /// "Τρίμηνες Αποδοχές": the XML income type "02".
  bool quarterly = false;
  /// Employees per page of the payment documents (the settings file).
  int employees_per_page = 14;
  KindPosting posting = KindPosting::replace;
  /// The register slot the replace and add postings write (the month, 13..15 for the
  /// bonuses, 18 special fees, 19 overtime); the difference posting chooses its own.
  int register_slot = 0;
  /// The payroll month: the difference posting books to the month before it.
  int pay_month = 1;
};

/// What the run reads and feeds. `posting` is null unless "Καταχ. σε Μητρώο" is on;
/// `picker` serves "Ορισμένων" only (none: nobody is picked); `progress`, when set, hears after every
/// employee of a run over all how many of the counted ones are done; `paid`, when set, hears
/// the record number of every employee paid, once his employee step is through.
struct ListSources {
  EmployeeFile& employees;
  ResultsSource& results;
  ListHooks& hooks;
  RegisterPosting* posting = nullptr;
  EmployeePicker* picker = nullptr;
  std::function<void(std::size_t done, std::size_t total)> progress;
  std::function<void(std::size_t record_no)> paid;
};

class PayrollList {
 public:
  PayrollList(const ListContext& ctx, const ListOptions& options, ListSources sources);
  virtual ~PayrollList() = default;

  // The operations, in their fixed order.
  virtual void page_header();                                // 0
  virtual void list_heading();                               // 1
  virtual void compute_employee(const EmployeeRecord& r);    // 2
  virtual void print_employee();                             // 3
  virtual int page_capacity(int counted);                    // 4
  virtual void add_to_totals();                              // 5
  virtual void page_footer();                                // 6
  virtual void employee_step();                              // 7
  virtual void end_of_list();                                // 8
  virtual void attestation_block();                          // 9
  virtual void totals_line(std::string_view label);          // 10
  virtual void credit_note_page();                           // 11
  virtual void signature_block();                            // 12
  virtual void post_to_register();                           // 13
  virtual void run_all();                                    // 14
  virtual void run_analyses_all();                           // 15
  /// 16: the run of the chosen mode and scope.
  virtual void run();

  /// "Ολων": the record numbers in the order they are listed; by default every record not
  /// deleted, by list_order.
  virtual std::vector<std::size_t> employees_of_run();
  /// Whether an employee without gross is posted too (only those printed, by default).
  virtual bool posts_every_employee() const { return false; }

  /// The register slot the kind posts into (ListOptions::register_slot).
  int register_slot() const { return options_.register_slot; }

  const ResultsVector& totals() const { return totals_; }
  /// The employees printed so far over the whole list.
  int printed() const { return printed_; }
  int page() const { return page_; }
  int capacity() const { return capacity_; }
  /// The monthly results vector: the current employee's amounts, after the end of the list
  /// the column totals with the merged fund items.
  const ResultsVector& results() const { return pay_.items; }

 protected:
  const ListContext& ctx() const { return ctx_; }
  const ListOptions& options() const { return options_; }
  const EmployeeRecord& record() const { return record_; }
  /// The current employee's record number (0-based position in the employee file).
  std::size_t record_no() const { return record_no_; }
  bool list_mode() const { return options_.mode == ListMode::list; }
  /// A kind that analyses without the engine's analysis run counts each employee it took.
  void count_analysed() { ++printed_; }

 private:
  void run_picked();
  void run_analyses_picked();
  /// Reads and computes record n; then prints it when its gross is above zero.
  void list_employee(std::size_t n, bool picked);
  void analyse_employee(std::size_t n);
  void end_analyses();

  ListContext ctx_;
  ListOptions options_;
  ListSources sources_;

  /// One total per item of the run's catalogue.
  ResultsVector totals_;
  int page_ = 0;
  int counted_ = 0;
  int printed_ = 0;
  int on_page_ = 0;
  int capacity_ = 0;
  std::size_t record_no_ = 0;
  bool picked_ = false;
  EmployeeRecord record_;
  PspPerson person_;  ///< the printed employee's, for the payment authority's file
  ComputedPay pay_;
  /// The column heading's bytes, the same on every page: built at the first page.
  std::optional<std::string> heading_;
};

}  // namespace payroll
