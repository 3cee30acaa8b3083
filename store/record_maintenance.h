// The operations that change a service's employee payroll file as a whole: create, delete
// (keeping the payroll-list order gap-free), move to another service, restore and renumber.
// Records are never removed: a deleted record keeps its place and its register record, with
// list_order 0. Positions are 0-based record numbers of the file. The operations serve
// both programs' files (StaffFile, SubpayStaffFile): they read only the numbers.
//
// Failures: file errors throw IoError (staff_file.h); a 16-bit number that would pass
// 65,535, or an append to a damaged file, throws RecordRefused before anything is written.
#pragma once

#include <cstdint>

#include "core/records/employee_record.h"
#include "store/staff_file.h"

namespace payroll {

/// The largest list_order of the file (a full scan; deleted records count as 0).
template <class Record>
std::uint16_t largest_list_order(BasicStaffFile<Record>& file);

/// `fresh` (a new record's defaults) numbered for the file: record_no = the number of
/// records + 1 and list_order = the largest + 1. Throws RecordRefused when either would
/// pass 65,535.
template <class Record>
Record new_employee(BasicStaffFile<Record>& file, Record fresh);
/// The permpay record a new employee starts from.
EmployeeRecord new_employee(StaffFile& file);

/// Appends a record made by new_employee() and its empty register record. The numbers are
/// checked again, so a file that changed since new_employee() cannot get a duplicate.
template <class Record>
void create_employee(BasicStaffFile<Record>& file, Record record);

/// Marks the record at `position` deleted (list_order 0) and closes the gap: every live
/// record after it in the list order moves up by one. Returns the record as it was. A record
/// already deleted is left alone and returned as it is.
template <class Record>
Record delete_employee(BasicStaffFile<Record>& file, std::uint64_t position);

/// Appends `moved` (a record of another service) to `target` at the end of its list, with
/// record_no 0 and list_order = the target's largest + 1, and an empty register record.
template <class Record>
void move_in_employee(BasicStaffFile<Record>& target, Record moved);

/// Gives the deleted record at `position` list_order = largest + 1 (the end of the lists).
/// A live record is left alone. Throws RecordRefused when the largest is 65,535.
template <class Record>
void restore_employee(BasicStaffFile<Record>& file, std::uint64_t position);

/// Moves the live record at `position` to place `to` of the payroll list, shifting the live
/// records between its old and new place by one. Returns false, changing nothing, when `to`
/// is 0 or above the largest list_order, or the record is deleted.
template <class Record>
bool renumber_employee(BasicStaffFile<Record>& file, std::uint64_t position, std::uint16_t to);

}  // namespace payroll
