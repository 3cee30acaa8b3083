// The file comparison, item "Σύγκριση αρχείων" of the register utilities and "Ελεγχος
// αρχείων" of the payroll menu's utilities: every service of the list with the number of
// its active employee records and, blinking, its deleted ones, in three columns of 20; a
// service whose employee file and register differ in their number of records is told on
// the message line (and waits for a key); a service without an employee file shows "---".
// At the end the number of services and of active records. A register file that is missing
// while its employee file exists ends the program (IoError), as every register reader does.
#pragma once

#include <cstdint>
#include <string_view>

#include "shell/session.h"
#include "store/data_files.h"

namespace payroll {

struct ServiceFileCounts {
  std::uint64_t active = 0;  // list_order not 0
  std::uint64_t deleted = 0;
  std::uint64_t register_records = 0;
  std::uint64_t employee_records() const { return active + deleted; }
};

/// The counts of a service whose employee file exists.
ServiceFileCounts count_service_files(DataFiles& files, std::string_view code);

void files_overview(Session& s);

}  // namespace payroll
