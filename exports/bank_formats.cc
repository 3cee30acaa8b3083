/*
 * Holds what differs between the banks in one table and answers the menu, the dialog and the
 * conversion from it. A conversion starts with initial_dialog, which fills in the offered values;
 * payment_file_name then builds the file's name and puts it in its place, and write_bank_file
 * calls the row's writer. Each of these finds its row through bank_format, which uses the
 * enumerator's value as the index. The table is constant, so nothing is shared between calls
 * except read-only data.
 */
#include "exports/bank_formats.h"

#include <array>
#include <stdexcept>

#include "core/base/cp737.h"
#include "core/base/text.h"
#include "exports/bank_agrotiki.h"
#include "exports/bank_alpha.h"
#include "exports/bank_eurobank.h"
#include "exports/bank_fields.h"
#include "exports/bank_piraeus.h"

namespace payroll {
namespace {

constexpr int kDateWidth = 10;  // dd/mm/yyyy

// Defined once because all five field lists include it, which keeps its label, width and flag the
// same for every bank.
constexpr BankDialogField kDebitDate{BankField::debit_date, "Ημερομηνία Χρέωσης"_cp, kDateWidth,
                                     "--debit-date"};
constexpr BankDialogField kCharge{BankField::charge, "Ποσό κράτησης"_cp, 8, "--charge"};

// The payroll number is typed in 5 digits, at most 99999, so a typed one fits the 7 digits of
// eurobank_name.
constexpr std::array kEurobankFields = {
    BankDialogField{BankField::payroll_number, "Α/Α Μισθοδοσίας"_cp, 5, "--payroll-number"},
    kDebitDate,
    BankDialogField{BankField::reason, "Αιτιολόγηση"_cp, 30, "--reason"},
    kCharge};
// The file name's width of 8 matches the cut in piraeus_values, so the offered name fits its
// field.
constexpr std::array kPiraeusFields = {
    kDebitDate,
    BankDialogField{BankField::reason, "Περιγραφή"_cp, 16, "--reason"},
    kCharge,
    BankDialogField{BankField::file_name, "Ονομα Αρχείου"_cp, 8, "--file-name"},
    BankDialogField{BankField::disk_number, "Α/Α Δισκέτας"_cp, 2, "--disk-number"}};
constexpr std::array kAlphaFields = {
    BankDialogField{BankField::disk_number, "Α/Α Δισκέτας"_cp, 3, "--disk-number"},
    kDebitDate,
    BankDialogField{BankField::reason, "Αιτιολόγηση"_cp, 20, "--reason"},
    kCharge};
constexpr std::array kAgrotikiFields = {
    kDebitDate, BankDialogField{BankField::output, "Θέση Αρχείου"_cp, 16, ""}};
constexpr std::array kSepaFields = {
    kDebitDate, BankDialogField{BankField::output, "Ονομα Αρχείου"_cp, 30, ""}};

// The order is from_day, day_before, day_in_month. For a payroll of June 2025, 10 May offers 16
// May and 31 May offers 1 June.
constexpr DebitDateRule kMonthStart{16, 16, 1};
// For a payroll of January 2025, 13 December 2024 offers that same day and 14 December offers 26
// January.
constexpr DebitDateRule kAgrotikiDebit{14, 13, 26};

void reason_from_title(BankDialog& d, const BankList& list, std::string_view) {
  d.reason = list.title;
}

void piraeus_values(BankDialog& d, const BankList& list, std::string_view list_file_name) {
  d.reason = list.title;
  d.charge = 0.30;
  // The cut is at the first dot; without one, find returns npos and substr keeps the whole name.
  // "ABCDEFGHIJ.el1" gives "ABCDEFGH".
  d.file_name = std::string(list_file_name.substr(0, list_file_name.find('.')).substr(0, 8));
  d.disk_number = 1;
}

// Leaves BankDialog's defaults standing. The row still needs a function, because initial_dialog
// calls the pointer without testing it for null.
void no_values(BankDialog&, const BankList&, std::string_view) {}

void agrotiki_values(BankDialog& d, const BankList&, std::string_view) { d.output = "a:\\pay.dat"; }

void sepa_values(BankDialog& d, const BankList&, std::string_view list_file_name) {
  d.output = std::string(list_file_name);
  // Every dot is replaced, not just the last, so the one added with ".xml" is the only dot left:
  // "A.B.el1" gives "A-B-el1.xml".
  for (char& c : d.output)
    if (c == '.') c = '-';
  d.output += ".xml";
}

std::string eurobank_name(const BankDialog& d) {
  // The letter and 7 digits make the 8 characters a DOS name allows before its extension: 12 gives
  // "F0000012".
  return "a:F" + digits_field(static_cast<std::uint64_t>(d.payroll_number), 7) + ".606";
}
std::string piraeus_name(const BankDialog& d) { return trim_right(d.file_name) + ".pir"; }
std::string alpha_name(const BankDialog&) { return "a:\\bank"; }
std::string dialog_output(const BankDialog& d) { return d.output; }

// Rows must stand in the order of the BankFormat enumerators, since bank_format indexes by them.
// Values are matched to BankFormatRow's members by position: the first bool of a row is
// keeps_debit_date and the last is shows_charges. A new row also needs the array's size raised.
const std::array<BankFormatRow, 5> kBankFormats = {{
    {BankFormat::eurobank, " EuroBank  "_cp, "eurobank", kEurobankFields, kMonthStart, true,
     reason_from_title, eurobank_name, BankOutputPlace::named, write_eurobank, true},
    {BankFormat::piraeus, " Πειραιώς "_cp, "piraeus", kPiraeusFields, kMonthStart, true,
     piraeus_values, piraeus_name, BankOutputPlace::beside_list, write_piraeus, true},
    {BankFormat::alpha, " Alpha Bank"_cp, "alpha", kAlphaFields, kMonthStart, true, no_values,
     alpha_name, BankOutputPlace::named, write_alpha, true},
    // Αγροτική takes no charge, and keeps its own debit date rule.
    {BankFormat::agrotiki, " Αγροτική "_cp, "agrotiki", kAgrotikiFields, kAgrotikiDebit, false,
     agrotiki_values, dialog_output, BankOutputPlace::as_offered, write_agrotiki, false},
    {BankFormat::sepa, " SEPA      "_cp, "sepa", kSepaFields, kMonthStart, true, sepa_values,
     dialog_output, BankOutputPlace::beside_if_bare, nullptr, false},
}};

// The casts are needed because braces do not accept an int variable for a 16-bit field.
Date make_date(int day, int month, int year) {
  return {static_cast<std::int16_t>(day), static_cast<std::int16_t>(month),
          static_cast<std::int16_t>(year)};
}

}  // namespace

std::span<const BankFormatRow> bank_formats() { return kBankFormats; }

const BankFormatRow& bank_format(BankFormat bank) {
  // at() throws std::out_of_range for a value with no row instead of reading past the table.
  return kBankFormats.at(static_cast<std::size_t>(bank));
}

Date initial_debit_date(BankFormat bank, Date today, int pay_month, int pay_year) {
  const DebitDateRule& rule = bank_format(bank).debit_date;
  // Only the day of `today` counts; its month and year are ignored, so the offered date always
  // hangs on the payroll month.
  if (today.day >= rule.from_day) return make_date(rule.day_in_month, pay_month, pay_year);
  return pay_month == 1 ? make_date(rule.day_before, 12, pay_year - 1)
                        : make_date(rule.day_before, pay_month - 1, pay_year);
}

BankDialog initial_dialog(BankFormat bank, const BankList& list, std::string_view list_file_name,
                          Date today, int pay_month, int pay_year) {
  BankDialog dialog;
  dialog.debit_date = initial_debit_date(bank, today, pay_month, pay_year);
  // Fields the bank's function does not set keep BankDialog's defaults, as EuroBank's charge does.
  bank_format(bank).initial_values(dialog, list, list_file_name);
  return dialog;
}

std::string bank_output_name(BankFormat bank, const BankDialog& dialog) {
  return bank_format(bank).output_name(dialog);
}

std::string_view dos_folder_of(std::string_view dos_name) {
  // Searching for either separator covers names with a drive but no folder: "a:pay.dat" gives
  // "a:". The separator stays in the result, so a file name can be appended directly. The view
  // points into dos_name and must not outlive its text.
  const std::size_t end = dos_name.find_last_of("\\:");
  return end == std::string_view::npos ? std::string_view() : dos_name.substr(0, end + 1);
}

std::string payment_file_name(BankFormat bank, const BankDialog& dialog, std::string_view list_file) {
  const std::string name = bank_output_name(bank, dialog);
  // When list_file has no folder the prefix is empty and the name stays bare. There is no default
  // label, so a compiler can warn when a new place is not handled.
  switch (bank_format(bank).place) {
    case BankOutputPlace::beside_list: return std::string(dos_folder_of(list_file)) + name;
    case BankOutputPlace::beside_if_bare:
      return dos_folder_of(name).empty() ? std::string(dos_folder_of(list_file)) + name : name;
    case BankOutputPlace::named:
    case BankOutputPlace::as_offered: break;
  }
  return name;
}

BankTotals write_bank_file(BankFormat bank, const BankList& list, const BankDialog& dialog,
                           const BankContext& context, std::ostream& out) {
  const BankWriter write = bank_format(bank).write;
  // Tested before the call, so the stream is untouched when this throws.
  if (write == nullptr) throw std::invalid_argument("the SEPA transfer has its own writer");
  return write(list, dialog, context, out);
}

}  // namespace payroll
