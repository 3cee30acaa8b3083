// What the statements of the other-printouts menu share on the screen: the services of the
// scope ("Ανα ΔΟΥ", one service, "Ολα") over the working folder's data files, and the run of
// a statement on the screen (pages in the work area, a key between them and after the last)
// or on the printer. Esc while asking runs nothing; file errors end the program
// (IoError).
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "reports/statements/statement_list.h"
#include "reports/statements/statement_services.h"
#include "shell/session.h"

namespace payroll {

/// The scope of a run over services, kept in MenuState::check_scope while the program runs.
enum StatementScope : int { kScopeTreasury = 1, kScopeOneService = 2, kScopeAll = 3 };

/// " Ελεγχος     : "'s texts: "Ανα ΔΟΥ", "Ανα υπηρεσία", "Ολα".
std::string_view scope_name(int scope);

/// The services of the session's scope in list order: for "Ανα ΔΟΥ" the treasury prefix is
/// asked ("Δημόσιο Ταμείο  ", up to 10 characters, in capitals), for one service the service
/// is chosen. Nothing on Esc. A service without its employee payroll file is skipped.
/// `Record` is the program's employee record.
template <class Record>
std::unique_ptr<BasicStatementServices<Record>> services_in_scope(Session& s);

/// Runs a statement into the printer (nothing when there is none or its wait was abandoned)
/// or the screen, where `body` gets the page wait in its hooks; the screen waits for a key
/// after the last page. `reading` is shown on the message line as each service is read.
void run_statement(Session& s, bool printer, bool show_reading,
                   const std::function<void(ReportOutput&, const StatementHooks&)>& body);

}  // namespace payroll
