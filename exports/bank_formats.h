// The bank formats, one row each in the order of the bank menu: the menu's text, the batch
// command's name, the dialog's fields, their initial values, the debit date rule, the name
// and place of the payment file and its writer. The bank menu, the dialog, the batch
// command and the payment files read them here, so a bank is added by adding its row.
// The SEPA credit transfer is the last row; its file is written by sepa_files.h, because
// it reads the staff and their IBANs besides the list.
//
// Output names are DOS names; a name beginning with "a:" goes through the diskette-folder
// rule of the file layer before it is opened. Pure: today and the payroll month are given.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "core/base/date.h"
#include "exports/bank_payment.h"

namespace payroll {

/// The values a dialog row edits (the fields of BankDialog).
enum class BankField { payroll_number, debit_date, reason, charge, file_name, disk_number, output };

/// One row of a bank's dialog.
struct BankDialogField {
  BankField value;
  std::string_view label;  ///< code page 737, as the dialog shows it
  int width;               ///< characters the value is typed in (the digits of a number)
  /// The batch command's flag for the value; empty for the output's name, which --output
  /// gives as a host path for every bank.
  std::string_view flag;
};

/// Where the payment file goes.
enum class BankOutputPlace {
  named,          ///< the name as the rule makes it (drive A: by the diskette-folder rule)
  beside_list,    ///< in the bank list file's folder
  as_offered,     ///< the dialog's output, offered after the diskette-folder rule
  beside_if_bare  ///< beside the list when it names no folder or drive, else where it says
};

/// The debit date offered first: `day_before` of the month before the payroll month while
/// today is before `from_day`, else `day_in_month` of the payroll month.
struct DebitDateRule {
  int from_day;
  int day_before;
  int day_in_month;
};

using BankWriter = BankTotals (*)(const BankList&, const BankDialog&, const BankContext&,
                                  std::ostream&);

struct BankFormatRow {
  BankFormat bank;
  std::string_view menu_text;  ///< code page 737, e.g. " EuroBank  "
  std::string_view name;       ///< the value of the batch command's --bank
  std::span<const BankDialogField> fields;
  DebitDateRule debit_date;
  /// Whether the dialog starts from the debit date kept between conversions.
  bool keeps_debit_date;
  /// Sets the values other than the debit date; `list_file_name` has no folder.
  void (*initial_values)(BankDialog& dialog, const BankList& list, std::string_view list_file_name);
  /// The payment file's name from the dialog, before its place is applied.
  std::string (*output_name)(const BankDialog& dialog);
  BankOutputPlace place;
  BankWriter write;    ///< null for the SEPA transfer
  bool shows_charges;  ///< " Κρατήσεις : " after the conversion
};

/// Every row, in the order of the bank menu.
std::span<const BankFormatRow> bank_formats();

const BankFormatRow& bank_format(BankFormat bank);

/// The debit date offered first (DebitDateRule). EuroBank, Πειραιώς, Alpha Bank and SEPA:
/// the 16th of the month before while today is before the 16th, else the 1st of the payroll
/// month. Αγροτική: the 13th of the month before while today is before the 14th, else the
/// 26th. The month before January is December of the year before. `pay_month` is 1..12.
Date initial_debit_date(BankFormat bank, Date today, int pay_month, int pay_year);

/// Every field of the bank's dialog at its initial value: the debit date above; EuroBank
/// payroll number 0, reason the list title, charge 0; Πειραιώς description the list title,
/// charge 0.30, file name the list file's name before its first dot cut to 8, diskette 1;
/// Alpha Bank diskette 0, reason empty, charge 0; Αγροτική output "a:\pay.dat"; SEPA output
/// the list's name with "-" for its dot and ".xml" ("SCH1.el3" gives "SCH1-el3.xml").
/// `list_file_name` is the bank list file's name without its folder (e.g. "SCH1.el3").
BankDialog initial_dialog(BankFormat bank, const BankList& list, std::string_view list_file_name,
                          Date today, int pay_month, int pay_year);

/// The name of the payment file: EuroBank "a:F" + payroll number in 7 digits + ".606",
/// Πειραιώς the file name without trailing blanks + ".pir", Alpha Bank "a:\bank", Αγροτική
/// and SEPA the dialog's output.
std::string bank_output_name(BankFormat bank, const BankDialog& dialog);

/// The folder part of a DOS name ("PRINTS\" of "PRINTS\SCH1.el3"), empty when it has none.
std::string_view dos_folder_of(std::string_view dos_name);

/// The payment file's DOS name for the bank list file `list_file` (a DOS name): the output
/// name put in its place.
std::string payment_file_name(BankFormat bank, const BankDialog& dialog, std::string_view list_file);

/// Writes the bank's payment file for the list and returns what is shown after it. Writing
/// to the stream is the caller's to check. Not for the SEPA transfer (std::invalid_argument).
BankTotals write_bank_file(BankFormat bank, const BankList& list, const BankDialog& dialog,
                           const BankContext& context, std::ostream& out);

}  // namespace payroll
