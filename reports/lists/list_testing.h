// Test fixture of the payroll-list tests: a service of four employees built by hand, their
// pay worked out by hand (employee B earns nothing), in-memory files and recording hooks.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/base/cp737.h"
#include "reports/lists/list_kinds.h"
#include "reports/lists/list_sources.h"

namespace payroll::testing {

inline EmployeeRecord fixture_employee(std::uint16_t order, std::string_view surname,
                                       std::string_view first_name, std::string_view register_no,
                                       std::uint8_t grade, std::string_view branch,
                                       std::string_view bank_account) {
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_list_order(order);
  r.set_surname(utf8_to_cp737(surname));
  r.set_first_name(utf8_to_cp737(first_name));
  r.set_register_no(register_no);
  r.set_pay_grade(grade);
  r.set_branch(utf8_to_cp737(branch));
  r.set_bank_account(bank_account);
  return r;
}

inline ResultsVector fixture_amounts(const std::map<int, double>& items) {
  ResultsVector v;
  for (const auto& [item, amount] : items) v[item] = amount;
  return v;
}

/// The employee file, in file order: C (order 3), A (order 1), B (order 2, no pay), D (4).
struct FixtureEmployees : EmployeeFile {
  std::vector<EmployeeRecord> records = {
      fixture_employee(3, "ΝΙΚΟΛΑΟΥ", "ΜΑΡΙΑ", "20001", 0, "ΠΕ2", "998877"),
      fixture_employee(1, "ΠΑΠΑΔΟΠΟΥΛΟΣ", "ΓΕΩΡΓΙΟΣ", "10234", 5, "ΠΕ70/4", "0123456789"),
      fixture_employee(2, "ΒΑΣΙΛΕΙΟΥ", "ΑΝΝΑ", "40404", 7, "ΠΕ2", "111"),
      fixture_employee(4, "ΙΩΑΝΝΟΥ", "ΚΩΣΤΑΣ", "30555", 12, "ΔΕ1", "5566778899001"),
  };
  std::size_t record_count() override { return records.size(); }
  EmployeeRecord read(std::size_t n) override { return records.at(n); }
};

/// The pay of each employee by register number, worked by hand so that every balance of
/// the credit note holds: gross = earnings, net = gross - deductions, halves of the net.
struct FixturePay : RecordComputation {
  std::map<std::string, ComputedPay> pay = {
      {"10234", {fixture_amounts({{0, 1000}, {1, 50}, {3, 20}, {11, 1070}, {12, 100}, {13, 30},
                                  {14, 1200}, {15, 60}, {16, 25.50}, {17, 40}, {18, 5}, {19, 10},
                                  {20, 2}, {41, 142.50}, {42, 1057.50}, {43, 528.75}, {44, 528.75}}),
                 0}},
      {"20001", {fixture_amounts({{0, 800}, {2, 25}, {11, 825}, {14, 825}, {15, 30}, {21, 8},
                                  {26, 4}, {40, 40}, {41, 82}, {42, 743}, {43, 371.50}, {44, 371.50}}),
                 1.5}},
      {"40404", {ResultsVector(), 0}},
      {"30555", {fixture_amounts({{0, 650}, {9, 15}, {11, 665}, {13, 12}, {14, 677}, {25, 20},
                                  {27, 5}, {38, 3}, {41, 28}, {42, 649}, {43, 324.50}, {44, 324.50}}),
                 0}},
  };
  ComputedPay compute(const EmployeeRecord& r) override { return pay.at(r.register_no()); }
};

inline ServicesRecord fixture_service() {
  ServicesRecord s;
  s.set_title(utf8_to_cp737("ΔΗΜ. ΣΧΟΛΕΙΟ ΑΡΤΑΣ"));
  s.set_eap_code("12345678");
  s.set_public_fund(utf8_to_cp737("ΑΡΤΑΣ ΚΕΝΤΡΟ"));
  s.set_clearing_officer(utf8_to_cp737("ΓΕΩΡΓΙΟΥ-ΠΑΠΑΔΗΜΗΤΡΙΟΥ ΕΛΕΝΗ "));
  s.set_file_name("SCH1");
  s.set_debit_account("5012345678");
  return s;
}

inline ListHeader fixture_header(int month = 3) {
  ListHeader h;
  h.ministry_heading = utf8_to_cp737("ΥΠΟΥΡΓΕΙΟ ΠΑΙΔΕΙΑΣ");
  h.year = 2010;
  h.service = fixture_service();
  h.list_title = list_title(month, 2010);
  h.heading_title = std::string(payroll_heading_title());
  return h;
}

/// Records what the list hands to the electronic files.
struct RecordingHooks : ListHooks {
  void list_start(bool) override { calls.push_back("start"); }
  void bank_list_line(const EmployeeRecord& r, const ResultsVector&) override {
    calls.push_back("bank " + r.register_no());
  }
  void xml_employee(const PspPerson& p, const ComputedPay&, std::string_view type) override {
    calls.push_back("xml " + p.register_no + " " + std::string(type));
  }
  void list_totals(const ResultsVector& t, bool) override {
    calls.push_back("totals " + std::to_string(t[14]));
  }
  void list_end(const ResultsVector& t) override { calls.push_back("end " + std::to_string(t[17])); }
  std::vector<std::string> calls;
};

/// Picks the given record numbers, then Esc.
struct ScriptedPicker : EmployeePicker {
  explicit ScriptedPicker(std::vector<std::size_t> picks) : left(std::move(picks)) {}
  std::optional<std::size_t> next() override {
    if (left.empty()) return std::nullopt;
    const std::size_t n = left.front();
    left.erase(left.begin());
    return n;
  }
  std::vector<std::size_t> left;
};

}  // namespace payroll::testing
