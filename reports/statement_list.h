// The statement of the employees that a criterion takes, over one or more services: lines
// printed as they are read or, alphabetically, sorted by surname and first name (a name
// equal to one already there goes before it, so equal names come out in the reverse of
// their reading order). Printer: a page heading every 55 lines and the total of the amounts
// under the "ΕΥΡΩ" column; screen: a column heading every 20 lines, each new page after a
// wait for a key (Esc stops the statement, what was shown stays shown). File errors are the
// sources' IoError.
//
// Choices made where the rules leave room:
// * The total is printed with two decimals in 10 characters: a total of money in
//   floating-point notation would show only four significant digits.
// * A printed statement ends with a page end whenever something was printed, with or
//   without a total, so the last page leaves the printer.
// * The staff noun of the heading is " εκπαιδευτικών" for teaching staff, " υπαλλήλων" for
//   administrative staff.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/report_output.h"
#include "reports/statement_sources.h"

namespace payroll {

/// The services a statement runs over, in list order, with their records of one program.
template <class Record>
class BasicStatementServices {
 public:
  virtual ~BasicStatementServices() = default;
  virtual std::size_t count() = 0;
  virtual std::string title(std::size_t i) = 0;
  /// The service's employee payroll file; nothing when the service has none (it is skipped).
  virtual std::unique_ptr<EmployeeSource<Record>> open(std::size_t i) = 0;
};
using StatementServices = BasicStatementServices<EmployeeRecord>;
using SubpayStatementServices = BasicStatementServices<SubpayRecord>;

struct StatementChoices {
  int criterion = 0;
  std::string typed;         // the name, branch, grade or kind typed for criteria 0..3
  bool printer = true;       // otherwise the screen
  bool alphabetical = false;
  bool deleted = false;      // deleted employees are taken too
  bool teaching = true;
};

/// What the statement tells its screen while it runs.
struct StatementHooks {
  /// Before each service is read when the lines are sorted (the clerk waits meanwhile).
  std::function<void(std::string_view service_title)> reading_service;
  /// Screen only: before every page after the first; false when the clerk pressed Esc.
  std::function<bool()> next_screen_page;
};

/// Writes pages of lines under a heading: numbered lines, a heading before every page and,
/// on the printer, the total. Shared by the criterion statements and the loan-expiry list.
class StatementPages {
 public:
  StatementPages(ReportOutput& out, bool printer, std::string title, std::string heading,
                 bool teaching, std::function<bool()> next_screen_page);
  /// Writes the line made for its running number (1, 2, ...) after the page heading it
  /// needs; false once the clerk stopped the screen pages with Esc (nothing more is written).
  bool add(const std::function<std::string(int number)>& line);
  /// The total under the amounts when the heading is "ΕΥΡΩ", and the last page end.
  void finish(double total);
  int lines() const { return count_; }

 private:
  void page_heading();

  ReportOutput& out_;
  bool printer_;
  std::string title_;
  std::string heading_;
  bool teaching_;
  std::function<bool()> next_screen_page_;
  int count_ = 0;
  bool stopped_ = false;
};

/// The value columns of a line: value 1 right-aligned in 9 and value 2 in 13, each text cut
/// to its column (a loan code of 10 characters keeps 9) so that the line keeps to the page;
/// value 3, an amount, in 7 and never cut; together right-aligned in 29.
std::string statement_values(std::string_view v1, std::string_view v2, std::string_view v3);

/// The whole statement of `c` over the services, with the criteria of the records' program.
template <class Record>
void print_statement(const StatementChoices& c, BasicStatementServices<Record>& services,
                     ReportOutput& out, const StatementHooks& hooks);

}  // namespace payroll
