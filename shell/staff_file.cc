#include "shell/staff_file.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "core/base/failure.h"
#include "core/records/record_file.h"
#include "core/records/register_record.h"

namespace payroll {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kEmployeeSize = EmployeeRecord::kSize;
constexpr std::size_t kRegisterSize = RegisterRecord::record_size(kPermpayItemCount);

bool same_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// `name` inside `folder`: the exact entry, else the first entry equal to it without regard
// to Latin case, else folder / name as given (the open then reports it missing).
fs::path find_in_folder(const fs::path& folder, std::string_view name) {
  std::error_code ec;
  const fs::path exact = folder / std::string(name);
  if (fs::exists(exact, ec)) return exact;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec))
    if (same_ignoring_case(entry.path().filename().string(), name)) return entry.path();
  return exact;
}

std::string file_name(RecordFile& f) { return fs::path(f.file().path()).filename().string(); }

}  // namespace

StaffFile::StaffFile(RecordFile employees, RecordFile register_file)
    : employees_(std::move(employees)), register_(std::move(register_file)) {
  if (employees_.record_size() != kEmployeeSize || register_.record_size() != kRegisterSize)
    throw std::invalid_argument("the employee files are not of the permpay layout");
}

EmployeeRecord StaffFile::read(std::uint64_t n) const {
  std::vector<std::uint8_t> bytes(kEmployeeSize);
  employees_.read(n, bytes);
  return EmployeeRecord(bytes);
}

void StaffFile::write(std::uint64_t n, const EmployeeRecord& record) {
  if (n >= count()) throw IoError{100, employees_.file().path()};
  employees_.write(n, record.bytes());
}

void StaffFile::append(const EmployeeRecord& record) {
  // Both files are checked before either is written, so a refusal leaves them as they were.
  check_appendable(file_name(employees_), employees_.file().size(), kEmployeeSize);
  check_appendable(file_name(register_), register_.file().size(), kRegisterSize);
  employees_.append(record.bytes());
  register_.append(RegisterRecord(kPermpayItemCount).bytes());
}

StaffFile open_staff_file(DataFiles& files, std::string_view code) {
  return StaffFile(files.open_payroll_file(code), files.open_register_file(code));
}

StaffFile open_host_staff_file(const fs::path& folder, std::string_view code) {
  const fs::path eap = find_in_folder(folder, std::string(code) + ".eap");
  const fs::path mtr = find_in_folder(find_in_folder(folder, "mhtr"), std::string(code) + ".mtr");
  return StaffFile(RecordFile(BinaryFile::open(eap.string()), kEmployeeSize),
                   RecordFile(BinaryFile::open(mtr.string()), kRegisterSize));
}

std::string employee_file_bytes(std::span<const EmployeeRecord> records) {
  std::string bytes;
  bytes.reserve(records.size() * kEmployeeSize);
  for (const EmployeeRecord& r : records) bytes.append(r.bytes().begin(), r.bytes().end());
  return bytes;
}

std::string register_file_bytes(std::size_t count) {
  return std::string(count * kRegisterSize, '\0');
}

}  // namespace payroll
