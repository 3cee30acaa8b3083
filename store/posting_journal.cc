#include "store/posting_journal.h"

#include <array>
#include <span>

#include "core/base/failure.h"
#include "store/whole_file.h"

namespace payroll {

namespace {

constexpr std::string_view kMagic = "PAYJRNL1";
constexpr std::string_view kCommitMark = "COMMITED";

void put(std::string& out, std::uint64_t value, int width) {
  for (int i = 0; i < width; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void put_text(std::string& out, std::string_view text) {
  put(out, text.size(), 2);
  out.append(text);
}

std::uint32_t fnv1a(std::string_view bytes) {
  std::uint32_t hash = 2166136261u;
  for (const char c : bytes) {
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
  return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

void write_back(const std::string& path, const std::vector<JournalEntry>& entries, JournalFile which) {
  bool any = false;
  for (const JournalEntry& e : entries) any = any || e.file == which;
  if (!any) return;
  BinaryFile file = BinaryFile::open(path);
  const std::uint64_t size = file.size();
  // Checked first: a file shorter than the places it lost is not this run's any more.
  for (const JournalEntry& e : entries)
    if (e.file == which && e.offset + e.bytes.size() > size) throw IoError{100, path};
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

}  // namespace

std::string encode_journal(const PostingJournal& journal) {
  std::string out(kMagic);
  put(out, journal.entries.size(), 4);
  put(out, journal.outputs.size(), 4);
  for (const JournalEntry& e : journal.entries) {
    put(out, static_cast<std::uint8_t>(e.file), 1);
    put(out, e.record, 4);
    put(out, e.slot, 1);
    put(out, e.offset, 8);
    put(out, e.bytes.size(), 4);
    out.append(e.bytes);
  }
  for (const WrittenFile& f : journal.outputs) {
    put_text(out, f.temporary);
    put_text(out, f.path);
  }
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
  const std::size_t body = kMagic.size() + in.at();
  std::uint64_t checksum = 0;
  if (!in.number(4, checksum) || checksum != fnv1a(bytes.substr(0, body))) return std::nullopt;
  journal.committed = bytes.substr(body + 4) == kCommitMark;
  return journal;
}

void write_journal(const std::string& path, const PostingJournal& journal) {
  const std::string bytes = encode_journal(journal);
  BinaryFile file = BinaryFile::create(path);
  file.write_at(0, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  file.flush();
  sync_folder(folder_of(path));
}

void mark_journal_committed(const std::string& path) {
  BinaryFile file = BinaryFile::open(path);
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
  delete_file(path);
  sync_folder(folder_of(path));
  return outcome;
}

}  // namespace payroll
