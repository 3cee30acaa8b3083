// Test helpers for the employee files: a temporary working folder holding services'
// employee and register files, records with given list orders, the orders read back.
#pragma once

#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/base/cp737.h"
#include "core/records/employee_record.h"
#include "store/staff_file.h"

namespace payroll {

class TempWorkingFolder {
 public:
  TempWorkingFolder() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("staff-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_ / "mhtr");
  }
  ~TempWorkingFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempWorkingFolder(const TempWorkingFolder&) = delete;
  TempWorkingFolder& operator=(const TempWorkingFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  /// Writes <code>.eap with `records` and mhtr/<code>.mtr with as many empty records.
  void write_service(const std::string& code, const std::vector<EmployeeRecord>& records) const {
    write_bytes(path_ / (code + ".eap"), employee_file_bytes(records));
    write_bytes(path_ / "mhtr" / (code + ".mtr"), register_file_bytes(records.size()));
  }
  static void write_bytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::uintmax_t employee_file_size(const std::string& code) const {
    return std::filesystem::file_size(path_ / (code + ".eap"));
  }
  std::uintmax_t register_file_size(const std::string& code) const {
    return std::filesystem::file_size(path_ / "mhtr" / (code + ".mtr"));
  }

 private:
  std::filesystem::path path_;
};

/// A live record with this list order and record number and the surname given (cp737).
inline EmployeeRecord staff_record(std::uint16_t list_order, std::uint16_t record_no,
                                   std::string_view surname = {},
                                   std::string_view first_name = {}) {
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_list_order(list_order);
  r.set_record_no(record_no);
  r.set_surname(surname);
  r.set_first_name(first_name);
  return r;
}

/// Five records of one service for the name searches: ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΙΩΡΓΟΣ, ΠΑΠΑΣ ΓΙΑΝΝΗΣ,
/// a deleted ΠΑΠΑΣ ΝΙΚΟΣ, ΓΕΩΡΓΙΟΥ ΜΑΡΙΑ and ΑΠΑΠΑΣ ΓΙΑΝΝΗΣ, in this order.
inline std::vector<EmployeeRecord> name_search_staff() {
  EmployeeRecord deleted = staff_record(0, 3, "ΠΑΠΑΣ"_cp, "ΝΙΚΟΣ"_cp);
  return {staff_record(1, 1, "ΠΑΠΑΔΟΠΟΥΛΟΣ"_cp, "ΓΙΩΡΓΟΣ"_cp),
          staff_record(2, 2, "ΠΑΠΑΣ"_cp, "ΓΙΑΝΝΗΣ"_cp), deleted,
          staff_record(3, 4, "ΓΕΩΡΓΙΟΥ"_cp, "ΜΑΡΙΑ"_cp),
          staff_record(4, 5, "ΑΠΑΠΑΣ"_cp, "ΓΙΑΝΝΗΣ"_cp)};
}

/// Records with these list orders in file order, record_no = position + 1.
inline std::vector<EmployeeRecord> staff_with_orders(const std::vector<std::uint16_t>& orders) {
  std::vector<EmployeeRecord> records;
  for (std::uint16_t order : orders)
    records.push_back(staff_record(order, static_cast<std::uint16_t>(records.size() + 1)));
  return records;
}

/// The list orders of the file in file order (either program's file).
template <class Record>
std::vector<std::uint16_t> list_orders(BasicStaffFile<Record>& file) {
  std::vector<std::uint16_t> orders;
  for (std::uint64_t i = 0; i < file.count(); ++i) orders.push_back(file.read(i).list_order());
  return orders;
}

}  // namespace payroll
