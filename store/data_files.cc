/*
 * Resolves DOS names through the path mapper and returns tables, handles or locks built on the
 * host paths. Each services-list call opens the file for itself and the writing ones flush it, so
 * no handle or cached table lives between calls. Both openings of a service's files follow one
 * sequence: finish the year-end renames, settle the run journal, then open with the record size
 * from the program's traits.
 */
#include "store/data_files.h"

#include <iostream>

#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "core/base/text.h"
#include "store/rename_journal.h"
#include "store/run_commit.h"
#include "store/whole_file.h"

namespace payroll {
namespace {

std::span<const std::uint8_t> bytes_of(const ServicesRecord& r) { return r.bytes(); }

std::string cut(std::string_view t, std::size_t n) { return std::string(t.substr(0, n)); }

}  // namespace

std::string DataFiles::host_path(std::string_view dos_name) const {
  return mapper_.map(dos_name).path;
}

bool DataFiles::file_exists(std::string_view dos_name) const {
  try {
    HostName host = mapper_.map(cut(dos_name, 79));
    return host.kind == HostName::Kind::file && payroll::file_exists(host.path);
  } catch (const IoError&) {
    // An IoError from the mapper or the probe, as for a drive that is not ready, counts as no
    // file.
    return false;
  }
}

ServicesTable DataFiles::load_services_list() const {
  ServicesTable table;
  table.load(read_whole_file(host_path(kServicesListFile)));
  return table;
}

void DataFiles::append_service(const ServicesRecord& record) {
  RecordFile list(BinaryFile::open(host_path(kServicesListFile)), ServicesRecord::kSize);
  list.append(bytes_of(record));
  list.file().flush();
}

void DataFiles::write_service(int index, const ServicesRecord& record) {
  RecordFile list(BinaryFile::open(host_path(kServicesListFile)), ServicesRecord::kSize);
  // Entries count from 1 and file records from 0: entry 2 starts at byte 1 * 166 = 166. The index
  // must be at least 1, as 0 would wrap to a huge record number.
  list.write(static_cast<std::uint64_t>(index - 1), bytes_of(record));
  list.file().flush();
}

void DataFiles::rewrite_services_list(const ServicesTable& table) {
  BinaryFile file = BinaryFile::open(host_path(kServicesListFile));
  // Without this a shorter table would leave old records behind it: after one of two is deleted,
  // 332 bytes must become 166.
  file.truncate(0);
  std::string bytes = table.file_bytes();
  file.write_at(0, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  file.flush();
}

void DataFiles::notice(std::string_view text) const {
  if (notice_) notice_(text);
  else std::cerr << cp737_to_utf8(text) << "\n";
}

ServiceLock DataFiles::lock_service(std::string_view code) const {
  return ServiceLock(mapper_.current_host_folder(), code);
}

StaffFolderLock DataFiles::lock_staff_folder() const {
  return StaffFolderLock(mapper_.current_host_folder(), mapper_.current_folder());
}

std::string DataFiles::year_end_journal(std::string_view code) const {
  return host_path(std::string(code) + ".yend");
}

RecordFile DataFiles::open_payroll_file(std::string_view code, BinaryFile::Access access) {
  // The renames can change which file bears the service's name, so they are completed before the
  // run journal is settled and the file opened.
  finish_rename_journal(year_end_journal(code));
  settle_service_journal(*this, code);
  return RecordFile(BinaryFile::open(host_path(std::string(code) + ".eap"), access),
                    traits_.employee_record_size);
}

RecordFile DataFiles::open_register_file(std::string_view code, BinaryFile::Access access) {
  finish_rename_journal(year_end_journal(code));
  settle_service_journal(*this, code);
  return RecordFile(BinaryFile::open(host_path("MHTR\\" + std::string(code) + ".mtr"), access),
                    traits_.register_record_size);
}

void DataFiles::create_service_files(std::string_view code) {
  const ServiceLock lock = lock_service(code);  // both files are emptied
  BinaryFile::create(host_path(std::string(code) + ".eap"));
  BinaryFile::create(host_path("mhtr\\" + std::string(code) + ".mtr"));
}

std::optional<TextFile> DataFiles::open_bank_list_file(std::string_view code, bool list_mode) {
  if (!list_mode) return std::nullopt;
  // The final m only holds a place; the loop below overwrites it with the character being tried.
  std::string name = cut("PRINTS\\" + std::string(code) + ".elm", 79);
  // The original searched without end when PRINTS was missing; stop at once instead.
  if (!folder_exists(host_path("PRINTS")))
    throw IoError{3, host_path("PRINTS")};
  // An int, because a char could not pass 255 and the loop would not end.
  for (int c = '1'; c <= 255; ++c) {
    if (c == '\\') continue;  // a folder separator, never part of a name
    name.back() = static_cast<char>(c);
    try {
      // Mapped once for the probe and the file: a name not there costs one look at PRINTS.
      const HostName host = mapper_.map(name);
      if (host.kind == HostName::Kind::file && payroll::file_exists(host.path)) continue;
      // Creating the file takes the name, so the next call moves on to the following character.
      return TextFile::create(host.path);
    } catch (const IoError&) {
      // the name cannot be created: try the next character, as the original did
    }
  }
  throw IoError{4, host_path(name)};
}

XmlFile DataFiles::open_xml_file(std::string_view name, bool list_mode) {
  std::string host = list_mode ? host_path(trim_right(name) + ".xml") : host_path("nul");
  return {TextFile::create(host), host};
}

void DataFiles::copy_xml_file(XmlFile& first, XmlFile& second) {
  // Text still in the buffer would be missing from the copy, as the first file is read back
  // through its path while it is open.
  first.file.flush();
  second.file.write(read_whole_file(first.file.working_path()));
}

TextFile DataFiles::create_text_file(std::string_view dos_name) {
  return TextFile::create(mapper_.map_output(cut(dos_name, 80)).path);
}

std::string DataFiles::diskette_folder(std::string_view name) const {
  return mapper_.diskette_folder(name);
}

}  // namespace payroll
