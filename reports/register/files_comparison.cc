/*
 * Counts the records of a service's employee and register files and turns the counts into the
 * texts and positions of the comparison. service_file_counts first settles whether there is an
 * employee file, and count_service_files then reads through it; the remaining functions only
 * format or compute and touch no file.
 */
#include "reports/register/files_comparison.h"

#include <vector>

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/base/text.h"

namespace payroll {

ServiceFileCounts count_service_files(DataFiles& files, std::string_view code) {
  ServiceFileCounts counts;
  const RecordFile employees = files.open_payroll_file(code, BinaryFile::Access::read_only);
  counts.register_records = files.open_register_file(code, BinaryFile::Access::read_only).count();
  // One buffer of the file's own record size serves all the reads, whichever program wrote the
  // file.
  std::vector<std::uint8_t> record(employees.record_size());
  for (std::uint64_t n = 0; n < employees.count(); ++n) {
    employees.read(n, record);
    // list_order is the first word of the record in both programs; 0 marks a deleted one.
    if (record[0] == 0 && record[1] == 0)
      ++counts.deleted;
    else
      ++counts.active;
  }
  return counts;
}

std::optional<ServiceFileCounts> service_file_counts(DataFiles& files, const ServicesRecord& service) {
  const std::string code = service.service_code();
  // Only the employee file is tested here; a missing register is left to fail when it is opened.
  if (!files.file_exists(code + ".eap")) return std::nullopt;
  return count_service_files(files, code);
}

ComparisonPlace comparison_place(int service) {
  constexpr int kRowsPerColumn = 20;
  constexpr int kColumnWidth = 26;
  constexpr int kFirstRow = 3;
  // The integer division must come before the multiplication to give whole columns: service 20
  // stands at x 1, y 22, and service 21 at x 1 + 1 x 26 = 27, y 3.
  return {1 + (service - 1) / kRowsPerColumn * kColumnWidth, kFirstRow + (service - 1) % kRowsPerColumn};
}

std::string files_comparison_heading() {
  const std::string service = std::string("Ονομα"_cp) + std::string(" υπηρεσίας"_cp);
  return "    " + service + std::string("      Δ      "_cp) + service + std::string("     Δ    "_cp) + service;
}

std::string comparison_title(const ServicesRecord& service) {
  return pad(service.title(), kComparisonTitleWidth, 'L');
}

std::string comparison_active(const ServiceFileCounts& c) { return int_text(static_cast<long>(c.active), 3); }

std::string comparison_deleted(const ServiceFileCounts& c) {
  // Empty rather than 0 when nothing is deleted, so the cell shows no second number.
  return c.deleted > 0 ? int_text(static_cast<long>(c.deleted), 2) : std::string();
}

// Makes the text without comparing the two counts; whether they differ is for the caller to check.
std::string count_mismatch_text(const ServicesRecord& service, const ServiceFileCounts& c) {
  return trim_right(service.title()) + " " + std::to_string(c.employee_records()) + " - " +
         std::to_string(c.register_records);
}

std::string files_comparison_total(int services, std::uint64_t active) {
  return std::string("Το αρχείο "_cp) + std::string("των"_cp) + std::string(" υπηρεσιών"_cp) +
         std::string(" περιέχει "_cp) + std::to_string(services) + std::string(" υπηρεσίες"_cp) +
         std::string(" με "_cp) + int_text(static_cast<long>(active), 4) +
         std::string(" εκπαιδευτικούς"_cp);
}

}  // namespace payroll
