// Fuzz body of the register record. The first input byte chooses the program (even: permpay's
// 45 items, odd: subpay's 39), the rest are the record's bytes. A record of the wrong size is
// refused; every slot reads without fault, its amounts written back read the same (they are
// stored exactly), and the record written back a second time keeps its bytes.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/base/fuzz_support.h"
#include "core/records/register_record.h"

namespace payroll {

inline void fuzz_register_record(FuzzInput data) {
  if (data.empty()) return;
  const int items = data[0] % 2 == 0 ? kPermpayItemCount : kSubpayItemCount;
  const FuzzInput stored = data.subspan(1);
  const std::size_t size = RegisterRecord::record_size(items);
  try {
    const RegisterRecord exact(items, stored);
    fuzz_require(stored.size() == size, "a register record of the wrong size is refused");
    fuzz_require(std::ranges::equal(exact.bytes(), stored), "a register record keeps its bytes");
  } catch (const std::invalid_argument&) {
    fuzz_require(stored.size() != size, "a register record of the right size is taken");
  }

  std::vector<std::uint8_t> bytes(size);
  std::copy_n(stored.begin(), std::min(stored.size(), size), bytes.begin());
  const RegisterRecord read(items, bytes);
  RegisterRecord once = read;
  for (int slot = 1; slot <= RegisterRecord::kSlotCount; ++slot) {
    once.set_slot_mark(slot, once.slot_mark(slot));
    once.set_slot_amounts(slot, once.slot_amounts(slot));
    fuzz_require(once.is_slot_written(slot) ==
                     (once.slot_mark(slot) != 0 || slot == RegisterRecord::kAlwaysWrittenSlot),
                 "a slot is written when marked, slot 20 always");
    for (int item = 0; item < items; ++item)
      fuzz_require(once.amount(slot, item) == read.amount(slot, item),
                   "a register amount written back reads the same");
  }
  RegisterRecord twice = once;
  for (int slot = 1; slot <= RegisterRecord::kSlotCount; ++slot)
    twice.set_slot_amounts(slot, twice.slot_amounts(slot));
  fuzz_require(twice == once, "a register record written back unchanged keeps its bytes");
}

}  // namespace payroll
