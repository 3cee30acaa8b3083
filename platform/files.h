// Files and folders over host paths, with every failure thrown as IoError{DOS code, path}:
// the code says what went wrong (its Greek text is the message), the host path which file. Host errors map onto the DOS codes the clerk's messages know:
//
//   host error                                     DOS code
//   ENOENT                                         2 file not found (3 when its folder is missing)
//   ENOTDIR, ENAMETOOLONG, ELOOP                   3 path not found
//   EMFILE, ENFILE                                 4 too many open files
//   EACCES, EPERM, EISDIR, EEXIST, ENOTEMPTY,
//   ETXTBSY, EBUSY; a folder opened as a file      5 access denied
//   EBADF                                          6 invalid handle
//   EINVAL                                         12 invalid access
//   EXDEV                                          17 not the same drive
//   (read past the end)                            100
//   ENOSPC, EDQUOT, EFBIG                          101 disk full
//   EROFS                                          150 write protected
//   ENXIO, ENODEV                                  152 drive not ready
//   ESPIPE                                         156 seek error
//   EPIPE                                          160 device write fault
//   EIO and anything else                          162 general failure
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

namespace payroll {

/// The DOS code of a host errno (table above; ENOENT gives 2).
int dos_code_of_errno(int error);

/// Throws IoError for a failed operation on `path`; ENOENT becomes 3 when the folder that
/// should hold `path` does not exist, or when `path` itself names a folder to be searched.
enum class PathRole { file, folder };
[[noreturn]] void throw_io_error(int error, const std::string& path, PathRole role = PathRole::file);

/// A file of bytes read and written at offsets. Closing discards close errors (nothing is
/// buffered here, so nothing can be lost by it); the destructor closes.
class BinaryFile {
 public:
  enum class Access { read_only, read_write };

  /// Opens an existing file (not a folder).
  static BinaryFile open(const std::string& path, Access access = Access::read_write);
  /// Creates the file, or empties it when it exists; opened for reading and writing.
  static BinaryFile create(const std::string& path);

  BinaryFile(BinaryFile&& other) noexcept;
  BinaryFile& operator=(BinaryFile&& other) noexcept;
  ~BinaryFile();

  /// Fills `out` from `offset`; IoError{100} when the file ends first.
  void read_at(std::uint64_t offset, std::span<std::uint8_t> out) const;
  void write_at(std::uint64_t offset, std::span<const std::uint8_t> data);
  std::uint64_t size() const;
  void truncate(std::uint64_t size);
  /// Starts writing the bytes written at [offset, offset + length) to the disk without
  /// waiting for them, so that a flush() later waits less. Durable only after flush().
  void start_write_back(std::uint64_t offset, std::uint64_t length);
  /// Makes what was written durable on the disk: the bytes and the file's size, not its
  /// times (a run that stops loses at most a modification time).
  void flush();
  void close();
  /// Closes the file without putting a created one in place: its bytes are dropped and a
  /// file of its name is left as it was. Never throws.
  void abandon();
  bool is_open() const { return fd_ >= 0; }
  const std::string& path() const { return path_; }

 private:
  BinaryFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  int fd_ = -1;
  std::string path_;
};

/// A file of fixed-size records without header: record n (from 0) starts at n x size.
/// A torn last record (the size not a multiple) is not counted, and the next append
/// writes over it.
class RecordFile {
 public:
  RecordFile(BinaryFile file, std::size_t record_size) : file_(std::move(file)), record_size_(record_size) {}

  std::uint64_t count() const { return file_.size() / record_size_; }
  /// `record` must be record_size bytes; IoError{100} past the last record.
  void read(std::uint64_t n, std::span<std::uint8_t> record) const;
  /// Every whole record in one read, for a run that works from memory (a partial tail is
  /// left out, as count() leaves it).
  std::vector<std::uint8_t> read_all() const;
  void write(std::uint64_t n, std::span<const std::uint8_t> record);
  /// Writes the record after the last one. A file that does not hold a whole number of
  /// records is damaged: appending would write over its tail, so it is refused with
  /// IoError{12} ("Λάθος είδος αρχείου") naming the file and its size, and nothing is written.
  void append(std::span<const std::uint8_t> record);
  std::size_t record_size() const { return record_size_; }
  BinaryFile& file() { return file_; }

 private:
  BinaryFile file_;
  std::size_t record_size_;
};

/// A created text file written whole under its temporary name, not yet put in place.
struct WrittenFile {
  std::string temporary;
  std::string path;
};

/// A text file read line by line or written through a buffer. Lines end in CR LF or LF;
/// a Ctrl-Z byte ends the text, as DOS editors mark it. close() writes what is buffered and
/// throws when that fails; the destructor does the same but discards the error.
///
/// A created file is never seen half-written: its bytes go to a temporary file beside it,
/// which close() renames over the file's name. When the writing fails, or the file is given
/// up while an exception passes (a run that stops), or a write to it has failed, the
/// temporary file is removed and a file of that name that was there before stays as it was. A device (the null device, a printer
/// port) or a symbolic link is written in place.
///
/// The disk starts writing a created file's bytes each megabyte as they are written, so that
/// making a large file durable (close_unplaced) waits for its last megabyte only.
class TextFile {
 public:
  static TextFile open_read(const std::string& path);
  /// Creates the file for writing, replacing one of the same name when it is closed.
  static TextFile create(const std::string& path);
  /// Opens an existing file for writing at its end.
  static TextFile open_append(const std::string& path);

  TextFile(TextFile&& other) noexcept;
  TextFile& operator=(TextFile&& other) noexcept;
  ~TextFile();

  /// The next line without its line end; nothing at the end of the text.
  std::optional<std::string> read_line();
  void write(std::string_view bytes);
  void flush();
  void close();
  /// Closes the file without putting a created one in place: its bytes are dropped and a
  /// file of its name is left as it was. Never throws.
  void abandon();
  /// Writes out what is buffered, makes a created file durable under its temporary name and
  /// closes it without putting it in place: the caller renames it (put_in_place) once the
  /// rest of its run is safe, or removes it. Nothing for a file written in place (a device,
  /// a link, one opened for appending), which close() ends as usual. Throws as close(), and
  /// again the failure of an earlier write: a file that lost bytes is never handed over.
  std::optional<WrittenFile> close_unplaced();
  bool is_open() const { return fd_ >= 0; }
  /// The file's name, as messages name it.
  const std::string& path() const { return path_; }
  /// Where the bytes written so far are: the temporary file of a created one until close().
  const std::string& working_path() const { return temporary_.empty() ? path_ : temporary_; }

 private:
  TextFile(int fd, std::string path, bool writing) : fd_(fd), path_(std::move(path)), writing_(writing) {}
  bool fill();
  void start_write_back();
  void discard();
  void remove_temporary();

  int fd_ = -1;
  std::string path_;
  std::string temporary_;  // a created file's bytes until close() renames it to path_
  int exceptions_at_create_ = 0;  // std::uncaught_exceptions() when it was created
  int write_failure_ = 0;  // the DOS code of a failed write: a file that lost bytes is never put in place
  std::uint64_t written_ = 0;     // bytes written to a created file's temporary so far
  std::uint64_t written_back_ = 0;  // of which their write-back to the disk has been started
  std::string buffer_;  // bytes read ahead, or bytes not yet written
  std::size_t read_pos_ = 0;
  bool at_end_ = false;
  bool writing_ = false;
};

/// Renames each temporary file over its name (replacing a file there) and makes the renames
/// durable, each folder synchronised once for all its files; a temporary that is gone was
/// put in place before, and nothing is done for it.
void put_in_place(std::span<const WrittenFile> files);
void put_in_place(const WrittenFile& file);

/// True for an existing regular file, hidden (dot) and read-only ones included; a folder
/// never. Never throws.
bool file_exists(const std::string& path);
/// True for an existing folder. Never throws.
bool folder_exists(const std::string& path);

/// Renames a file; IoError{5} when `to` already exists (DOS does not replace on rename).
void rename_file(const std::string& from, const std::string& to);
/// Renames a file over `to` in one step: a reader finds the old file or the new one, never
/// neither. Not durable until the folder is synchronised.
void replace_file(const std::string& from, const std::string& to);
/// Makes the folder's entries (files created, renamed or deleted in it) durable on the disk.
void sync_folder(const std::string& path);
void delete_file(const std::string& path);
void make_folder(const std::string& path);

struct FolderEntry {
  std::string name;
  bool is_folder = false;
  friend bool operator==(const FolderEntry&, const FolderEntry&) = default;
};

/// The entries of a folder sorted by name, without "." and "..".
std::vector<FolderEntry> list_folder(const std::string& path);

/// The local date and time the file was last written.
DateTime file_modification_time(const std::string& path);

}  // namespace payroll
