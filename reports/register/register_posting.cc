/*
 * Turns one employee's computed amounts into the content of a single register slot, by replacing,
 * summing or booking a difference. A replacement builds the slot from the new amounts alone, while
 * the other two start from the stored record, because their result depends on what it already
 * holds. Every posting ends in one write that names the changed slot only and leaves the rest of
 * the record to the RegisterFile.
 */
#include "reports/register/register_posting.h"

namespace payroll {

namespace {

constexpr int kFirstDifferenceSlot = 21;
constexpr int kLastDifferenceSlot = 25;

// Runs over the items of `amounts`, not of the record, so the record must hold at least as many;
// items past that count stay as stored.
void add_into(RegisterRecord& record, int slot, const ResultsVector& amounts) {
  for (int i = 0; i < amounts.item_count(); ++i)
    record.set_amount(slot, i, record.amount(slot, i) + amounts[i]);
}

}  // namespace

int difference_month_tag(int pay_month) { return pay_month == 1 ? 12 : pay_month - 1; }

bool RegisterPosting::post_replace(std::size_t n, int slot, const ResultsVector& amounts,
                                   bool may_ask, std::uint8_t mark) {
  // Without the question nothing of the old record is needed (the record must still be in
  // the file): the whole slot is replaced, so only its bytes are encoded and written.
  if (may_ask) {
    // The mark decides whether to ask, and a refusal returns before anything is written.
    if (file_.read(n).is_slot_written(slot) && !confirm_overwrite_()) return false;
  } else {
    file_.check_record(n);
  }
  file_.write_slot_bytes(n, slot, RegisterSlot(mark, amounts).bytes());
  return true;
}

void RegisterPosting::post_add(std::size_t n, int slot, const ResultsVector& amounts,
                               bool overtime_run) {
  RegisterRecord record = file_.read(n);
  const std::uint8_t mark = record.slot_mark(slot);
  if (mark < 255) record.set_slot_mark(slot, static_cast<std::uint8_t>(mark + 1));
  const double rate = amounts[item::hourly_rate];
  add_into(record, slot, amounts);
  // The sum has just left old plus new rate in the slot, say 8.50 + 9.00 = 17.50; this puts 9.00
  // back.
  if (overtime_run) record.set_amount(slot, item::hourly_rate, rate);
  file_.write_slot(n, record, slot);
}

int RegisterPosting::post_difference(std::size_t n, const ResultsVector& amounts, int pay_month) {
  RegisterRecord record = file_.read(n);
  int slot = kFirstDifferenceSlot;
  // Slot 21 is not tested: it is what remains when the search finds nothing.
  for (int s = kLastDifferenceSlot; s > kFirstDifferenceSlot; --s) {
    if (!record.is_slot_written(s)) {
      slot = s;
      break;
    }
  }
  record.set_slot_mark(slot, static_cast<std::uint8_t>(difference_month_tag(pay_month)));
  if (slot == kFirstDifferenceSlot) add_into(record, slot, amounts);
  else record.set_slot_amounts(slot, amounts);
  file_.write_slot(n, record, slot);
  return slot;
}

SlotContents RegisterPosting::load_slot(std::size_t n, int slot) {
  const RegisterRecord record = file_.read(n);
  return {record.slot_mark(slot), record.slot_amounts(slot)};
}

}  // namespace payroll
