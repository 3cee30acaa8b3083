/*
 * Supplies the values a bank's dialog opens with and turns a dialog into an output name.
 * initial_dialog takes the debit date from initial_debit_date for every bank, then sets only the
 * fields that bank needs. bank_output_name reads payroll_number, file_name or output from the same
 * BankDialog, depending on the bank.
 */
#include "exports/bank_dialog.h"

#include "core/base/text.h"
#include "exports/bank_fields.h"

namespace payroll {
namespace {

Date make_date(int day, int month, int year) {
  return {static_cast<std::int16_t>(day), static_cast<std::int16_t>(month),
          static_cast<std::int16_t>(year)};
}

}  // namespace

Date initial_debit_date(BankFormat bank, Date today, int pay_month, int pay_year) {
  const bool agrotiki = bank == BankFormat::agrotiki;
  const int first_day_of_payroll_month = agrotiki ? 14 : 16;
  // Only the day of `today` is looked at; month and year come from the payroll arguments. For
  // agrotiki and payroll month 1/2025, day 14 gives 26/1/2025 and day 13 gives 13/12/2024.
  if (today.day >= first_day_of_payroll_month) return make_date(agrotiki ? 26 : 1, pay_month, pay_year);
  const int day = agrotiki ? 13 : 16;
  return pay_month == 1 ? make_date(day, 12, pay_year - 1) : make_date(day, pay_month - 1, pay_year);
}

BankDialog initial_dialog(BankFormat bank, const BankList& list, std::string_view list_file_name,
                          Date today, int pay_month, int pay_year) {
  BankDialog dialog;
  dialog.debit_date = initial_debit_date(bank, today, pay_month, pay_year);
  switch (bank) {
    case BankFormat::eurobank:
      dialog.reason = list.title;
      break;
    case BankFormat::piraeus:
      dialog.reason = list.title;
      dialog.charge = 0.30;
      // With no dot, find returns npos and the whole name goes on to the cut: "SCHOOL123.el3"
      // gives "SCHOOL12".
      dialog.file_name = std::string(list_file_name.substr(0, list_file_name.find('.')).substr(0, 8));
      dialog.disk_number = 1;
      break;
    case BankFormat::alpha:
      break;
    case BankFormat::agrotiki:
      dialog.output = "a:\\pay.dat";
      break;
  }
  return dialog;
}

std::string bank_output_name(BankFormat bank, const BankDialog& dialog) {
  switch (bank) {
    case BankFormat::eurobank:
      return "a:F" + digits_field(dialog.payroll_number, 7) + ".606";
    case BankFormat::piraeus:
      return trim_right(dialog.file_name) + ".pir";
    case BankFormat::alpha:
      return "a:\\bank";
    case BankFormat::agrotiki:
      return dialog.output;
  }
  return {};
}

}  // namespace payroll
