// The bank menu of a bank list file: " EuroBank  ", " Πειραιώς ", " Alpha Bank",
// " Αγροτική " and the SEPA credit transfer " SEPA      " (screens/sepa_menu.h) in a
// framed pop-up. The chosen bank's dialog is shown with its initial values; when it is
// accepted the payment file is written and the run summary (screens/run_summary_screen.h):
// " Ατομα : ", " Συνολικό Ποσό : ", (but for Αγροτική and SEPA) " Κρατήσεις : " and the
// payment file by its folder's name, is shown until a key is pressed; a list of nobody says
// so before any dialog and writes no payment file. Esc in the menu or in the dialog returns
// with no file created. A list that the converters refuse (a line
// whose amount is not a number, a list without its closing line: checked before the dialog)
// or an amount too wide for the bank's field (checked after it) is told on the message line
// until a key is pressed, and no file is created. Failing file operations throw
// IoError{dos_code} (a missing list file, a missing "euro\" folder, a full diskette); a
// payment file is never left half-written.
//
// Output files: EuroBank "a:F" + payroll number in 7 digits + ".606" and Alpha Bank
// "a:\bank", by the diskette-folder rule; Πειραιώς the dialog's file name + ".pir" beside the
// bank list file; Αγροτική the dialog's "Θέση Αρχείου", offered as "a:\pay.dat" after the
// diskette-folder rule. An existing file of the name is replaced.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/base/date.h"
#include "exports/bank_payment.h"
#include "exports/bank_refusal.h"
#include "exports/sepa_files.h"
#include "platform/clock.h"
#include "platform/dos_path.h"
#include "ui/screen.h"

namespace payroll {

struct BankMenuContext {
  std::string list_file;  ///< DOS name of the bank list file, e.g. "SCH1.el3" in PRINTS
  ServiceBankData service;
  BankIdentifiers identifiers;
  Date today;
  int pay_month = 1;  ///< the payroll month (1..12) and year of the debit date rules
  int pay_year = 0;
  const DosPathMapper* paths = nullptr;  ///< never null
  /// The debit date of EuroBank, Πειραιώς and Alpha Bank, kept between conversions while the
  /// program runs: the bank file screen sets it to initial_debit_date() on entry and an
  /// accepted dialog keeps the date entered. Null: every dialog starts from the rule.
  /// Αγροτική always starts from its own rule and keeps nothing here.
  Date* debit_date = nullptr;
  /// The SEPA transfer's staff, iban.csv and office's account for the list's service.
  std::function<SepaSources()> sepa_sources;
  const Clock* clock = nullptr;  ///< the SEPA file's time of creation; never null
};

void bank_menu(Screen& screen, const BankMenuContext& context);

/// The refusal's text on the message line (row 24), cut to 78 columns, with a bell, until a
/// key is pressed (Esc too); the line is cleared after.
void show_bank_refusal(Screen& screen, const BankFileRefused& refusal);

/// The bank's dialog at its initial values for the context's list: the debit date kept
/// between conversions when the bank keeps it, an output offered after the diskette-folder
/// rule when the bank offers one.
BankDialog starting_dialog(BankFormat bank, const BankList& list, const BankMenuContext& context);

/// The bank's dialog over `dialog`; false on Esc. An accepted debit date is kept for the
/// next conversion when the bank keeps it.
bool edit_starting_dialog(Screen& screen, BankFormat bank, BankDialog& dialog,
                          const BankMenuContext& context);

}  // namespace payroll
