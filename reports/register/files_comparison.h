// The file comparison of the register utilities ("Σύγκριση αρχείων", and "Ελεγχος αρχείων" of
// the payroll menu's utilities) as texts, for the screen and for `--check-files`: the
// heading, one cell per service (its title, the number of its active employee records and of
// its deleted ones, or "---" without an employee file), placed in three columns of 20 rows,
// the message of a service whose employee file and register differ in their number of
// records, and the closing line. A register file that is missing while its employee file
// exists throws IoError, as every register reader does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/records/services_record.h"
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

/// The counts of the service, or nothing when its employee file does not exist.
std::optional<ServiceFileCounts> service_file_counts(DataFiles& files, const ServicesRecord& service);

inline constexpr int kComparisonTitleWidth = 20;

/// Where service i (1-based) of the list stands: column 1 + (i - 1) div 20 x 26 and screen
/// row 3 + (i - 1) mod 20.
struct ComparisonPlace {
  int x;
  int y;
};
ComparisonPlace comparison_place(int service);

/// "    Ονομα υπηρεσίας      Δ      Ονομα υπηρεσίας ..." (the line of "─" goes under it).
std::string files_comparison_heading();

/// The service's title in 20, then "---", or the active count in 3 and the deleted count in
/// 2 when there are any (the screen blinks them).
std::string comparison_title(const ServicesRecord& service);
std::string comparison_active(const ServiceFileCounts& counts);
std::string comparison_deleted(const ServiceFileCounts& counts);
inline constexpr std::string_view kNoEmployeeFile = "---";

/// "TITLE 12 - 11": the title without trailing blanks, the employee and register records.
std::string count_mismatch_text(const ServicesRecord& service, const ServiceFileCounts& counts);

/// "Το αρχείο των υπηρεσιών περιέχει N υπηρεσίες με AAAA εκπαιδευτικούς".
std::string files_comparison_total(int services, std::uint64_t active);

}  // namespace payroll
