// Test helpers of the statements: employees built from a few fields, employee files and
// services held in memory.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/cp737.h"
#include "reports/statements/statement_list.h"
#include "reports/statements/statement_sources.h"

namespace payroll::testing {

/// A live employee named in UTF-8 with valid identifiers, so only what a test sets counts.
inline EmployeeRecord statement_employee(std::string_view surname, std::string_view first_name) {
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_list_order(1);
  r.set_surname(utf8_to_cp737(surname));
  r.set_first_name(utf8_to_cp737(first_name));
  r.set_iban("1601101250000000012300695");
  r.set_tax_id("094014201");
  r.set_amka("15038012348");
  return r;
}

/// Employee records of either program held in memory.
template <class Record>
struct BasicMemoryEmployees final : EmployeeSource<Record> {
  explicit BasicMemoryEmployees(std::vector<Record> r) : records(std::move(r)) {}
  std::vector<Record> records;
  std::size_t record_count() override { return records.size(); }
  Record read(std::size_t n) override { return records.at(n); }
};
using MemoryEmployees = BasicMemoryEmployees<EmployeeRecord>;

/// Services by title (cp737); a service without records list stands for a missing file.
template <class Record>
struct BasicMemoryServices final : BasicStatementServices<Record> {
  struct Service {
    std::string title;
    std::optional<std::vector<Record>> records;
  };
  std::vector<Service> services;
  std::size_t count() override { return services.size(); }
  std::string title(std::size_t i) override { return services.at(i).title; }
  std::unique_ptr<EmployeeSource<Record>> open(std::size_t i) override {
    if (!services.at(i).records) return nullptr;
    return std::make_unique<BasicMemoryEmployees<Record>>(*services.at(i).records);
  }
};
using MemoryServices = BasicMemoryServices<EmployeeRecord>;

}  // namespace payroll::testing
