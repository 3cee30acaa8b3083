#include "shell/staff_file.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <vector>

#include "core/base/failure.h"
#include "core/records/record_file.h"
#include "core/records/register_record.h"

namespace payroll {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kEmployeeSize = EmployeeRecord::kSize;
const std::size_t kRegisterSize = RegisterRecord::record_size(kPermpayItemCount);

bool same_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// Opens an existing record file for reading and writing; a missing file is DOS code 2, a
// missing folder code 3, anything else access denied.
std::fstream open_record_file(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    const bool folder_there = fs::is_directory(path.parent_path().empty() ? "." : path.parent_path(), ec);
    throw IoError{folder_there ? 2 : 3, path.string()};
  }
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  if (!f) throw IoError{5, path.string()};
  return f;
}

std::uint64_t size_of(std::fstream& f, const fs::path& path) {
  f.clear();
  f.seekg(0, std::ios::end);
  const auto end = f.tellg();
  if (end < 0) throw IoError{100, path.string()};
  return static_cast<std::uint64_t>(end);
}

void write_at(std::fstream& f, const fs::path& path, std::uint64_t offset,
              std::span<const std::uint8_t> bytes) {
  f.clear();
  f.seekp(static_cast<std::streamoff>(offset));
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  f.flush();
  if (!f) throw IoError{101, path.string()};
}

}  // namespace

fs::path find_in_folder(const fs::path& folder, std::string_view name) {
  std::error_code ec;
  const fs::path exact = folder / std::string(name);
  if (fs::exists(exact, ec)) return exact;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec))
    if (same_ignoring_case(entry.path().filename().string(), name)) return entry.path();
  return exact;
}

HostStaffFile::HostStaffFile(const fs::path& folder, std::string_view service_code)
    : eap_path_(find_in_folder(folder, std::string(service_code) + ".eap")),
      mtr_path_(find_in_folder(find_in_folder(folder, "mhtr"), std::string(service_code) + ".mtr")),
      eap_(open_record_file(eap_path_)),
      mtr_(open_record_file(mtr_path_)) {}

std::uint64_t HostStaffFile::count() {
  return record_count(size_of(eap_, eap_path_), kEmployeeSize);
}

EmployeeRecord HostStaffFile::read(std::uint64_t n) {
  if (n >= count()) throw IoError{100, eap_path_.string()};
  std::vector<std::uint8_t> bytes(kEmployeeSize);
  eap_.clear();
  eap_.seekg(static_cast<std::streamoff>(n * kEmployeeSize));
  eap_.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!eap_) throw IoError{100, eap_path_.string()};
  return EmployeeRecord(bytes);
}

void HostStaffFile::write(std::uint64_t n, const EmployeeRecord& record) {
  if (n >= count()) throw IoError{100, eap_path_.string()};
  write_at(eap_, eap_path_, n * kEmployeeSize, record.bytes());
}

void HostStaffFile::append(const EmployeeRecord& record) {
  // Both files are checked before either is written, so a refusal leaves them as they were.
  const std::uint64_t eap_size = size_of(eap_, eap_path_);
  const std::uint64_t mtr_size = size_of(mtr_, mtr_path_);
  check_appendable(eap_path_.filename().string(), eap_size, kEmployeeSize);
  check_appendable(mtr_path_.filename().string(), mtr_size, kRegisterSize);
  write_at(eap_, eap_path_, eap_size, record.bytes());
  write_at(mtr_, mtr_path_, mtr_size, RegisterRecord(kPermpayItemCount).bytes());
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
