/*
 * Turns one register slot into the bank's payment file and its control listing. The employee file
 * and the register are walked in step, record n of one belonging to record n of the other, and a
 * record whose slot is not written is passed over. Every other record gives an entry in the bank
 * list and a line in the listing, both from the same rounded amount. The file is written after the
 * walk, because the foot of the listing and the caller both take the totals that the writer
 * returns.
 */
#include "reports/register/register_printouts_agrotiki.h"

#include <string>

#include "core/base/cp737.h"
#include "core/base/dates.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "exports/bank_agrotiki.h"
#include "reports/lists/list_page.h"

namespace payroll {

namespace {

constexpr int kLastMonthSlot = 12;
constexpr std::size_t kFatherInitials = 4;

}  // namespace

double register_payment(const RegisterRecord& record, const RegisterPaymentChoice& choice) {
  // subpay's amount paid is item 36, the net less the insured's ΙΚΑ, split into 37 and 38.
  const bool subpay = record.item_count() == kSubpayItemCount;
  // Tested before the half, so second_half has no effect on a bonus: slot 14 with a net of 120
  // pays 120 either way.
  if (choice.slot > kLastMonthSlot)
    return record.amount(choice.slot, subpay ? subpay_item::to_beneficiary : item::net);
  if (choice.second_half)
    return record.amount(choice.slot, subpay ? subpay_item::second_instalment : item::second_instalment);
  return record.amount(choice.slot, subpay ? subpay_item::first_instalment : item::first_instalment);
}

BankTotals agrotiki_from_register(const RegisterPrintoutContext& ctx, const RegisterSources& sources,
                                  const RegisterPaymentChoice& choice, const BankDialog& dialog,
                                  const BankContext& bank, std::string_view file_name,
                                  std::ostream& file) {
  BankList list;
  for (std::size_t n = 0; n < sources.employees.record_count(); ++n) {
    const RegisterRecord record = sources.register_file.read(n);
    if (!record.is_slot_written(choice.slot)) continue;
    const EmployeeRecord e = sources.employees.read(n);
    BankListEntry entry;
    entry.surname = trim_right(e.surname());
    entry.first_name = trim_right(e.first_name());
    entry.account = pad(e.bank_account(), 15, 'L');
    entry.amount = round_cents(register_payment(record, choice));
    // Code page 737 has one byte per letter, so the cut cannot split one: ΓΕΩΡΓΙΟΣ gives ΓΕΩΡ, and
    // a name of two letters stays as it is.
    entry.father_initials = e.father_name().substr(0, kFatherInitials);
    list.entries.push_back(entry);
    ctx.out.line(pad(e.bank_account(), 13, 'L') + pad(list_name(e), 30, 'L') +
                 amount_text(entry.amount, 11, 2));
  }
  const BankTotals totals = write_agrotiki(list, dialog, bank, file);
  ctx.out.line(std::string(62, '-'));
  ctx.out.line(std::string("  Ατομα : "_cp) + int_text(totals.employees, 6) + std::string("    Ποσό : "_cp) +
               amount_text(totals.sent, 13, 2) + std::string("        Ημ. Πληρωμής :"_cp) +
               date_text(dialog.debit_date) + "  " + std::string(file_name));
  ctx.out.page_end();
  return totals;
}

}  // namespace payroll
