/*
 * Turns the arguments of the statement command into the choices a statement is printed from. Flags
 * are read into a request, the program selects the employee or the subpay record type, and the
 * criterion and its value are checked against that type's list of criteria. Only then does the
 * shared batch code open the services and the printer and call back to write the statement.
 */
#include "commands/statement_command.h"

#include "commands/statement_batch.h"
#include "core/base/cp737.h"
#include "core/base/text.h"
#include "reports/statements/statement_criteria.h"

namespace payroll {

namespace fs = std::filesystem;

namespace {

struct StatementRequest {
  int criterion = 0;
  // Left unset when --value is absent, so a missing value can be told from an empty one.
  std::optional<std::string> value;  // as given (UTF-8)
  bool alphabetical = false;
  bool deleted = false;
  StatementScopeFlags scope;
};

using R = StatementRequest;

const std::vector<Flag<StatementRequest>>& statement_flags() {
  // The range 0 to 32 is that of the longer list; print() narrows it to the criteria of the record
  // type in use.
  static const std::vector<Flag<StatementRequest>> flags = with_scope_flags<StatementRequest>({
      {{"", Takes::word, "CRITERION", true},
       [](R& r, const std::string& v) { r.criterion = whole_number_argument("CRITERION", v, 0, 32); }},
      {{"--value", Takes::value, "T"}, [](R& r, const std::string& v) { r.value = v; }},
      {{"--alphabetical"}, [](R& r, const std::string&) { r.alphabetical = true; }},
      {{"--deleted"}, [](R& r, const std::string&) { r.deleted = true; }},
  });
  return flags;
}

// The value of --value as the menu's field would hold it: in capitals without trailing
// blanks, within the field's width; a grade or a deduction kind a whole number.
std::string typed_value(CriterionAsks asks, const std::string& value) {
  if (asks == CriterionAsks::nothing) throw BadArguments{"--value: the criterion takes no value"};
  // The width is measured after conversion, one byte per character: a name of 12 Greek letters
  // takes 24 bytes in UTF-8 but 12 here, within the 20 allowed.
  const std::string typed = upper_text(trim_right(utf8_to_cp737(value)));
  const std::size_t width = asks == CriterionAsks::name     ? 20
                            : asks == CriterionAsks::branch ? 6
                            : asks == CriterionAsks::pay_grade ? 3 : 2;
  if (typed.empty() || typed.size() > width)
    throw BadArguments{"--value: 1 to " + std::to_string(width) + " characters, not \"" + value + "\""};
  // Three characters hold exactly this range, from "-99" to "999".
  if (asks == CriterionAsks::pay_grade) whole_number_argument("--value", typed, -99, 999);
  if (asks == CriterionAsks::deduction_kind) whole_number_argument("--value", typed, 0, 99);
  return typed;
}

template <class Record>
void print(const StatementRequest& r, Program program, const fs::path& root) {
  const std::span<const Criterion> criteria = criteria_of<Record>();
  // Must come before the list is indexed: 20 passes the flag's range, yet subpay's list ends at
  // 19.
  if (r.criterion >= static_cast<int>(criteria.size()))
    throw BadArguments{"CRITERION: \"" + std::to_string(r.criterion) + "\" is not a number from 0 to " +
                       std::to_string(criteria.size() - 1)};
  StatementChoices c;
  c.criterion = r.criterion;
  const CriterionAsks asks = criteria[static_cast<std::size_t>(r.criterion)].asks;
  // This catches only the missing value; a value given to a criterion that asks for nothing is
  // refused inside typed_value.
  if (asks != CriterionAsks::nothing && !r.value) throw BadArguments{"--value is missing"};
  if (r.value) c.typed = typed_value(asks, *r.value);
  c.alphabetical = r.alphabetical;
  c.deleted = r.deleted;
  print_statement_run<Record>(r.scope, program, root,
                              [&](bool teaching, BasicStatementServices<Record>& services, ReportOutput& out) {
                                // The kind of staff is known only once the batch code calls back,
                                // so this last choice is filled in just before printing.
                                c.teaching = teaching;
                                print_statement(c, services, out, {});
                              });
}

}  // namespace

const CommandUsage& statement_command() {
  static const CommandUsage usage{"--statement", Programs::both,
                                "the statement of the employees of a criterion, on the printer",
                                {rows_of(statement_flags())}};
  return usage;
}

int run_statement_command(const std::vector<std::string>& arguments, Program program,
                          const fs::path& root, std::ostream&, std::ostream& err) {
  return run_framed(statement_command(), program, err, [&] {
    const StatementRequest r = read_request(statement_flags(), arguments, program);
    if (program == Program::permpay) print<EmployeeRecord>(r, program, root);
    else print<SubpayRecord>(r, program, root);
    return 0;
  });
}

}  // namespace payroll
