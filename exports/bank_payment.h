// What the four bank converters share: the banks, the office's registration data with the
// banks (installation settings, defaulting to the values the office has always used), the
// current service's bank data, the dialog's values, and the per-transfer charge rule with the
// counts and totals shown after a conversion. Pure: no files, no screen.
#pragma once

#include <string>

#include "core/base/date.h"
#include "exports/bank_list_reader.h"

namespace payroll {

/// In the order of the bank menu (bank_formats.h): the four banks' converters, then the
/// SEPA credit transfer.
enum class BankFormat { eurobank, piraeus, alpha, agrotiki, sepa };

/// The payroll office's registration data with the banks.
struct BankIdentifiers {
  std::string eurobank_detail_code = "00260";      ///< field 5 of every EuroBank detail record
  std::string eurobank_header_code = "077";        ///< field 11 of the EuroBank header
  std::string piraeus_ordering_account = "2243599897002";
  std::string piraeus_charges_account = "5243008628813";
  std::string piraeus_code = "1365";               ///< field 6 of the Πειραιώς header
  std::string alpha_sender_code = "4770114";       ///< field 3 of the Alpha Bank file header
  std::string alpha_debit_account = "831002002007879";
  std::string agrotiki_code = "43";                ///< Αγροτική header and trailer
};

/// The current service's entry in the services list, as stored (trailing blanks included).
struct ServiceBankData {
  std::string debit_account;    ///< "Αρ. Λογ. Χρέωσης", 20 characters
  std::string customer_code;    ///< "Κωδικός Πελάτη", 7 characters
  std::string contract_number;  ///< "Αριθμός Σύμβασης", 4 characters
};

/// The values of a converter's dialog; each bank uses its own few (see bank_formats.h).
struct BankDialog {
  int payroll_number = 0;  ///< EuroBank "Α/Α Μισθοδοσίας"
  Date debit_date;         ///< "Ημερομηνία Χρέωσης"
  std::string reason;      ///< "Αιτιολόγηση" (EuroBank, Alpha Bank), "Περιγραφή" (Πειραιώς)
  double charge = 0;       ///< "Ποσό κράτησης", per transfer
  std::string file_name;   ///< Πειραιώς "Ονομα Αρχείου", without ".pir"
  int disk_number = 0;     ///< "Α/Α Δισκέτας" (Πειραιώς, Alpha Bank)
  std::string output;      ///< Αγροτική "Θέση Αρχείου"
};

/// What a converter reads besides the list and the dialog.
struct BankContext {
  ServiceBankData service;
  BankIdentifiers identifiers;
  Date today;
};

/// One transfer after the charge: the charge is taken only when it is below the amount.
struct Transfer {
  double sent = 0;
  double charge = 0;
};
Transfer apply_charge(double amount, double charge);

/// Shown after a conversion: " Ατομα : ", " Συνολικό Ποσό : " and " Κρατήσεις : ".
struct BankTotals {
  int employees = 0;
  double sent = 0;     ///< Σ amounts sent, in cents
  double charges = 0;  ///< Σ charges, in cents
};

/// Counts and sums the list's transfers under the per-transfer charge.
BankTotals bank_totals(const BankList& list, double charge);

}  // namespace payroll
