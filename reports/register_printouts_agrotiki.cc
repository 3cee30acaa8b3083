/*
 * Pays one register slot through the bank's file and prints the matching list. The loop gathers
 * payments and fathers' initials in the same order, the bank's writer builds its file in memory,
 * and the initials are then set into its records by position before the text goes to the caller's
 * stream.
 */
#include "reports/register_printouts_agrotiki.h"

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "exports/bank_agrotiki.h"
#include "reports/list_page.h"

namespace payroll {

namespace {

constexpr int kLastMonthSlot = 12;
constexpr std::size_t kFatherInitials = 4;
// The bank's detail record ends in the blanks after the first name (14), the debit date (8)
// and two blanks: the father's initials go to the first four of those blanks.
constexpr std::size_t kInitialsFromRecordEnd = 14 + 8 + 2;

std::string dd_mm_yyyy(Date d) {
  return digits(static_cast<std::uint16_t>(d.day), 2) + "/" +
         digits(static_cast<std::uint16_t>(d.month), 2) + "/" +
         digits(static_cast<std::uint16_t>(d.year), 4);
}

// The bank's file with each detail record's initials put in place. The header and every
// detail record are as long as the bank's writer makes them for this service's codes.
std::string with_father_initials(const std::string& bank_file, const std::vector<std::string>& initials,
                                 const ServiceBankData& service) {
  // Both codes are cut to their field's length, and a shorter one shortens the records. With five
  // and four characters, header, detail and trailer are 110 bytes each.
  const std::size_t customer = trim_right(service.customer_code).substr(0, 5).size();
  const std::size_t contract = trim_right(service.contract_number).substr(0, 4).size();
  const std::size_t header = 1 + 2 + customer + 8 + 94;
  const std::size_t detail = 1 + customer + contract + 13 + 20 + 3 + 13 + 1 + 20 + 6 + 14 + 8 + 2;
  const std::size_t trailer = 1 + 2 + customer + 7 + 15 + 80;
  // Checked before any byte is replaced, as a wrong length would put initials over other fields.
  // Two payments with full codes need 4 x 110 = 440 bytes.
  if (bank_file.size() != header + initials.size() * detail + trailer)
    throw std::logic_error("the Agrotiki records are not of the length this file assumes");
  std::string text = bank_file;
  for (std::size_t k = 0; k < initials.size(); ++k) {
    // Counts back from the record's end: with 110-byte records the first initials start at 110 +
    // 110 - 24 = 196.
    const std::size_t at = header + (k + 1) * detail - kInitialsFromRecordEnd;
    text.replace(at, kFatherInitials, pad(initials[k], kFatherInitials, 'L'));
  }
  return text;
}

}  // namespace

// Slots up to 12 are paid in halves, items 43 and 44; a later slot pays item 42 whole, whichever
// half is chosen.
double register_payment(const RegisterRecord& record, const RegisterPaymentChoice& choice) {
  if (choice.slot > kLastMonthSlot) return record.amount(choice.slot, 42);
  return record.amount(choice.slot, choice.second_half ? 44 : 43);
}

BankTotals agrotiki_from_register(const RegisterPrintoutContext& ctx, const RegisterSources& sources,
                                  const RegisterPaymentChoice& choice, const BankDialog& dialog,
                                  const BankContext& bank, std::string_view file_name,
                                  std::ostream& file) {
  BankList list;
  std::vector<std::string> initials;
  for (std::size_t n = 0; n < sources.employees.record_count(); ++n) {
    const RegisterRecord record = sources.register_file.read(n);
    // Skipped before either list grows, so initials[k] stays with payment k.
    if (!record.is_slot_written(choice.slot)) continue;
    const EmployeeRecord e = sources.employees.read(n);
    BankListEntry entry;
    entry.surname = trim_right(e.surname());
    entry.first_name = trim_right(e.first_name());
    entry.account = pad(e.bank_account(), 15, 'L');
    // Rounded once here, so the printed line and the bank's entry carry the same cents.
    entry.amount = round_cents(register_payment(record, choice));
    list.entries.push_back(entry);
    initials.push_back(e.father_name().substr(0, kFatherInitials));
    ctx.out.line(pad(e.bank_account(), 13, 'L') + pad(list_name(e), 30, 'L') +
                 amount_text(entry.amount, 11, 2));
  }
  std::ostringstream bank_file;
  const BankTotals totals = write_agrotiki(list, dialog, bank, bank_file);
  // A length mismatch throws before anything reaches the caller's stream, though the list's lines
  // are already out.
  file << with_father_initials(bank_file.str(), initials, bank.service);
  ctx.out.line(std::string(62, '-'));
  ctx.out.line(std::string("  Ατομα : "_cp) + int_text(totals.employees, 6) + std::string("    Ποσό : "_cp) +
               amount_text(totals.sent, 13, 2) + std::string("        Ημ. Πληρωμής :"_cp) +
               dd_mm_yyyy(dialog.debit_date) + "  " + std::string(file_name));
  ctx.out.page_end();
  return totals;
}

}  // namespace payroll
