/*
 * Runs the bank converter with surroundings taken from the installation: settings are loaded
 * first, then today's date gives the payroll month, and both go into the environment handed to the
 * converter.
 */
#include "reports/bank_batch.h"

#include "core/base/cp737.h"
#include "exports/bank_command.h"
#include "platform/clock.h"
#include "shell/pay_month.h"

namespace payroll {

BankIdentifiers bank_identifiers(const InstallationSettings& s) {
  // The values are matched by position, so their order must follow BankIdentifiers.
  return {s.eurobank_detail_code,     s.eurobank_header_code, s.piraeus_ordering_account,
          s.piraeus_charges_account,  s.piraeus_code,         s.alpha_sender_code,
          s.alpha_debit_account,      s.agrotiki_code};
}

int run_bank_batch(const std::vector<std::string>& arguments, const std::filesystem::path& root,
                   std::ostream& out, std::ostream& err) {
  InstallationSettings settings;
  try {
    settings = load_installation_settings(root);
  } catch (const SettingsError& e) {
    err << "--bank: " << e.what() << '\n';
    // Unreadable settings stop the run before the converter is called.
    return 2;
  }
  const Date today = SystemClock().today();
  const PayMonth month = starting_pay_month(today, Program::permpay, false);
  BankCommandEnvironment environment{today, month.month, month.year, {}, bank_identifiers(settings)};
  return run_bank_command(arguments, out, err, environment);
}

}  // namespace payroll
