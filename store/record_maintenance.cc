/*
 * Adds, deletes, restores, moves and renumbers employees in a staff file while keeping their list
 * orders in sequence. A live record has a list order from 1 up; 0 marks a deleted one, which keeps
 * its position in the file. Deleting and renumbering shift the other records to close or open a
 * gap, while added and restored ones go after the largest order in use. Each operation reads the
 * whole file for this, unless it returns early.
 */
#include "store/record_maintenance.h"

#include <algorithm>

#include "core/records/record_file.h"

namespace payroll {

template <class Record>
std::uint16_t largest_list_order(BasicStaffFile<Record>& file) {
  // Stays 0 for an empty file or one whose records are all deleted.
  std::uint16_t largest = 0;
  const std::uint64_t n = file.count();
  for (std::uint64_t i = 0; i < n; ++i) largest = std::max(largest, file.read(i).list_order());
  return largest;
}

// Only numbers the record and returns it; create_employee is what appends it. The record number
// comes from the count, deleted records included, the list order from the largest in use.
template <class Record>
Record new_employee(BasicStaffFile<Record>& file, Record fresh) {
  fresh.set_record_no(next_record_no(file.count()));
  fresh.set_list_order(next_list_order(largest_list_order(file)));
  return fresh;
}

EmployeeRecord new_employee(StaffFile& file) {
  return new_employee(file, EmployeeRecord::new_record());
}

template <class Record>
void create_employee(BasicStaffFile<Record>& file, Record record) {
  file.append(new_employee(file, std::move(record)));
}

template <class Record>
Record delete_employee(BasicStaffFile<Record>& file, std::uint64_t position) {
  Record record = file.read(position);
  const std::uint16_t old_order = record.list_order();
  // Already deleted: shifting the others down again would damage their order.
  if (old_order == 0) return record;
  Record deleted = record;
  deleted.set_list_order(0);
  file.write(position, deleted);
  const std::uint64_t n = file.count();
  for (std::uint64_t i = 0; i < n; ++i) {
    if (i == position) continue;
    Record other = file.read(i);
    // Closes the gap: with orders 1, 2, 3, 4, deleting 2 leaves 1, 0, 2, 3. The caller gets the
    // record as it was, with its old order.
    if (other.list_order() > old_order) {
      other.set_list_order(static_cast<std::uint16_t>(other.list_order() - 1));
      file.write(i, other);
    }
  }
  return record;
}

template <class Record>
void move_in_employee(BasicStaffFile<Record>& target, Record moved) {
  // The order it had in its former file means nothing here, so it goes last in the target's list.
  moved.set_list_order(next_list_order(largest_list_order(target)));
  moved.set_record_no(0);
  target.append(moved);
}

template <class Record>
void restore_employee(BasicStaffFile<Record>& file, std::uint64_t position) {
  Record record = file.read(position);
  // A live record is left alone. A deleted one lost its old order when the gap was closed, so it
  // comes back at the end of the list.
  if (!record.is_deleted()) return;
  record.set_list_order(next_list_order(largest_list_order(file)));
  file.write(position, record);
}

template <class Record>
bool renumber_employee(BasicStaffFile<Record>& file, std::uint64_t position, std::uint16_t to) {
  Record selected = file.read(position);
  const std::uint16_t from = selected.list_order();
  // Refuses a deleted record and an order outside 1 to the largest in use, before anything is
  // written.
  if (from == 0 || to == 0 || to > largest_list_order(file)) return false;
  if (to == from) return true;
  const std::uint64_t n = file.count();
  for (std::uint64_t i = 0; i < n; ++i) {
    if (i == position) continue;
    Record other = file.read(i);
    const std::uint16_t order = other.list_order();
    if (order == 0) continue;
    // Moving 4 to 2 turns 2 into 3 and 3 into 4; moving 2 to 4 turns 3 into 2 and 4 into 3. Orders
    // outside that range stay, and the selected record then takes the freed one.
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

// The two programs' files.
#define PAYROLL_MAINTENANCE_OF(R)                                                       \
  template std::uint16_t largest_list_order(BasicStaffFile<R>&);                        \
  template R new_employee(BasicStaffFile<R>&, R);                                       \
  template void create_employee(BasicStaffFile<R>&, R);                                 \
  template R delete_employee(BasicStaffFile<R>&, std::uint64_t);                        \
  template void move_in_employee(BasicStaffFile<R>&, R);                                \
  template void restore_employee(BasicStaffFile<R>&, std::uint64_t);                    \
  template bool renumber_employee(BasicStaffFile<R>&, std::uint64_t, std::uint16_t);
// The template bodies are in this .cc alone, so another record type needs its own line here or its
// callers will not link.
PAYROLL_MAINTENANCE_OF(EmployeeRecord)
PAYROLL_MAINTENANCE_OF(SubpayRecord)
#undef PAYROLL_MAINTENANCE_OF

}  // namespace payroll
