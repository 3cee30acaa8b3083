// What the statements run from the command line share with each other: the services of
// their scope in the working folder of the staff kind, and the printer the menu sends them
// to.
//
//   [--service CODE] [--treasury PREFIX] [--admin] [WORD ...]
//
// The scope is the one service of --service, or the services whose "Δημ. Ταμείο" begins
// with --treasury (in capitals, as the menu's "Ανα ΔΟΥ" takes it), otherwise every service
// of the list, in its order. The statement goes to the printer port of the option words
// (LPT1 unless a word chooses another; an unset port appends to its spool file) after its
// printer model's initialisation: the bytes the menu sends to the printer.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commands/flag_table.h"
#include "core/base/program.h"
#include "core/base/report_output.h"
#include "reports/statements/statement_list.h"

namespace payroll {

struct StatementScopeFlags {
  std::optional<std::string> service;   ///< as given (UTF-8)
  std::optional<std::string> treasury;  ///< code page 737, in capitals
  bool admin = false;
  std::vector<std::string> words;  ///< the option words
};

/// "--treasury"'s prefix as the scope compares it.
std::string treasury_prefix(const std::string& text);

/// The command's own rows, then those of the scope, for a request with a `scope` member.
template <class Request>
std::vector<Flag<Request>> with_scope_flags(std::vector<Flag<Request>> rows) {
  using R = Request;
  rows.insert(rows.end(), {
      {{"--service", Takes::value, "CODE"}, [](R& r, const std::string& v) { r.scope.service = v; }},
      {{"--treasury", Takes::value, "PREFIX"},
       [](R& r, const std::string& v) { r.scope.treasury = treasury_prefix(v); }},
      {{"--admin"}, [](R& r, const std::string&) { r.scope.admin = true; }},
      {{"", Takes::words, "WORD ..."}, [](R& r, const std::string& v) { r.scope.words.push_back(v); }},
  });
  return rows;
}

/// Opens the installation under `root` and prints what `body` writes over the services of
/// the scope onto the printer. BadArguments: both --service and --treasury, or a service the
/// list does not have; a file or the printer that fails throws its IoError. `teaching` is
/// told to the body: false for the administrative staff.
template <class Record>
void print_statement_run(
    const StatementScopeFlags& scope, Program program, const std::filesystem::path& root,
    const std::function<void(bool teaching, BasicStatementServices<Record>&, ReportOutput&)>& body);

}  // namespace payroll
