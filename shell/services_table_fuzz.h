// Fuzz body of the services list "sxoleia.dat" read whole, and of the lookup of a service by
// its code: any bytes load without fault into their whole 166-byte records, which write back
// byte for byte (a torn last record is left out); every service's own code finds it, or an
// earlier service of the same code; a code typed on a command line (the bytes after the
// whole records) finds nothing or a service of that code.
#pragma once

#include <string>

#include "core/base/fuzz_support.h"
#include "core/base/text.h"
#include "shell/services_table.h"

namespace payroll {

inline void fuzz_services_table(FuzzInput data) {
  const std::string_view bytes = fuzz_text(data);
  const std::size_t whole = bytes.size() / ServicesRecord::kSize;
  ServicesTable table;
  table.load(bytes);
  fuzz_require(static_cast<std::size_t>(table.count()) == whole, "every whole record is a service");
  fuzz_require(table.file_bytes() == bytes.substr(0, whole * ServicesRecord::kSize),
               "the whole records write back as they were read");
  fuzz_require(table.title_or_empty(0).empty() && table.title_or_empty(table.count() + 1).empty(),
               "no title outside the list");

  auto same_code = [](std::string_view a, std::string_view b) {
    return upper_text(trim_right(a)) == upper_text(trim_right(b));
  };
  for (int i = 1; i <= table.count(); ++i) {
    const std::string code = table.at(i).service_code();
    fuzz_require(code.size() <= 8, "a service code has at most 8 characters");
    const int found = table.find_code(code);
    fuzz_require(found >= 1 && found <= i && same_code(table.at(found).service_code(), code),
                 "a service's code finds it or an earlier service of that code");
  }
  const std::string_view typed = bytes.substr(whole * ServicesRecord::kSize);
  const int found = table.find_code(typed);
  fuzz_require(found >= 0 && found <= table.count(), "a lookup gives 0 or a service");
  if (found > 0)
    fuzz_require(same_code(table.at(found).service_code(), typed),
                 "a code finds a service of that code");
  for (int i = 1; found == 0 && i <= table.count(); ++i)
    fuzz_require(!same_code(table.at(i).service_code(), typed),
                 "a code that finds nothing is no service's");
}

}  // namespace payroll
