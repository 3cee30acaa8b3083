/*
 * Turns a typed name search into two prefixes and scans a staff file from first record to last for
 * those that match both. An empty prefix matches every name, so a missing part leaves that name
 * open.
 */
#include "store/name_query.h"

#include "core/base/cp737.h"
#include "core/base/text.h"

namespace payroll {

namespace {

std::string trimmed(std::string_view t) { return trim_right(trim_left(t)); }

}  // namespace

NameQuery parse_name_query(std::string_view answer) {
  NameQuery q;
  const std::string whole = trimmed(answer);
  if (whole == "ΟΛΑ"_cp) {
    q.all = true;
    return q;
  }
  // Without a dash, substr takes the whole text as surname; with several, the first one cuts, so
  // "Α-Β-Γ" gives the first name "Β-Γ".
  const std::size_t dash = whole.find('-');
  q.surname = trimmed(std::string_view(whole).substr(0, dash));
  if (dash != std::string::npos) q.first_name = trimmed(std::string_view(whole).substr(dash + 1));
  return q;
}

template <class Record>
bool name_query_matches(const NameQuery& q, const Record& r) {
  if (q.all) return true;
  return r.surname().starts_with(q.surname) && r.first_name().starts_with(q.first_name);
}

template <class Record>
std::vector<std::uint64_t> find_employees(BasicStaffFile<Record>& file, const NameQuery& query) {
  std::vector<std::uint64_t> found;
  const std::uint64_t n = file.count();
  for (std::uint64_t i = 0; i < n; ++i)
    if (name_query_matches(query, file.read(i))) found.push_back(i + 1);
  return found;
}

// The templates are defined in this source file, so a further record type needs its own lines here
// or it will not link.
template bool name_query_matches(const NameQuery&, const EmployeeRecord&);
template bool name_query_matches(const NameQuery&, const SubpayRecord&);
template std::vector<std::uint64_t> find_employees(StaffFile&, const NameQuery&);
template std::vector<std::uint64_t> find_employees(SubpayStaffFile&, const NameQuery&);

}  // namespace payroll
