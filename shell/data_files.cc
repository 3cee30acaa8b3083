/*
 * Reads and writes the services list and opens or creates the files of a service, turning DOS
 * names into host paths through mapper_. A run's changes to the employee and register files go
 * through commit_run: the old bytes are journalled, the new ones written, the journal marked
 * committed, the outputs put in place and the journal deleted, in that order. A run cut short
 * leaves its journal behind, and open_payroll_file and open_register_file settle it before they
 * open anything. Settling and the creation of files take the service's lock first.
 */
#include "shell/data_files.h"

#include <unistd.h>

#include <iostream>

#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "core/base/text.h"

namespace payroll {
namespace {

std::span<const std::uint8_t> bytes_of(const ServicesRecord& r) { return r.bytes(); }

std::string cut(std::string_view t, std::size_t n) { return std::string(t.substr(0, n)); }

// One fixed name for each service, so the next open finds what an interrupted run left: code SCH1
// gives MHTR\SCH1.jrn, beside that service's .mtr file.
std::string journal_name(std::string_view code) { return "MHTR\\" + std::string(code) + ".jrn"; }

std::string journal_text(JournalOutcome outcome, std::string_view code) {
  const std::string service = std::string("Η καταχώρηση που διακόπηκε στην υπηρεσία "_cp) +
                              std::string(code);
  if (outcome == JournalOutcome::finished) return service + std::string(" ολοκληρώθηκε"_cp);
  return service + std::string(" αναιρέθηκε: το μητρώο είναι όπως πριν από αυτήν"_cp);
}

// The register's and the employee file's old bytes at the places of `run`.
std::vector<JournalEntry> old_bytes(const RunWrites& run, BinaryFile* register_file,
                                    BinaryFile* employee_file) {
  std::vector<JournalEntry> entries;
  entries.reserve(run.writes.size());
  for (const JournalEntry& write : run.writes) {
    BinaryFile& file =
        *(write.file == JournalFile::register_file ? register_file : employee_file);
    // A place past the end would grow the file: the run's record is not there.
    if (write.offset + write.bytes.size() > file.size()) throw IoError{100, file.path()};
    // The copy keeps the file, offset and length of the new write, and the read then replaces its
    // bytes with those now on disk. A 2-byte write at offset 514 thus gives an entry with the two
    // old bytes of offset 514.
    JournalEntry old = write;
    file.read_at(old.offset, std::span(reinterpret_cast<std::uint8_t*>(old.bytes.data()),
                                       old.bytes.size()));
    entries.push_back(std::move(old));
  }
  return entries;
}

// A pointer may be null only when no write names that file; post_run opens the files from the same
// list. Both files are flushed before returning because the caller marks the journal committed
// next, which must not happen ahead of the data.
void write_all(const RunWrites& run, BinaryFile* register_file, BinaryFile* employee_file) {
  for (const JournalEntry& write : run.writes) {
    BinaryFile& file =
        *(write.file == JournalFile::register_file ? register_file : employee_file);
    file.write_at(write.offset, std::span(reinterpret_cast<const std::uint8_t*>(write.bytes.data()),
                                          write.bytes.size()));
  }
  if (register_file) register_file->flush();
  if (employee_file) employee_file->flush();
}

}  // namespace

std::string DataFiles::host_path(std::string_view dos_name) const {
  return mapper_.map(dos_name).path;
}

// True only for a name that maps to a file, not to another kind such as a device. A name that
// cannot be mapped counts as absent instead of raising IoError, and one longer than 79 characters
// is looked up by its first 79.
bool DataFiles::file_exists(std::string_view dos_name) const {
  try {
    HostName host = mapper_.map(cut(dos_name, 79));
    return host.kind == HostName::Kind::file && payroll::file_exists(host.path);
  } catch (const IoError&) {
    return false;
  }
}

ServicesTable DataFiles::load_services_list() const {
  BinaryFile file = BinaryFile::open(host_path(kServicesListFile), BinaryFile::Access::read_only);
  std::string bytes(file.size(), '\0');
  file.read_at(0, std::span(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()));
  ServicesTable table;
  table.load(bytes);
  return table;
}

void DataFiles::append_service(const ServicesRecord& record) {
  RecordFile list(BinaryFile::open(host_path(kServicesListFile)), ServicesRecord::kSize);
  list.append(bytes_of(record));
  list.file().flush();
}

void DataFiles::write_service(int index, const ServicesRecord& record) {
  RecordFile list(BinaryFile::open(host_path(kServicesListFile)), ServicesRecord::kSize);
  // The index counts from 1 and the records from 0, so index 1 overwrites record 0. An index of 0
  // must not be passed: the cast would turn -1 into a huge record number.
  list.write(static_cast<std::uint64_t>(index - 1), bytes_of(record));
  list.file().flush();
}

void DataFiles::rewrite_services_list(const ServicesTable& table) {
  BinaryFile file = BinaryFile::open(host_path(kServicesListFile));
  // Emptied first, since a table shorter than the old one would otherwise leave old records after
  // its end.
  file.truncate(0);
  std::string bytes = table.file_bytes();
  file.write_at(0, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  file.flush();
}

// These must stay the names that open_payroll_file and open_register_file build, or a journal
// would be settled on other files than those about to be opened.
JournalTargets DataFiles::journal_targets(std::string_view code) const {
  return {host_path("MHTR\\" + std::string(code) + ".mtr"), host_path(std::string(code) + ".eap")};
}

// The text is in code page 737: the callback gets it unchanged, and only the console output is
// converted to UTF-8.
void DataFiles::notice(std::string_view text) const {
  if (notice_) notice_(text);
  else std::cerr << cp737_to_utf8(text) << "\n";
}

void DataFiles::settle_journal_of(std::string_view code) {
  const std::string journal = host_path(journal_name(code));
  if (!payroll::file_exists(journal)) return;
  try {
    const ServiceLock lock = lock_service(code);
    notice(journal_text(settle_journal(journal, journal_targets(code)), code));
  } catch (const ServiceInUse&) {
    // Another process writes the service: the journal is its run's, at work.
  } catch (...) {
    notice(std::string("Η καταχώρηση που διακόπηκε στην υπηρεσία "_cp) + std::string(code) +
           std::string(" δεν αναιρέθηκε: κρατήστε το αρχείο "_cp) + journal_name(code));
    // Passed on so that the caller does not go on to open files that may be half posted.
    throw;
  }
}

namespace {

// The temporary files of outputs that will not be put in place.
void drop_outputs(const RunWrites& run) {
  for (const WrittenFile& output : run.outputs)
    if (payroll::file_exists(output.temporary)) ::unlink(output.temporary.c_str());
}

}  // namespace

void DataFiles::commit_run(std::string_view code, const RunWrites& run) {
  try {
    if (!run.writes.empty()) post_run(code, run);
  } catch (...) {
    drop_outputs(run);
    throw;
  }
  // Committed: an output that cannot be put in place now is put there by the next open.
  for (const WrittenFile& output : run.outputs) put_in_place(output);
  // Deleted last, because the journal also lists the outputs: if putting one in place throws, the
  // list is still there for the next open. A run without writes made no journal.
  if (!run.writes.empty()) delete_file(host_path(journal_name(code)));
}

void DataFiles::post_run(std::string_view code, const RunWrites& run) {
  const JournalTargets targets = journal_targets(code);
  // Each file is opened at its first write and then reused; one the run does not touch stays
  // closed and is passed on as null.
  std::optional<BinaryFile> register_file, employee_file;
  for (const JournalEntry& write : run.writes) {
    if (write.file == JournalFile::register_file && !register_file)
      register_file = BinaryFile::open(targets.register_file);
    if (write.file == JournalFile::employee_file && !employee_file)
      employee_file = BinaryFile::open(targets.employee_file);
  }
  BinaryFile* const reg = register_file ? &*register_file : nullptr;
  BinaryFile* const eap = employee_file ? &*employee_file : nullptr;
  const std::string journal = host_path(journal_name(code));
  try {
    // Must be complete before write_all changes a byte, as the old bytes exist nowhere else
    // afterwards.
    write_journal(journal, {old_bytes(run, reg, eap), run.outputs});
  } catch (...) {
    ::unlink(journal.c_str());  // nothing was posted: a torn journal says nothing
    throw;
  }
  try {
    write_all(run, reg, eap);
    mark_journal_committed(journal);
  } catch (...) {
    try {
      // Settles the failed run at once. An error in here is swallowed so that the caller sees the
      // one that stopped the posting.
      settle_journal(journal, targets);
    } catch (...) {
      // Left for the next open of the service, which rolls back what is left.
    }
    throw;
  }
}

ServiceLock DataFiles::lock_service(std::string_view code) const {
  return ServiceLock(mapper_.current_host_folder(), code);
}

StaffFolderLock DataFiles::lock_staff_folder() const {
  return StaffFolderLock(mapper_.current_host_folder(), mapper_.current_folder());
}

RecordFile DataFiles::open_payroll_file(std::string_view code) {
  settle_journal_of(code);
  return RecordFile(BinaryFile::open(host_path(std::string(code) + ".eap")),
                    traits_.employee_record_size);
}

RecordFile DataFiles::open_register_file(std::string_view code) {
  settle_journal_of(code);
  return RecordFile(BinaryFile::open(host_path("MHTR\\" + std::string(code) + ".mtr")),
                    traits_.register_record_size);
}

void DataFiles::create_service_files(std::string_view code) {
  const ServiceLock lock = lock_service(code);  // both files are emptied
  BinaryFile::create(host_path(std::string(code) + ".eap"));
  BinaryFile::create(host_path("mhtr\\" + std::string(code) + ".mtr"));
}

std::optional<TextFile> DataFiles::open_bank_list_file(std::string_view code, bool list_mode) {
  if (!list_mode || !traits_.writes_bank_list_file) return std::nullopt;
  std::string name = cut("PRINTS\\" + std::string(code) + ".elm", 79);
  // The original searched without end when PRINTS was missing; stop at once instead.
  if (!folder_exists(host_path("PRINTS")))
    throw IoError{3, host_path("PRINTS")};
  // The last letter of the extension is the counter: for SCH1 the names tried are SCH1.el1,
  // SCH1.el2 and so on, and the first one not in use is created. Codes 49 to 255 without the
  // backslash give 206 names, after which IoError 4 is thrown.
  for (int c = '1'; c <= 255; ++c) {
    if (c == '\\') continue;  // a folder separator, never part of a name
    name.back() = static_cast<char>(c);
    if (file_exists(name)) continue;
    try {
      return TextFile::create(host_path(name));
    } catch (const IoError&) {
      // the name cannot be created: try the next character, as the original did
    }
  }
  throw IoError{4, host_path(name)};
}

XmlFile DataFiles::open_xml_file(std::string_view name, bool list_mode) {
  // Outside list mode the output goes to the null device, so callers can write in both cases.
  // Trailing blanks are trimmed to keep them out of the middle of the file name.
  std::string host = list_mode ? host_path(trim_right(name) + ".xml") : host_path("nul");
  return {TextFile::create(host), host};
}

void DataFiles::copy_xml_file(XmlFile& first, XmlFile& second) {
  // The file is read back through a second handle, which would miss text still held in the first
  // one's buffer.
  first.file.flush();
  BinaryFile in = BinaryFile::open(first.file.working_path(), BinaryFile::Access::read_only);
  std::string bytes(in.size(), '\0');
  in.read_at(0, std::span(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()));
  second.file.write(bytes);
}

TextFile DataFiles::create_text_file(std::string_view dos_name) {
  return TextFile::create(mapper_.map_output(cut(dos_name, 80)).path);
}

std::string DataFiles::diskette_folder(std::string_view name) const {
  return mapper_.diskette_folder(name);
}

}  // namespace payroll
