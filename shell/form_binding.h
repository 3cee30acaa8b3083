// How the fields of a record form are tied to a record: one binding per field reads the
// field's text from the record and writes an accepted text back, for permpay's and subpay's
// records alike, and the builders of the fields themselves. Storing writes only the fields
// whose text the clerk changed, so untouched fields keep their bytes exactly.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/form_fields.h"

namespace payroll {

template <class Record>
struct FieldBinding {
  std::function<std::string(const Record&)> get;
  std::function<void(Record&, const std::string&)> set;
};

/// A text field: the record's text as it stands.
template <class Record, typename Get, typename Set>
FieldBinding<Record> text_binding(Get get, Set set) {
  return {[get](const Record& r) { return (r.*get)(); },
          [set](Record& r, const std::string& v) { (r.*set)(v); }};
}

/// A money field: shown with 2 decimals; an unreadable text stores 0.
template <class Record, typename Get, typename Set>
FieldBinding<Record> money_binding(Get get, Set set) {
  return {[get](const Record& r) { return money_value_text((r.*get)()); },
          [set](Record& r, const std::string& v) { (r.*set)(money_from_text(v).value_or(0)); }};
}

/// A Ν/Ο flag field.
template <class Record, typename Get, typename Set>
FieldBinding<Record> flag_binding(Get get, Set set) {
  return {[get](const Record& r) { return std::string(flag_text((r.*get)())); },
          [set](Record& r, const std::string& v) { (r.*set)(flag_from_text(v)); }};
}

/// The texts of the bound fields, in their order.
template <class Record>
std::vector<std::string> bound_values(const std::vector<FieldBinding<Record>>& table,
                                      const Record& record) {
  std::vector<std::string> values;
  for (const FieldBinding<Record>& b : table) values.push_back(b.get(record));
  return values;
}

/// Stores the changed texts of the first table.size() values back into the record.
template <class Record>
void store_bound_values(const std::vector<FieldBinding<Record>>& table,
                        const std::vector<std::string>& values, Record& record) {
  for (std::size_t i = 0; i < table.size(); ++i)
    if (values[i] != table[i].get(record)) table[i].set(record, values[i]);
}

inline FormField text_field(std::string_view label, int lx, int ly, int ix, int width,
                            CharSet set) {
  return {std::string(label), lx, ly, ix, width, FormFieldKind::text, set};
}

inline FormField kind_field(std::string label, int lx, int ly, int ix, FormFieldKind kind,
                            int width = 0) {
  return {std::move(label), lx, ly, ix, width, kind, {}};
}

}  // namespace payroll
