#include "store/run_commit.h"

#include <unistd.h>

#include <cstdint>
#include <optional>
#include <string>

#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "store/data_files.h"

namespace payroll {

namespace {

std::string host_path(DataFiles& data, std::string_view dos_name) {
  return data.mapper().map(dos_name).path;
}

JournalTargets journal_targets(DataFiles& data, std::string_view code) {
  return {host_path(data, "MHTR\\" + std::string(code) + ".mtr"),
          host_path(data, std::string(code) + ".eap")};
}

std::string journal_name(std::string_view code) { return "MHTR\\" + std::string(code) + ".jrn"; }

std::string journal_text(JournalOutcome outcome, std::string_view code) {
  const std::string service = std::string("Η καταχώρηση που διακόπηκε στην υπηρεσία "_cp) +
                              std::string(code);
  if (outcome == JournalOutcome::finished) return service + std::string(" ολοκληρώθηκε"_cp);
  return service + std::string(" αναιρέθηκε: το μητρώο είναι όπως πριν από αυτήν"_cp);
}

// Journals the register's and the employee file's old bytes at the places of `run`, and
// its outputs, read and written place by place.
void write_run_journal(const std::string& journal, const RunWrites& run, BinaryFile* register_file,
                       BinaryFile* employee_file) {
  // The sizes are taken once: the service is locked, nothing else changes them.
  const std::uint64_t register_size = register_file ? register_file->size() : 0;
  const std::uint64_t employee_size = employee_file ? employee_file->size() : 0;
  for (const JournalEntry& write : run.writes) {
    const bool in_register = write.file == JournalFile::register_file;
    // A place past the end would grow the file: the run's record is not there.
    if (write.offset + write.bytes.size() > (in_register ? register_size : employee_size))
      throw IoError{100, (in_register ? register_file : employee_file)->path()};
  }
  JournalWriter writer(journal, run.writes.size(), run.outputs.size());
  std::string old;
  for (const JournalEntry& write : run.writes) {
    BinaryFile& file =
        *(write.file == JournalFile::register_file ? register_file : employee_file);
    old.resize(write.bytes.size());
    file.read_at(write.offset, std::span(reinterpret_cast<std::uint8_t*>(old.data()), old.size()));
    writer.add(write, old);
  }
  for (const WrittenFile& output : run.outputs) writer.add(output);
  writer.finish();
}

// The register's places are written once the journal is durable and made durable at once:
// the disk cannot write them sooner, and their write-back, page by page, is what the flush
// waits for (handing it over in batches as they are written gains nothing: the writes are
// much faster than the disk).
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

// The temporary files of outputs that will not be put in place.
void drop_outputs(const RunWrites& run) {
  for (const WrittenFile& output : run.outputs)
    if (file_exists(output.temporary)) ::unlink(output.temporary.c_str());
}

// Journals and writes the run's writes, up to the commit mark.
void post_run(DataFiles& data, std::string_view code, const RunWrites& run) {
  const JournalTargets targets = journal_targets(data, code);
  std::optional<BinaryFile> register_file, employee_file;
  for (const JournalEntry& write : run.writes) {
    if (write.file == JournalFile::register_file && !register_file)
      register_file = BinaryFile::open(targets.register_file);
    if (write.file == JournalFile::employee_file && !employee_file)
      employee_file = BinaryFile::open(targets.employee_file);
  }
  BinaryFile* const reg = register_file ? &*register_file : nullptr;
  BinaryFile* const eap = employee_file ? &*employee_file : nullptr;
  const std::string journal = host_path(data, journal_name(code));
  try {
    write_run_journal(journal, run, reg, eap);
  } catch (...) {
    ::unlink(journal.c_str());  // nothing was posted: a torn journal says nothing
    throw;
  }
  try {
    write_all(run, reg, eap);
    mark_journal_committed(journal);
  } catch (...) {
    try {
      settle_journal(journal, targets);
    } catch (...) {
      // Left for the next open of the service, which rolls back what is left.
    }
    throw;
  }
}

}  // namespace

void commit_run(DataFiles& data, std::string_view code, const RunWrites& run) {
  try {
    if (!run.writes.empty()) post_run(data, code, run);
  } catch (...) {
    drop_outputs(run);
    throw;
  }
  // Committed: an output that cannot be put in place now is put there by the next open.
  put_in_place(run.outputs);
  if (!run.writes.empty()) delete_file(host_path(data, journal_name(code)));
}

void settle_service_journal(DataFiles& data, std::string_view code) {
  const std::string journal = host_path(data, journal_name(code));
  if (!payroll::file_exists(journal)) return;
  try {
    const ServiceLock lock = data.lock_service(code);
    data.notice(journal_text(settle_journal(journal, journal_targets(data, code)), code));
  } catch (const ServiceInUse&) {
    // Another process writes the service: the journal is its run's, at work.
  } catch (...) {
    data.notice(std::string("Η καταχώρηση που διακόπηκε στην υπηρεσία "_cp) + std::string(code) +
                std::string(" δεν αναιρέθηκε: κρατήστε το αρχείο "_cp) + journal_name(code));
    throw;
  }
}

}  // namespace payroll
