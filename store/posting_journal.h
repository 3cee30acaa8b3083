// The undo journal of a posting run, MHTR\<code>.jrn. Before a run writes what it posts into
// the register (and the employee records back pay updates), it writes here the old bytes of
// every place it will overwrite and the outputs it will put in place, and makes the journal
// durable. Once the writes are durable the journal is marked committed; then the outputs are
// put in place and the journal is deleted. A journal found later belongs to a run that
// stopped: settle_journal rolls one not committed back (old bytes written again, its outputs'
// temporary files removed) and finishes a committed one (its outputs put in place). A journal
// cut short, or whose checksum is wrong, was being written when its run stopped, before
// anything else was touched: it is dropped.
//
//   offset  width  field
//   0       8      "PAYJRNL1"
//   8       4      entries E
//   12      4      outputs O
//   16             E entries: file (1: 0 register, 1 employee file), record number (4),
//                  slot (1, 0 for a whole record), offset in the file (8), length L (4),
//                  the L old bytes
//                  O outputs: length (2) and bytes of the temporary host path, then of the
//                  host path it is put in place as
//           4      FNV-1a checksum of every byte before it
//           8      "COMMITED", appended once the run's writes are durable
//
// Numbers are little-endian. Failures throw IoError naming the file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace payroll {

enum class JournalFile : std::uint8_t { register_file = 0, employee_file = 1 };

/// One place a run overwrites and its bytes: the new ones among the run's writes, the ones
/// it held before in the journal.
struct JournalEntry {
  JournalFile file = JournalFile::register_file;
  std::uint32_t record = 0;
  std::uint8_t slot = 0;
  std::uint64_t offset = 0;
  std::string bytes;
  friend bool operator==(const JournalEntry&, const JournalEntry&) = default;
};

struct PostingJournal {
  std::vector<JournalEntry> entries;
  std::vector<WrittenFile> outputs;
  bool committed = false;
};

/// The journal's bytes without the commit mark.
std::string encode_journal(const PostingJournal& journal);
/// Nothing when the bytes are cut short or the checksum is wrong.
std::optional<PostingJournal> decode_journal(std::string_view bytes);

/// Creates the journal at `path` and makes it and its folder entry durable.
void write_journal(const std::string& path, const PostingJournal& journal);

/// Writes the journal at `path` entry by entry, so that the old bytes of a large run are
/// never all held in memory, and the disk writes each megabyte while the next are read. Its
/// bytes are those of encode_journal for `entries` entries and `outputs` outputs, added in
/// that order. Until finish() the journal is cut short: one left by a run that stops then is
/// dropped.
class JournalWriter {
 public:
  JournalWriter(const std::string& path, std::size_t entries, std::size_t outputs);
  /// The entry of `place` (its file, record, slot and offset) that holds `old_bytes`.
  void add(const JournalEntry& place, std::string_view old_bytes);
  void add(const WrittenFile& output);
  /// Writes the checksum and makes the journal and its folder entry durable.
  void finish();

 private:
  void write_buffer();

  std::string path_;
  BinaryFile file_;
  std::string buffer_;  // encoded bytes not yet written
  std::uint64_t written_ = 0;
  std::uint32_t checksum_;
};
/// Appends the commit mark and makes it durable.
void mark_journal_committed(const std::string& path);

/// The host files a journal's entries belong to.
struct JournalTargets {
  std::string register_file;
  std::string employee_file;
};

enum class JournalOutcome { none, dropped, rolled_back, finished };

/// Settles the journal at `path`, if there is one, and deletes it. A rollback that cannot be
/// done (a file missing, shorter than the journal's places, or not writable) throws its
/// IoError and leaves the journal, so that a later start can roll back once it is mended.
JournalOutcome settle_journal(const std::string& path, const JournalTargets& targets);

}  // namespace payroll
