// A bank list file written by hand for the converter tests: three employees paid 1234.56,
// 0.20 and 0.30, the last with a surname that fills the 18 name columns.
#pragma once

#include <string>

#include "core/base/cp737.h"

namespace payroll::testing {

inline std::string sample_bank_list() {
  std::string list;
  auto line = [&list](std::string_view text) {
    list += text;
    list += "\r\n";
  };
  //    service name (29)                title right-aligned in 40
  line("1ο ΔΗΜ.ΣΧΟΛΕΙΟ ΑΘΗΝΩΝ                                 ΙΑΝΟΥΑΡΙΟΣ 2025"_cp);
  line("");
  line("  ΟΝΟΜΑΤΕΠΩΝΥΜΟ         ΑΡ.ΛΟΓΑΡΙΑΣΜΟΥ        ΠΟΣΟ    ΚΡΑΤΗΣΗ     ΚΑΤΑΘΕΣΗ "_cp);
  line("--------------------------------------------------------------------------");
  //    name (18)         blanks account (15)         amount    charge      deposit
  line("ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΙΩΡΓ      012345678901234     1234.56      0.30      1234.26"_cp);
  line("ΝΙΚΑ ΜΑΡΙΑ              987654321098765        0.20      0.20         0.00"_cp);
  line("ΚΩΝΣΤΑΝΤΙΝΟΠΟΥΛΟΣ       111122223333444        0.30      0.30         0.00"_cp);
  line("--------------------------------------------------------------------------");
  line("   Σ Υ Ν Ο Λ Α                              1235.06      0.80      1234.26"_cp);
  return list;
}

/// The same list without its employee lines: a list of nobody, whole with its closing dashes
/// and totals line.
inline std::string bank_list_of_nobody() {
  std::string list = sample_bank_list();
  const std::size_t first = list.find("ΠΑΠΑΔ"_cp);
  return list.erase(first, list.find("----", first) - first);
}

}  // namespace payroll::testing
