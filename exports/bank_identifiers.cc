/*
 * Gathers the bank codes and accounts of the installation settings into one BankIdentifiers.
 */
#include "exports/bank_identifiers.h"

namespace payroll {

BankIdentifiers bank_identifiers(const InstallationSettings& s) {
  // Filled by position, so the order must follow BankIdentifiers' fields.
  return {s.eurobank_detail_code,     s.eurobank_header_code, s.piraeus_ordering_account,
          s.piraeus_charges_account,  s.piraeus_code,         s.alpha_sender_code,
          s.alpha_debit_account,      s.agrotiki_code};
}

}  // namespace payroll
