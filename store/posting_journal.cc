/*
 * Encodes, decodes and writes the undo journal of a posting run, and settles one left behind. The
 * put functions and Reader are the two sides of one byte format, so a change to a field's width or
 * order must be made in both. encode_journal and JournalWriter share the put functions; the writer
 * sends its bytes out in blocks and carries the checksum from one to the next. A writer is built
 * with its counts, given its entries, then its outputs, then finished; the commit mark may follow
 * only after that. settle_journal decodes the file and chooses between rolling back, finishing and
 * dropping.
 */
#include "store/posting_journal.h"

#include <array>
#include <span>

#include "core/base/failure.h"
#include "store/whole_file.h"

namespace payroll {

namespace {

constexpr std::string_view kMagic = "PAYJRNL1";
constexpr std::string_view kCommitMark = "COMMITED";

// Writes the low `width` bytes of value, lowest first: 0x1234 in 2 bytes becomes 34 12. Higher
// bytes are not written, so a value must fit its field; the 2-byte length of put_text holds up to
// 65535.
void put(std::string& out, std::uint64_t value, int width) {
  for (int i = 0; i < width; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void put_text(std::string& out, std::string_view text) {
  put(out, text.size(), 2);
  out.append(text);
}

constexpr std::uint32_t kFnvBasis = 2166136261u;
// A journal's bytes are written in blocks of this size, each handed to the disk at once.
constexpr std::size_t kJournalBlock = 1024 * 1024;

// The checksum of bytes that follow those whose checksum is `hash`.
std::uint32_t fnv1a(std::string_view bytes, std::uint32_t hash = kFnvBasis) {
  for (const char c : bytes) {
    // Through uint8_t a byte 0x80 counts as 128; as a signed char it would sign-extend and change
    // the upper bits of the hash too.
    hash ^= static_cast<std::uint8_t>(c);
    hash *= 16777619u;
  }
  return hash;
}

// Reads numbers and texts from the front of the bytes; any read past the end fails it.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool number(int width, std::uint64_t& value) {
    if (bytes_.size() - at_ < static_cast<std::size_t>(width)) return false;
    value = 0;
    for (int i = 0; i < width; ++i)
      value |= std::uint64_t{static_cast<std::uint8_t>(bytes_[at_ + i])} << (8 * i);
    at_ += static_cast<std::size_t>(width);
    return true;
  }
  bool bytes(std::uint64_t size, std::string& out) {
    // Compared by subtraction: at_ never passes the end, so this cannot wrap, whereas at_ + size
    // could with a huge size.
    if (bytes_.size() - at_ < size) return false;
    out.assign(bytes_.substr(at_, size));
    at_ += size;
    return true;
  }
  bool text(std::string& out) {
    std::uint64_t size = 0;
    return number(2, size) && bytes(size, out);
  }
  std::size_t at() const { return at_; }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

std::string folder_of(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  // "mhtr/S.jrn" gives "mhtr", "S.jrn" gives "." and "/S.jrn" keeps the slash, since an empty name
  // would not be the root.
  return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

void write_back(const std::string& path, const std::vector<JournalEntry>& entries, JournalFile which) {
  bool any = false;
  for (const JournalEntry& e : entries) any = any || e.file == which;
  // Leaves before the open, so a run that changed no employee record needs no employee file here.
  if (!any) return;
  BinaryFile file = BinaryFile::open(path);
  const std::uint64_t size = file.size();
  // Checked first: a file shorter than the places it lost is not this run's any more.
  for (const JournalEntry& e : entries)
    if (e.file == which && e.offset + e.bytes.size() > size) throw IoError{100, path};
  // Each place gets its old bytes at a fixed offset, so a rollback that stopped halfway can be
  // repeated from the same journal with the same result.
  for (const JournalEntry& e : entries) {
    if (e.file != which) continue;
    file.write_at(e.offset, std::span(reinterpret_cast<const std::uint8_t*>(e.bytes.data()),
                                      e.bytes.size()));
  }
  file.flush();
}

void remove_if_there(const std::string& path) {
  if (file_exists(path)) delete_file(path);
}

void put_header(std::string& out, std::size_t entries, std::size_t outputs) {
  out.append(kMagic);
  put(out, entries, 4);
  put(out, outputs, 4);
}

void put_entry(std::string& out, const JournalEntry& place, std::string_view bytes) {
  put(out, static_cast<std::uint8_t>(place.file), 1);
  put(out, place.record, 4);
  put(out, place.slot, 1);
  put(out, place.offset, 8);
  put(out, bytes.size(), 4);
  out.append(bytes);
}

void put_output(std::string& out, const WrittenFile& output) {
  put_text(out, output.temporary);
  put_text(out, output.path);
}

}  // namespace

std::string encode_journal(const PostingJournal& journal) {
  std::string out;
  put_header(out, journal.entries.size(), journal.outputs.size());
  for (const JournalEntry& e : journal.entries) put_entry(out, e, e.bytes);
  for (const WrittenFile& f : journal.outputs) put_output(out, f);
  // fnv1a runs before put appends, so the checksum covers everything up to itself.
  put(out, fnv1a(out), 4);
  return out;
}

std::optional<PostingJournal> decode_journal(std::string_view bytes) {
  if (!bytes.starts_with(kMagic)) return std::nullopt;
  Reader in(bytes.substr(kMagic.size()));
  PostingJournal journal;
  std::uint64_t entries = 0, outputs = 0;
  if (!in.number(4, entries) || !in.number(4, outputs)) return std::nullopt;
  for (std::uint64_t i = 0; i < entries; ++i) {
    JournalEntry e;
    std::uint64_t file = 0, record = 0, slot = 0, length = 0;
    // file is tested before the cast below, so only the two JournalFile values get through. A
    // count or length larger than the bytes left ends in a failed read.
    if (!in.number(1, file) || file > 1 || !in.number(4, record) || !in.number(1, slot) ||
        !in.number(8, e.offset) || !in.number(4, length) || !in.bytes(length, e.bytes))
      return std::nullopt;
    e.file = static_cast<JournalFile>(file);
    e.record = static_cast<std::uint32_t>(record);
    e.slot = static_cast<std::uint8_t>(slot);
    journal.entries.push_back(std::move(e));
  }
  for (std::uint64_t i = 0; i < outputs; ++i) {
    WrittenFile f;
    if (!in.text(f.temporary) || !in.text(f.path)) return std::nullopt;
    journal.outputs.push_back(std::move(f));
  }
  // The reader started after the magic, hence the added size. Taken before the checksum is read,
  // body is both the length it covers and its offset.
  const std::size_t body = kMagic.size() + in.at();
  std::uint64_t checksum = 0;
  if (!in.number(4, checksum) || checksum != fnv1a(bytes.substr(0, body))) return std::nullopt;
  // Only an exact match commits; a partial mark, or bytes after a whole one, leaves the journal
  // uncommitted.
  journal.committed = bytes.substr(body + 4) == kCommitMark;
  return journal;
}

void write_journal(const std::string& path, const PostingJournal& journal) {
  JournalWriter writer(path, journal.entries.size(), journal.outputs.size());
  for (const JournalEntry& e : journal.entries) writer.add(e, e.bytes);
  for (const WrittenFile& f : journal.outputs) writer.add(f);
  writer.finish();
}

JournalWriter::JournalWriter(const std::string& path, std::size_t entries, std::size_t outputs)
    : path_(path), file_(BinaryFile::create(path)), checksum_(kFnvBasis) {
  buffer_.reserve(kJournalBlock + 1024);
  put_header(buffer_, entries, outputs);
}

void JournalWriter::add(const JournalEntry& place, std::string_view old_bytes) {
  put_entry(buffer_, place, old_bytes);
  // Tested once the entry is in, so a block may run over kJournalBlock but an entry is never split
  // between two.
  if (buffer_.size() >= kJournalBlock) write_buffer();
}

void JournalWriter::add(const WrittenFile& output) {
  put_output(buffer_, output);
  if (buffer_.size() >= kJournalBlock) write_buffer();
}

void JournalWriter::write_buffer() {
  // Must come before the clear and in file order: each block's hash starts from the last one,
  // which equals a single pass over them all.
  checksum_ = fnv1a(buffer_, checksum_);
  file_.write_at(written_, std::span(reinterpret_cast<const std::uint8_t*>(buffer_.data()), buffer_.size()));
  file_.start_write_back(written_, buffer_.size());
  written_ += buffer_.size();
  buffer_.clear();
}

void JournalWriter::finish() {
  // Hashes the tail and appends the result to that same tail. checksum_ is not advanced, so finish
  // is called once and nothing is added after it.
  put(buffer_, fnv1a(buffer_, checksum_), 4);
  file_.write_at(written_, std::span(reinterpret_cast<const std::uint8_t*>(buffer_.data()), buffer_.size()));
  written_ += buffer_.size();
  buffer_.clear();
  file_.flush();
  sync_folder(folder_of(path_));
}

void mark_journal_committed(const std::string& path) {
  BinaryFile file = BinaryFile::open(path);
  // Goes at the current end, because decode_journal looks for the mark right after the checksum;
  // the journal must be finished and not yet marked.
  file.write_at(file.size(), std::span(reinterpret_cast<const std::uint8_t*>(kCommitMark.data()),
                                       kCommitMark.size()));
  file.flush();
}

JournalOutcome settle_journal(const std::string& path, const JournalTargets& targets) {
  if (!file_exists(path)) return JournalOutcome::none;
  const std::optional<PostingJournal> journal = decode_journal(read_whole_file(path));
  JournalOutcome outcome = JournalOutcome::dropped;
  if (journal && journal->committed) {
    put_in_place(journal->outputs);
    outcome = JournalOutcome::finished;
  } else if (journal) {
    write_back(targets.register_file, journal->entries, JournalFile::register_file);
    write_back(targets.employee_file, journal->entries, JournalFile::employee_file);
    for (const WrittenFile& f : journal->outputs) remove_if_there(f.temporary);
    outcome = JournalOutcome::rolled_back;
  }
  // Reached only if nothing above threw, so a failed step keeps the journal for the next call. One
  // that did not decode comes straight here, with no target opened.
  delete_file(path);
  sync_folder(folder_of(path));
  return outcome;
}

}  // namespace payroll
