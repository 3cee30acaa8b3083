/*
 * Wraps POSIX file calls so that a failure leaves as an IoError carrying a DOS code and a path.
 * Binary and record files go straight to the descriptor at byte offsets, while text goes through
 * one buffer that serves either reading or writing. A created text file travels from the buffer to
 * a temporary file, then by rename to its real name, either in close() or in two steps through
 * close_unplaced() and put_in_place(). Calls that add, remove or rename a directory entry also
 * tell the folder cache, after the system call has succeeded.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <utility>

#include "core/base/failure.h"
#include "platform/folder_cache.h"

namespace payroll {

namespace {

constexpr std::size_t kReadChunk = 4096;
// A payroll list, its XML file and its bank list run to megabytes: bytes are written in
// blocks of 64 KiB, so the system call per block costs little beside the copying.
constexpr std::size_t kWriteBlock = 64 * 1024;
constexpr char kCtrlZ = 0x1A;
// A created file's bytes are handed to the disk's write-back each time this many more are
// written: the disk writes while the run goes on.
constexpr std::uint64_t kWriteBackStep = 1024 * 1024;

// The text before the last slash: "a/b.txt" gives "a", "/b.txt" gives "/" and a bare "b.txt" gives
// ".", so the result can be passed to stat or open as it is.
std::string folder_of(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

int open_or_throw(const std::string& path, int flags) {
  int fd;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) throw_io_error(errno, path);
  // Noted even when the file was already there, because open with O_CREAT does not tell the two
  // cases apart.
  if (flags & O_CREAT) note_entry_added(path);
  struct stat st {};
  // The system opens a folder for reading without complaint, so the kind is checked on the open
  // descriptor; EISDIR then gives code 5, the same as when a folder is opened for writing.
  if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    throw_io_error(EISDIR, path);
  }
  return fd;
}

// Starts the write-back of [offset, offset + length) of the file. A file that cannot start
// one (a device, a file system without it) is written back when it is flushed, as before.
void start_write_back_or_throw(int fd, const std::string& path, std::uint64_t offset,
                               std::uint64_t length) {
  if (::sync_file_range(fd, static_cast<off_t>(offset), static_cast<off_t>(length),
                        SYNC_FILE_RANGE_WRITE) != 0 &&
      errno != EINVAL && errno != ESPIPE && errno != ENOSYS && errno != EINTR)
    throw_io_error(errno, path);
}

// Makes the file's bytes and size durable; its times need not be.
void sync_data_or_throw(int fd, const std::string& path) {
  // Devices such as the null device cannot be synchronised; that loses nothing.
  if (::fdatasync(fd) != 0 && errno != EINVAL && errno != EROFS) throw_io_error(errno, path);
}

// For the folder cache a rename is one entry gone and one entry come, possibly in different
// folders. Call it only after the rename has succeeded.
void note_renamed(const std::string& from, const std::string& to) {
  note_entry_removed(from);
  note_entry_added(to);
}

// Loops because the system may take fewer bytes than asked: if 4 of 10 are taken, the next turn
// writes the remaining 6 from data + 4 at offset + 4. With positioned false the offset is ignored
// and bytes go to the descriptor's own position, or to the file's end when it was opened with
// O_APPEND.
void write_all(int fd, const std::string& path, const std::uint8_t* data, std::size_t size,
               std::uint64_t offset, bool positioned) {
  while (size > 0) {
    ssize_t n = positioned ? ::pwrite(fd, data, size, static_cast<off_t>(offset)) : ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw_io_error(errno, path);
    // A write that takes nothing would make this loop turn for ever, so it is reported as a full
    // disk, code 101.
    if (n == 0) throw_io_error(ENOSPC, path);
    data += n;
    size -= static_cast<std::size_t>(n);
    offset += static_cast<std::uint64_t>(n);
  }
}

}  // namespace

// Looks at the number alone, so ENOENT is 2 here; only throw_io_error, which knows the path, can
// turn it into 3.
int dos_code_of_errno(int error) {
  switch (error) {
    case ENOENT: return 2;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return 3;
    case EMFILE:
    case ENFILE: return 4;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EEXIST:
    case ENOTEMPTY:
    case ETXTBSY:
    case EBUSY: return 5;
    case EBADF: return 6;
    case EINVAL: return 12;
    case EXDEV: return 17;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return 101;
    case EROFS: return 150;
    case ENXIO:
    case ENODEV: return 152;
    case ESPIPE: return 156;
    case EPIPE: return 160;
    default: return 162;
  }
}

void throw_io_error(int error, const std::string& path, PathRole role) {
  int code = dos_code_of_errno(error);
  // For a missing "jan/x.txt" the code stays 2 if the folder "jan" exists and becomes 3 if it does
  // not. With PathRole::folder the path is itself the folder looked for, so ENOENT is 3 without a
  // further check.
  if (error == ENOENT && (role == PathRole::folder || !folder_exists(folder_of(path)))) code = 3;
  throw IoError{code, path};
}

// --- BinaryFile ---

BinaryFile BinaryFile::open(const std::string& path, Access access) {
  return BinaryFile(open_or_throw(path, access == Access::read_only ? O_RDONLY : O_RDWR), path);
}

BinaryFile BinaryFile::create(const std::string& path) {
  return BinaryFile(open_or_throw(path, O_RDWR | O_CREAT | O_TRUNC), path);
}

// The source is left with -1, so its destructor closes nothing and the descriptor keeps a single
// owner.
BinaryFile::BinaryFile(BinaryFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

BinaryFile& BinaryFile::operator=(BinaryFile&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

BinaryFile::~BinaryFile() { close(); }

// pread leaves the descriptor's position alone, so reads do not depend on their order. A short
// read is continued from where it stopped; when the file ends early, the bytes already read stay
// in `out` although code 100 is thrown.
void BinaryFile::read_at(std::uint64_t offset, std::span<std::uint8_t> out) const {
  std::size_t done = 0;
  while (done < out.size()) {
    ssize_t n = ::pread(fd_, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw_io_error(errno, path_);
    if (n == 0) throw IoError{100, path_};
    done += static_cast<std::size_t>(n);
  }
}

void BinaryFile::write_at(std::uint64_t offset, std::span<const std::uint8_t> data) {
  write_all(fd_, path_, data.data(), data.size(), offset, true);
}

std::uint64_t BinaryFile::size() const {
  struct stat st {};
  if (fstat(fd_, &st) != 0) throw_io_error(errno, path_);
  return static_cast<std::uint64_t>(st.st_size);
}

void BinaryFile::truncate(std::uint64_t size) {
  if (::ftruncate(fd_, static_cast<off_t>(size)) != 0) throw_io_error(errno, path_);
}

void BinaryFile::start_write_back(std::uint64_t offset, std::uint64_t length) {
  start_write_back_or_throw(fd_, path_, offset, length);
}

void BinaryFile::flush() { sync_data_or_throw(fd_, path_); }

void BinaryFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

// --- RecordFile ---

void RecordFile::read(std::uint64_t n, std::span<std::uint8_t> record) const {
  // With records of 32 bytes, record 3 starts at byte 96. The span is cut to one record, so a
  // longer one is not filled from the record after it.
  file_.read_at(n * record_size_, record.first(std::min(record.size(), record_size_)));
}

std::vector<std::uint8_t> RecordFile::read_all() const {
  // count() rounds down: 100 bytes in records of 32 give 3 records, so 96 bytes are read and the
  // last 4 are left out.
  std::vector<std::uint8_t> bytes(count() * record_size_);
  file_.read_at(0, bytes);
  return bytes;
}

// The new record's number comes from the size: 96 bytes in records of 32 make it record 3, written
// at byte 96. At 100 bytes the remainder is 4 and the call throws before anything is written.
void RecordFile::append(std::span<const std::uint8_t> record) {
  const std::uint64_t size = file_.size();
  if (size % record_size_ != 0)
    throw IoError{12, file_.path()};
  write(size / record_size_, record);
}

void RecordFile::write(std::uint64_t n, std::span<const std::uint8_t> record) {
  // A span longer than a record is cut here, so it cannot run over into the next record; a shorter
  // one changes only the first bytes of the record.
  file_.write_at(n * record_size_, record.first(std::min(record.size(), record_size_)));
}

// --- TextFile ---

TextFile TextFile::open_read(const std::string& path) {
  return TextFile(open_or_throw(path, O_RDONLY), path, false);
}

TextFile TextFile::create(const std::string& path) {
  struct stat st {};
  // lstat looks at a link itself and not at its target. Renaming over a link would replace the
  // link, which is why links take the branch that writes in place.
  const bool exists = ::lstat(path.c_str(), &st) == 0;
  // Devices and links are written where they are; so is a folder, which open refuses.
  if (exists && !S_ISREG(st.st_mode))
    return TextFile(open_or_throw(path, O_WRONLY | O_CREAT | O_TRUNC), path, true);
  // A file that may not be written is not replaced either.
  if (exists && ::access(path.c_str(), W_OK) != 0) throw_io_error(errno, path);
  // Temporary names look like "x.txt.1234-0.tmp", with the process number and a counter. O_EXCL
  // refuses a name already in use, and the loop then tries the next counter. The temporary lies in
  // the same folder as the target because rename cannot cross file systems.
  for (unsigned n = 0;; ++n) {
    std::string temporary =
        path + "." + std::to_string(::getpid()) + "-" + std::to_string(n) + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      note_entry_added(temporary);
      TextFile file(fd, path, true);
      file.temporary_ = std::move(temporary);
      // discard() compares against this count instead of zero. A file created while one exception
      // is already passing stores 1, and so is still put in place if it is destroyed normally
      // while the count is 1; only a further exception drops it.
      file.exceptions_at_create_ = std::uncaught_exceptions();
      return file;
    }
    if (errno != EEXIST && errno != EINTR) throw_io_error(errno, path);
  }
}

TextFile TextFile::open_append(const std::string& path) {
  return TextFile(open_or_throw(path, O_WRONLY | O_APPEND), path, true);
}

// The temporary's name is exchanged for an empty one, since a moved-from string may hold anything;
// the source must not later remove or rename a file it no longer owns.
TextFile::TextFile(TextFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      path_(std::move(other.path_)),
      temporary_(std::exchange(other.temporary_, {})),
      exceptions_at_create_(other.exceptions_at_create_),
      write_failure_(other.write_failure_),
      written_(other.written_),
      written_back_(other.written_back_),
      buffer_(std::move(other.buffer_)),
      read_pos_(other.read_pos_),
      at_end_(other.at_end_),
      writing_(other.writing_) {}

TextFile& TextFile::operator=(TextFile&& other) noexcept {
  if (this != &other) {
    // The file held until now is finished first, as in the destructor: a created one is put in
    // place, or dropped if an exception is passing. An error from that is lost here, so call
    // close() beforehand if it matters.
    discard();
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
    temporary_ = std::exchange(other.temporary_, {});
    exceptions_at_create_ = other.exceptions_at_create_;
    write_failure_ = other.write_failure_;
    written_ = other.written_;
    written_back_ = other.written_back_;
    buffer_ = std::move(other.buffer_);
    read_pos_ = other.read_pos_;
    at_end_ = other.at_end_;
    writing_ = other.writing_;
  }
  return *this;
}

TextFile::~TextFile() { discard(); }

// Shared by the destructor and move assignment, which are noexcept, so an IoError from close()
// must not leave it.
void TextFile::discard() {
  if (fd_ >= 0 && !temporary_.empty() && std::uncaught_exceptions() > exceptions_at_create_) {
    // Given up by a run that stops: what it wrote is not a whole file.
    ::close(fd_);
    fd_ = -1;
    remove_temporary();
    return;
  }
  try {
    close();
  } catch (const IoError&) {
    // The destructor cannot report; callers that care call close() themselves.
  }
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void TextFile::abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  // With the descriptor at -1, a later close() or destructor returns at once and cannot put the
  // file in place.
  remove_temporary();
}

void TextFile::remove_temporary() {
  if (!temporary_.empty() && ::unlink(temporary_.c_str()) == 0) note_entry_removed(temporary_);
  // The name is cleared even if the unlink fails, so the removal is tried once and the object no
  // longer counts as a created file.
  temporary_.clear();
}

// Drops the bytes already handed out before reading more, which moves the unfinished line to the
// front of the buffer. Callers must therefore search again from read_pos_ and not keep older
// indexes.
bool TextFile::fill() {
  if (at_end_) return false;
  buffer_.erase(0, read_pos_);
  read_pos_ = 0;
  char chunk[kReadChunk];
  ssize_t n;
  do {
    n = ::read(fd_, chunk, sizeof chunk);
  } while (n < 0 && errno == EINTR);
  if (n < 0) throw_io_error(errno, path_);
  if (n == 0) {
    at_end_ = true;
    return false;
  }
  buffer_.append(chunk, static_cast<std::size_t>(n));
  return true;
}

// Reads until the buffer holds a line feed or a Ctrl-Z, whichever comes first. For the bytes "a",
// CR, LF, "b", Ctrl-Z, "c" the calls give "a", then "b", then nothing: Ctrl-Z sets at_end_, so
// fill() reads no more, and the buffer with "c" in it is cleared.
std::optional<std::string> TextFile::read_line() {
  std::size_t end;
  while ((end = buffer_.find_first_of(std::string_view("\n\x1A", 2), read_pos_)) == std::string::npos)
    if (!fill()) break;
  if (end != std::string::npos && buffer_[end] == kCtrlZ) at_end_ = true;
  if (end == std::string::npos || buffer_[end] == kCtrlZ) {
    // The last line, without a line end (or cut by Ctrl-Z).
    std::size_t stop = end == std::string::npos ? buffer_.size() : end;
    // Nothing is left after the last line end, so a text that ends in LF does not yield an extra
    // empty line.
    if (stop == read_pos_) {
      buffer_.clear();
      read_pos_ = 0;
      return std::nullopt;
    }
    std::string line = buffer_.substr(read_pos_, stop - read_pos_);
    buffer_.clear();
    read_pos_ = 0;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }
  std::string line = buffer_.substr(read_pos_, end - read_pos_);
  read_pos_ = end + 1;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

void TextFile::write(std::string_view bytes) {
  // Reserved on the first write, so files that are only read never hold a 64 KiB block. Text
  // larger than a block is still appended whole and goes out in one flush.
  if (buffer_.capacity() < kWriteBlock) buffer_.reserve(kWriteBlock);
  buffer_.append(bytes);
  if (buffer_.size() >= kWriteBlock) flush();
}

void TextFile::flush() {
  if (!writing_ || fd_ < 0) return;
  // The buffer is emptied whether the write succeeds or throws, so a failed write is
  // reported once and never repeated by close(); it keeps its capacity for the next block.
  struct EmptiedAfterwards {
    std::string& buffer;
    ~EmptiedAfterwards() { buffer.clear(); }
  } emptied{buffer_};
  try {
    write_all(fd_, path_, reinterpret_cast<const std::uint8_t*>(buffer_.data()), buffer_.size(), 0, false);
    written_ += buffer_.size();
    // Only created files are tracked this way. With full blocks of 64 KiB the sixteenth flush
    // reaches 1 MiB and starts the write-back of that range.
    if (!temporary_.empty() && written_ - written_back_ >= kWriteBackStep) start_write_back();
  } catch (const IoError& e) {
    // Kept after the exception has gone, because the buffer is emptied and a later flush may
    // succeed: without this code close() would rename a file with a gap in it.
    write_failure_ = e.code;
    throw;
  }
}

void TextFile::start_write_back() {
  start_write_back_or_throw(fd_, path_, written_back_, written_ - written_back_);
  written_back_ = written_;
}

void TextFile::close() {
  if (fd_ < 0) return;
  try {
    if (writing_) flush();
  } catch (const IoError&) {
    ::close(fd_);
    fd_ = -1;
    remove_temporary();
    throw;
  }
  const int closed = ::close(fd_);
  // Saved at once, because the unlink in remove_temporary() may overwrite errno.
  const int error = errno;
  fd_ = -1;
  if (temporary_.empty()) return;
  if (write_failure_ != 0) {
    // Bytes are missing from it: the failure was reported when the write failed.
    remove_temporary();
    return;
  }
  // A file system may report a failed write only when the file is closed.
  if (closed != 0 && error != EINTR) {
    remove_temporary();
    throw_io_error(error, path_);
  }
  if (::rename(temporary_.c_str(), path_.c_str()) != 0) {
    const int failed = errno;
    remove_temporary();
    throw_io_error(failed, path_);
  }
  note_renamed(temporary_, path_);
  temporary_.clear();
}

// The order is flush, sync, close, and only then hand over the name: a later rename thus points at
// bytes already on the disk, and a crash cannot leave the real name on an incomplete file.
std::optional<WrittenFile> TextFile::close_unplaced() {
  if (fd_ < 0 || temporary_.empty()) {
    close();
    return std::nullopt;
  }
  try {
    // Thrown inside the try so that an earlier write failure takes the same way out as a new one:
    // the temporary is removed and the caller gets the code.
    if (write_failure_ != 0) throw IoError{write_failure_, path_};
    flush();
    sync_data_or_throw(fd_, path_);
  } catch (const IoError&) {
    abandon();
    throw;
  }
  const int closed = ::close(fd_);
  const int error = errno;
  fd_ = -1;
  if (closed != 0 && error != EINTR) {
    remove_temporary();
    throw_io_error(error, path_);
  }
  // Taking the name out of the object passes ownership to the caller; the destructor will neither
  // rename nor remove the temporary.
  return WrittenFile{std::exchange(temporary_, {}), path_};
}

// Files are renamed in the order given, and the first failure stops the rest, whose temporaries
// stay where they are. The folders are synchronised after all the renames, so ten files in one
// folder cost one sync.
void put_in_place(std::span<const WrittenFile> files) {
  std::vector<std::string> renamed_in;  // the folders whose entries changed, each once
  try {
    for (const WrittenFile& file : files) {
      if (::rename(file.temporary.c_str(), file.path.c_str()) != 0) {
        // ENOENT can also mean that the target's folder is missing. Only when the temporary itself
        // is gone does the file count as placed, which lets the same list be run again after an
        // interruption.
        if (errno == ENOENT && !file_exists(file.temporary)) continue;
        throw_io_error(errno, file.path);
      }
      note_renamed(file.temporary, file.path);
      std::string folder = folder_of(file.path);
      if (std::find(renamed_in.begin(), renamed_in.end(), folder) == renamed_in.end())
        renamed_in.push_back(std::move(folder));
    }
  } catch (const IoError&) {
    // The files put in place before the failure stay there: their renames are made durable.
    for (const std::string& folder : renamed_in) {
      try {
        sync_folder(folder);
      } catch (const IoError&) {
        // The rename's own failure is the one reported.
      }
    }
    throw;
  }
  for (const std::string& folder : renamed_in) sync_folder(folder);
}

void put_in_place(const WrittenFile& file) { put_in_place(std::span(&file, 1)); }

// --- Folders ---

bool file_exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool folder_exists(const std::string& path) {
  struct stat st {};
  // stat follows links, so a link to a folder counts as a folder, and list_folder marks it as one.
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void rename_file(const std::string& from, const std::string& to) {
  struct stat st {};
  // lstat also finds a link whose target is missing, so such a name counts as taken. EEXIST maps
  // to code 5.
  if (::lstat(to.c_str(), &st) == 0) throw_io_error(EEXIST, to);
  if (::rename(from.c_str(), to.c_str()) != 0) throw_io_error(errno, from);
  note_renamed(from, to);
}

void replace_file(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) throw_io_error(errno, from);
  note_renamed(from, to);
}

void sync_folder(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw_io_error(errno, path, PathRole::folder);
  // EINVAL is let pass for file systems that cannot synchronise a folder. The error is stored
  // before the close, which could change errno.
  const int failed = ::fsync(fd) != 0 && errno != EINVAL ? errno : 0;
  ::close(fd);
  if (failed) throw_io_error(failed, path, PathRole::folder);
}

void delete_file(const std::string& path) {
  if (::unlink(path.c_str()) != 0) throw_io_error(errno, path);
  note_entry_removed(path);
}

void make_folder(const std::string& path) {
  if (::mkdir(path.c_str(), 0777) != 0) throw_io_error(errno, path, PathRole::folder);
  note_entry_added(path);
}

std::vector<FolderEntry> list_folder(const std::string& path) {
  DIR* dir = ::opendir(path.c_str());
  if (dir == nullptr) throw_io_error(errno, path, PathRole::folder);
  std::vector<FolderEntry> entries;
  while (dirent* e = ::readdir(dir)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    entries.push_back({name, folder_exists(path + "/" + name)});
  }
  ::closedir(dir);
  // readdir returns entries in no fixed order; sorting by byte value makes the result repeatable,
  // with capitals before small Latin letters.
  std::sort(entries.begin(), entries.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  return entries;
}

DateTime file_modification_time(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) throw_io_error(errno, path);
  return local_date_time(st.st_mtime);
}

}  // namespace payroll
