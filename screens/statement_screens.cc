/*
 * Leads the clerk through the choices of a statement and then runs it. The answers gather in one
 * StatementChoices, except the scope, which goes into the session because services_in_scope reads
 * it there; the options dialog must therefore come before the services are fetched. Leaving a
 * question with Esc stops the chain before an output is opened. The same path serves both
 * programs, with the record type selecting the criteria and the services.
 */
#include "screens/statement_screens.h"

#include <optional>
#include <string>

#include "core/base/cp737.h"
#include "core/base/text.h"
#include "platform/keys.h"
#include "reports/statements/statement_criteria.h"
#include "reports/statements/statement_list.h"
#include "screens/statement_scope.h"
#include "ui/colours.h"
#include "ui/option_dialog.h"
#include "ui/text_list.h"
#include "ui/widgets.h"

namespace payroll {

namespace {

std::string cp(std::string_view t) { return std::string(t); }

// Codes 1 and 0 stand for yes and no, which the dialog's reader turns back into a bool by
// comparing with 1.
OptionRow yes_no_row(std::string_view label, bool value) {
  OptionRow row = choice_row(cp(label), {{1, cp(yes_no_text(true))}, {0, cp(yes_no_text(false))}});
  row.select(value ? 1 : 0);
  return row;
}

// The statements dialog; false on Esc. The choices go back into the session.
bool ask_statement_options(Session& s, StatementChoices& c) {
  std::vector<OptionRow> rows;
  rows.push_back(choice_row(cp(" Eξoδοs      : "_cp),
                              {{0, cp("Οθόνη"_cp)}, {1, cp("Εκτυπωτής"_cp)}}));
  // A stored value other than 1 falls back to the screen.
  rows.back().select(s.output.output_choice == 1 ? 1 : 0);
  rows.push_back(yes_no_row(" Αλφαβητικά  : "_cp, s.menus.alphabetical));
  std::vector<OptionChoice> scopes;
  for (int scope : {kScopeTreasury, kScopeOneService, kScopeAll})
    scopes.push_back({scope, cp(scope_name(scope))});
  rows.push_back(choice_row(cp(" Ελεγχος     : "_cp), scopes));
  rows.back().select(s.menus.check_scope);
  rows.push_back(yes_no_row(" Διαγραμμένοι: "_cp, false));
  OptionDialog dialog({11, 9, 30, 5, 30, false}, std::move(rows), continue_row_text());
  if (!dialog.run(s.screen)) return false;
  // Rows are read back by position, so these indexes must follow the order of the push_back calls
  // above. Nothing is stored before this point, so Esc leaves the session's earlier choices as
  // they were.
  c.printer = dialog.row(0).code() == 1;
  c.alphabetical = dialog.row(1).code() == 1;
  s.menus.check_scope = dialog.row(2).code();
  c.deleted = dialog.row(3).code() == 1;
  s.output.output_choice = c.printer ? 1 : 0;
  s.menus.alphabetical = c.alphabetical;
  return true;
}

// The criterion list; the criterion chosen or nothing on Esc.
std::optional<int> choose_criterion(Screen& screen, std::span<const Criterion> criteria,
                                    int current) {
  const WindowState saved = screen.save_state();
  screen.message_box(45, 6, 67, 22, 1);
  TextList list;
  for (const Criterion& c : criteria) list.add_line(c.menu_text);
  list.set_current(current + 1);
  const bool escaped = list.browse(screen, {keys::kEnter}) == keys::kEsc;
  screen.restore_state(saved);
  if (escaped) return std::nullopt;
  return list.current() - 1;
}

// The value a criterion needs, asked on the message line; empty when none was typed,
// nothing on Esc.
std::optional<std::string> ask_value(Screen& screen, CriterionAsks asks) {
  screen.message_row(1);
  Field field;
  switch (asks) {
    case CriterionAsks::name:
      screen.write("Επώνυμο - Ονομα; "_cp);
      field = make_field(FieldKind::greek_text_digits, 20);
      break;
    case CriterionAsks::branch:
      screen.write("Κλάδος : "_cp);
      field = make_field(FieldKind::greek_text_digits, 6);
      break;
    case CriterionAsks::pay_grade:
      screen.write("Μισθ. Κλιμάκιο : "_cp);
      field = make_field(FieldKind::integer, 3);
      break;
    case CriterionAsks::deduction_kind:
      screen.write("Είδος Κρατήσεων : "_cp);
      field = make_field(FieldKind::whole_number, 2);
      break;
    case CriterionAsks::nothing: return "";
  }
  const bool taken = edit_field(screen, field);
  screen.message_row(1);
  if (!taken) return std::nullopt;
  // Trailing blanks go before the emptiness test in ask_criterion, so a value of blanks counts as
  // empty; capitals let a typed "πε70" match "ΠΕ70".
  return upper_text(trim_right(field.text));
}

// The criterion and its value; false on Esc. A criterion that needs a value is chosen
// again while the value is left empty.
bool ask_criterion(Session& s, std::span<const Criterion> criteria, StatementChoices& c) {
  for (;;) {
    const std::optional<int> criterion = choose_criterion(s.screen, criteria, c.criterion);
    if (!criterion) return false;
    // Kept in the choices before the value is asked, so a repeated round opens the list on the
    // same line.
    c.criterion = *criterion;
    const CriterionAsks asks = criteria[static_cast<std::size_t>(c.criterion)].asks;
    if (asks == CriterionAsks::nothing) return true;
    const std::optional<std::string> typed = ask_value(s.screen, asks);
    if (!typed) return false;
    c.typed = *typed;
    if (!c.typed.empty()) return true;
  }
}

template <class Record>
void statements_of(Session& s) {
  StatementChoices c;
  c.teaching = s.run.teaching();
  if (!ask_statement_options(s, c) || !ask_criterion(s, criteria_of<Record>(), c)) return;
  std::unique_ptr<BasicStatementServices<Record>> services = services_in_scope<Record>(s);
  if (!services) return;
  const bool show_reading = c.alphabetical && s.menus.check_scope != kScopeOneService;
  // The references captured here stay valid because run_statement calls the lambda before it
  // returns.
  run_statement(s, c.printer, show_reading, [&](ReportOutput& out, const StatementHooks& hooks) {
    print_statement(c, *services, out, hooks);
  });
}

}  // namespace

void deduction_statements(Session& s) {
  if (s.run.program == Program::subpay) return statements_of<SubpayRecord>(s);
  statements_of<EmployeeRecord>(s);
}

}  // namespace payroll
