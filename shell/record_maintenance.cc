/*
 * Adds, deletes, restores and moves employees in a staff file while keeping their list orders
 * consecutive. Order 0 marks a record outside the list; it keeps its position in the file, so
 * positions stay valid after a deletion. Additions and restorations go after the largest order in
 * use, found by scanning the whole file, while deletion and renumbering shift the other records
 * one by one.
 */
#include "shell/record_maintenance.h"

#include <algorithm>

#include "core/records/record_file.h"

namespace payroll {

std::uint16_t largest_list_order(StaffFile& file) {
  // Stays 0 for an empty file or one whose records are all deleted.
  std::uint16_t largest = 0;
  const std::uint64_t n = file.count();
  for (std::uint64_t i = 0; i < n; ++i) largest = std::max(largest, file.read(i).list_order());
  return largest;
}

EmployeeRecord new_employee(StaffFile& file) {
  EmployeeRecord record = EmployeeRecord::new_record();
  record.set_record_no(next_record_no(file.count()));
  record.set_list_order(next_list_order(largest_list_order(file)));
  return record;
}

void create_employee(StaffFile& file, EmployeeRecord record) {
  // Both numbers are taken again at the moment of appending, so a record prepared earlier cannot
  // bring in outdated ones.
  const EmployeeRecord fresh = new_employee(file);
  record.set_record_no(fresh.record_no());
  record.set_list_order(fresh.list_order());
  file.append(record);
}

EmployeeRecord delete_employee(StaffFile& file, std::uint64_t position) {
  EmployeeRecord record = file.read(position);
  const std::uint16_t old_order = record.list_order();
  // Without this return a second deletion would lower every order in the list, as all of them
  // exceed 0.
  if (old_order == 0) return record;
  EmployeeRecord deleted = record;
  deleted.set_list_order(0);
  file.write(position, deleted);
  const std::uint64_t n = file.count();
  for (std::uint64_t i = 0; i < n; ++i) {
    if (i == position) continue;
    EmployeeRecord other = file.read(i);
    // Closes the gap: deleting order 3 of 1 to 5 turns 4 and 5 into 3 and 4.
    if (other.list_order() > old_order) {
      other.set_list_order(static_cast<std::uint16_t>(other.list_order() - 1));
      file.write(i, other);
    }
  }
  return record;
}

void move_in_employee(StaffFile& target, EmployeeRecord moved) {
  moved.set_list_order(next_list_order(largest_list_order(target)));
  moved.set_record_no(0);
  target.append(moved);
}

void restore_employee(StaffFile& file, std::uint64_t position) {
  EmployeeRecord record = file.read(position);
  if (!record.is_deleted()) return;
  record.set_list_order(next_list_order(largest_list_order(file)));
  file.write(position, record);
}

bool renumber_employee(StaffFile& file, std::uint64_t position, std::uint16_t to) {
  EmployeeRecord selected = file.read(position);
  const std::uint16_t from = selected.list_order();
  // A target beyond the largest order would leave a gap in the list.
  if (from == 0 || to == 0 || to > largest_list_order(file)) return false;
  if (to == from) return true;
  const std::uint64_t n = file.count();
  for (std::uint64_t i = 0; i < n; ++i) {
    if (i == position) continue;
    EmployeeRecord other = file.read(i);
    const std::uint16_t order = other.list_order();
    if (order == 0) continue;
    // Moving 5 to 2 turns 2, 3, 4 into 3, 4, 5; moving 2 to 5 turns 3, 4, 5 into 2, 3, 4.
    if (to < from && order >= to && order <= from)
      other.set_list_order(static_cast<std::uint16_t>(order + 1));
    else if (to > from && order >= from && order <= to)
      other.set_list_order(static_cast<std::uint16_t>(order - 1));
    else
      continue;
    file.write(i, other);
  }
  selected.set_list_order(to);
  file.write(position, selected);
  return true;
}

}  // namespace payroll
