// Finding employees of a staff file by name: the search as the clerk types it and the
// positions of the records it matches. File errors throw IoError (staff_file.h); nothing
// else fails.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/staff_file.h"

namespace payroll {

/// A name search as typed: "ΠΑΠ" (surnames beginning with ΠΑΠ), "ΠΑΠ-ΓΙ" (and first names
/// beginning with ΓΙ), "ΟΛΑ" (every record, deleted ones included). Both parts trimmed.
struct NameQuery {
  std::string surname;
  std::string first_name;
  bool all = false;
};

/// `answer` is in capitals already (the prompt converts it).
NameQuery parse_name_query(std::string_view answer);
template <class Record>
bool name_query_matches(const NameQuery& query, const Record& record);
/// The 1-based positions of the matching records, in file order.
template <class Record>
std::vector<std::uint64_t> find_employees(BasicStaffFile<Record>& file, const NameQuery& query);

}  // namespace payroll
