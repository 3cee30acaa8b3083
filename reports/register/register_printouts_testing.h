// Test fixture of the register printouts: an employee file and a register in memory, a
// service, printer sequences written as visible marks ("{W}" wide on, "{w}" wide off,
// "{12}" pitch 12, "{10}" pitch 10) and the expected printout written as UTF-8 lines.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/cp737.h"
#include "reports/register/register_printouts.h"

namespace payroll::testing {

struct MemoryEmployees : EmployeeFile {
  std::vector<EmployeeRecord> records;
  std::size_t record_count() override { return records.size(); }
  EmployeeRecord read(std::size_t n) override { return records.at(n); }
};

struct MemoryRegister : RegisterFile {
  std::vector<RegisterRecord> records;
  RegisterRecord read(std::size_t n) override { return records.at(n); }
  void write(std::size_t n, const RegisterRecord& r) override { records.at(n) = r; }
};

inline EmployeeRecord person(std::string_view surname, std::string_view first_name) {
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_list_order(1);
  r.set_surname(utf8_to_cp737(surname));
  r.set_first_name(utf8_to_cp737(first_name));
  return r;
}

/// Writes slot `slot` with mark 1 and the given amounts.
inline void post(RegisterRecord& r, int slot, const std::map<int, double>& amounts) {
  r.set_slot_mark(slot, 1);
  for (const auto& [item, amount] : amounts) r.set_amount(slot, item, amount);
}

/// UTF-8 lines, each ending in CR LF, as code-page-737 bytes.
inline std::string lines(std::initializer_list<std::string_view> utf8) {
  std::string text;
  for (std::string_view l : utf8) text += utf8_to_cp737(l) + "\r\n";
  return text;
}

struct PrintoutFixture {
  PrintoutFixture() {
    service.set_title("ΣΧΟΛΕΙΟ"_cp);
    service.set_city("ΑΘΗΝΑ"_cp);
    service.set_public_fund("Α ΑΘΗΝΩΝ"_cp);
    service.set_clearing_officer("ΝΙΚΟΥ ΕΛΕΝΗ"_cp);
    sequences.wide_on = "{W}";
    sequences.wide_off = "{w}";
    sequences.pitch12 = "{12}";
    sequences.pitch10 = "{10}";
  }

  void add(const EmployeeRecord& e, const RegisterRecord& r) {
    employees.records.push_back(e);
    register_file.records.push_back(r);
  }
  RegisterPrintoutContext context(bool vertical_lines = true) {
    return {out, service, sequences, catalogue, 2010, 2011, vertical_lines, false};
  }
  RegisterSources sources() { return {employees, register_file}; }
  /// What was printed, as UTF-8 (the marks stay as they are).
  std::string printed() const { return cp737_to_utf8(out.text()); }

  StringOutput out;
  ServicesRecord service;
  PrinterSequences sequences;
  PayItemsCatalogue catalogue = permpay_catalogue({});
  MemoryEmployees employees;
  MemoryRegister register_file;
};

}  // namespace payroll::testing
