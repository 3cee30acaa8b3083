// The services a statement runs over, in a working folder: their titles from its services
// list and their employee payroll files from its data files, opened read-only one at a time
// while the statement reads the service. A service without its file is skipped; a file that
// cannot be opened is its IoError.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "reports/statements/statement_list.h"
#include "reports/statements/statement_sources.h"
#include "store/data_files.h"
#include "store/services_table.h"

namespace payroll {

/// The entries `indexes` (1-based, in that order) of `services`, the list of the folder of
/// `data`; both must outlive the statement.
template <class Record>
class DataFileServices final : public BasicStatementServices<Record> {
 public:
  DataFileServices(DataFiles& data, const ServicesTable& services, std::vector<int> indexes)
      : data_(data), services_(services), indexes_(std::move(indexes)) {}
  std::size_t count() override { return indexes_.size(); }
  std::string title(std::size_t i) override { return services_.at(indexes_.at(i)).title(); }
  std::unique_ptr<EmployeeSource<Record>> open(std::size_t i) override {
    const std::string code = services_.at(indexes_.at(i)).service_code();
    if (!data_.file_exists(code + ".eap")) return nullptr;
    return std::make_unique<FileRecords<Record>>(data_.open_payroll_file(code, BinaryFile::Access::read_only));
  }

 private:
  DataFiles& data_;
  const ServicesTable& services_;
  std::vector<int> indexes_;
};

/// The services whose "Δημ. Ταμείο" begins with the prefix (compared in capitals).
std::vector<int> services_of_treasury(const ServicesTable& services, std::string_view prefix);

}  // namespace payroll
