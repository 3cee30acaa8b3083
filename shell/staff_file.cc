/*
 * Keeps an employee file and its register file in step through one template, instantiated here for
 * both record types. Each opener, whether it goes through the data-file layer or a host folder,
 * ends in the constructor, which checks both record sizes, so the later calls can rely on
 * Record::kSize. Reading and writing a record touch the employee file alone; append is the one
 * operation that lengthens both. The two functions at the end build the same layout in memory
 * without opening a file.
 */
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

// A register slot grows with the number of pay items, so its size is chosen by record type.
template <class Record>
constexpr std::size_t kRegisterSizeOf = RegisterRecord::record_size(kRegisterItemsOf<Record>);

// The sizes are compared first because std::equal would otherwise read past the end of a shorter
// `b`. The casts matter for Greek file names: std::tolower is undefined for the negative values
// that a signed char gives to bytes above 127.
bool same_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// `name` inside `folder`: the exact entry, else the first entry equal to it without regard
// to Latin case, else folder / name as given (the open then reports it missing).
fs::path find_in_folder(const fs::path& folder, std::string_view name) {
  // With an error_code, a missing folder makes exists() false and the loop empty instead of
  // throwing, so the caller still gets a path to try.
  std::error_code ec;
  const fs::path exact = folder / std::string(name);
  if (fs::exists(exact, ec)) return exact;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec))
    if (same_ignoring_case(entry.path().filename().string(), name)) return entry.path();
  return exact;
}

std::string file_name(RecordFile& f) { return fs::path(f.file().path()).filename().string(); }

template <class Record>
BasicStaffFile<Record> open_host_files(const fs::path& folder, std::string_view code) {
  const fs::path eap = find_in_folder(folder, std::string(code) + ".eap");
  // The subfolder is itself looked up by name, so MHTR and mhtr both serve. If it is absent, the
  // inner call returns folder/mhtr and the outer one adds the file name to it.
  const fs::path mtr = find_in_folder(find_in_folder(folder, "mhtr"), std::string(code) + ".mtr");
  return BasicStaffFile<Record>(RecordFile(BinaryFile::open(eap.string()), Record::kSize),
                                RecordFile(BinaryFile::open(mtr.string()), kRegisterSizeOf<Record>));
}

}  // namespace

template <class Record>
BasicStaffFile<Record>::BasicStaffFile(RecordFile employees, RecordFile register_file)
    : employees_(std::move(employees)), register_(std::move(register_file)) {
  // A file cut into records of another size would give wrong offsets for each record after the
  // first.
  if (employees_.record_size() != Record::kSize ||
      register_.record_size() != kRegisterSizeOf<Record>)
    throw std::invalid_argument("the employee files are not of the record's layout");
}

template <class Record>
Record BasicStaffFile<Record>::read(std::uint64_t n) const {
  // The range check is left to RecordFile::read here, whereas write tests n itself.
  std::vector<std::uint8_t> bytes(Record::kSize);
  employees_.read(n, bytes);
  return Record(bytes);
}

template <class Record>
void BasicStaffFile<Record>::write(std::uint64_t n, const Record& record) {
  // With 12 records n may be 0 to 11. A record at 12 would have no register record beside it, so
  // growth has to go through append.
  if (n >= count()) throw IoError{100, employees_.file().path()};
  employees_.write(n, record.bytes());
}

template <class Record>
void BasicStaffFile<Record>::append(const Record& record) {
  // Both files are checked before either is written, so a refusal leaves them as they were.
  check_appendable(file_name(employees_), employees_.file().size(), Record::kSize);
  check_appendable(file_name(register_), register_.file().size(), kRegisterSizeOf<Record>);
  employees_.append(record.bytes());
  // Built from the same item count as kRegisterSizeOf<Record>, so the new slot has the length that
  // was checked above.
  register_.append(RegisterRecord(kRegisterItemsOf<Record>).bytes());
}

// The member bodies are in this file and the header declares these instantiations extern, so a
// further record type needs a line in both places or it will not link.
template class BasicStaffFile<EmployeeRecord>;
template class BasicStaffFile<SubpayRecord>;

StaffFile open_staff_file(DataFiles& files, std::string_view code, BinaryFile::Access access) {
  return StaffFile(files.open_payroll_file(code, access), files.open_register_file(code, access));
}

SubpayStaffFile open_subpay_staff_file(DataFiles& files, std::string_view code,
                                       BinaryFile::Access access) {
  return SubpayStaffFile(files.open_payroll_file(code, access),
                         files.open_register_file(code, access));
}

StaffFile open_host_staff_file(const fs::path& folder, std::string_view code) {
  return open_host_files<EmployeeRecord>(folder, code);
}

SubpayStaffFile open_host_subpay_staff_file(const fs::path& folder, std::string_view code) {
  return open_host_files<SubpayRecord>(folder, code);
}

std::string employee_file_bytes(std::span<const EmployeeRecord> records) {
  std::string bytes;
  bytes.reserve(records.size() * kEmployeeSize);
  for (const EmployeeRecord& r : records) bytes.append(r.bytes().begin(), r.bytes().end());
  return bytes;
}

// An empty register record is all zero bytes here: a count of 2 gives 2 * 6775 = 13550 of them.
// Pass the number of records given to employee_file_bytes, or the pair will not match.
std::string register_file_bytes(std::size_t count) {
  return std::string(count * kRegisterSize, '\0');
}

}  // namespace payroll
