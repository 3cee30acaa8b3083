// Fuzz body of the bank list reader: any text reads or is refused (BankFileRefused), with
// no other fault; in a list that reads, every employee line gives a 15-character account and
// an amount that is finite, not negative and in cents, the lines numbered upwards.
#pragma once

#include <cmath>
#include <sstream>
#include <string>

#include "core/base/fuzz_support.h"
#include "core/base/numtext.h"
#include "exports/bank_list_reader.h"

namespace payroll {

inline void fuzz_bank_list_reader(FuzzInput data) {
  std::istringstream in{std::string(fuzz_text(data))};
  BankList list;
  try {
    list = read_bank_list(in, "PRINTS\\SCH1.el3");
  } catch (const BankFileRefused&) {
    return;
  }
  int previous_line = 1;  // line 1 is always a heading
  for (const BankListEntry& e : list.entries) {
    fuzz_require(e.line_number > previous_line, "employee lines are numbered upwards");
    previous_line = e.line_number;
    fuzz_require(e.account.size() == 15, "an account has 15 characters");
    fuzz_require(std::isfinite(e.amount) && e.amount >= 0 && round_cents(e.amount) == e.amount,
                 "an amount is finite, not negative and in cents");
  }
  fuzz_require(list.warnings.size() <= list.entries.size(), "a warning belongs to an employee line");
}

}  // namespace payroll
