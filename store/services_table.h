// The services list in memory: the records of "sxoleia.dat" in file order, indexed from 1.
// The table grows as the list does (the choice of a service still takes three digits).
// Indexes outside 1..count() throw std::out_of_range.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/services_record.h"

namespace payroll {

class ServicesTable {
 public:
  void clear() { records_.clear(); }
  /// The whole records of a services-list file; a damaged last record shorter than 166
  /// bytes is left out (it is dropped when the list is next written).
  void load(std::string_view file_bytes);
  /// The file content for the table.
  std::string file_bytes() const;

  int count() const { return static_cast<int>(records_.size()); }
  const ServicesRecord& at(int index) const { return records_.at(checked(index)); }
  void append(const ServicesRecord& record) { records_.push_back(record); }
  void replace(int index, const ServicesRecord& record) { records_.at(checked(index)) = record; }
  /// Moves the entries after `index` down by one.
  void remove(int index);

  /// The title of entry `index`, or empty when there is no such entry.
  std::string title_or_empty(int index) const;
  /// The index of the service whose code (its file name's first 8 characters) is `code`,
  /// compared in capitals without trailing blanks; 0 when none is.
  int find_code(std::string_view code) const;

 private:
  static std::size_t checked(int index);
  std::vector<ServicesRecord> records_;
};

}  // namespace payroll
