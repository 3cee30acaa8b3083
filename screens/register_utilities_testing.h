// Test helpers for the register checks: the two files of a service written from a few
// employees (name and list_order) and their register records.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/employee_record.h"
#include "core/records/register_record.h"
#include "shell/session_testing.h"
#include "store/staff_file.h"

namespace payroll {

struct TestEmployee {
  std::string_view surname;  // code-page-737, a literal
  std::uint16_t list_order = 1;
  RegisterRecord slots;
};

inline void write_service_files(TestSession& ts, std::string_view code,
                                const std::vector<TestEmployee>& staff) {
  std::vector<EmployeeRecord> records;
  std::string register_bytes;
  for (const TestEmployee& e : staff) {
    EmployeeRecord r = EmployeeRecord::new_record();
    r.set_surname(e.surname);
    r.set_first_name("ΝΙΚΟΣ"_cp);
    r.set_list_order(e.list_order);
    records.push_back(r);
    register_bytes.append(e.slots.bytes().begin(), e.slots.bytes().end());
  }
  write_whole_file(ts.in_folder(std::string(code) + ".eap"), employee_file_bytes(records));
  write_whole_file(ts.in_folder("mhtr/" + std::string(code) + ".mtr"), register_bytes);
}

/// A record with the months 1..last posted (gross 1000.00, no deductions, net 1000.00).
inline RegisterRecord months_posted(int last) {
  RegisterRecord r;
  for (int m = 1; m <= last; ++m) {
    r.set_slot_mark(m, 1);
    for (int item : {0, 11, 14, 42}) r.set_amount(m, item, 1000);
  }
  return r;
}

}  // namespace payroll
