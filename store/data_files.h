// The data files of a working folder, reached by their fixed names and record sizes so that
// no other part builds a name itself. Every name is a DOS name resolved by the path mapper
// against the current folder. Opening, creating, reading and writing throw IoError with the
// DOS code (a missing "mhtr" folder, for one, is IoError{3} when a register file is opened);
// *file exists*, the diskette test and closing never throw.
//
// Handles are owned by the caller and closed when they go out of scope, so a file is open
// only while the operation that needs it runs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dos_path.h"
#include "platform/files.h"
#include "store/program_traits.h"
#include "store/service_lock.h"
#include "store/services_table.h"

namespace payroll {

inline constexpr char kServicesListFile[] = "sxoleia.dat";

/// One of the two payment-authority files with the host path it was created under, so it
/// can be read back for copying. Outside list mode both are the null device.
struct XmlFile {
  TextFile file;
  std::string host_path;
};

class DataFiles {
 public:
  DataFiles(DosPathMapper& mapper, const ProgramTraits& traits) : mapper_(mapper), traits_(traits) {}

  DosPathMapper& mapper() { return mapper_; }
  const ProgramTraits& traits() const { return traits_; }

  /// True when the name (cut to 79 characters) is an existing file; folders never count.
  bool file_exists(std::string_view dos_name) const;

  // --- Services list "sxoleia.dat" (166-byte records) ----------------------------------
  /// The whole list; IoError{2} when the current folder has none.
  ServicesTable load_services_list() const;
  void append_service(const ServicesRecord& record);
  /// Writes entry `index` (1-based) at its place in the file.
  void write_service(int index, const ServicesRecord& record);
  /// Empties the file and writes the table in order (after a deletion).
  void rewrite_services_list(const ServicesTable& table);

  // --- Files of one service ------------------------------------------------------------
  // Opening either file of a service first finishes a year end that a kill interrupted
  // (its rename journal), then settles a journal left there by a payroll run that stopped
  // (store/run_commit.h), unless another process holds the service: its run is at work. The
  // clerk is told what was found through the notice; a journal that cannot be rolled back is
  // told with the file to keep, and its IoError thrown.

  /// `<code>.eap`, which must exist, with the program's record size. An operation that
  /// only reads opens it read-only, so that a write-protected file or an archive on
  /// read-only media can be read.
  RecordFile open_payroll_file(std::string_view code,
                               BinaryFile::Access access = BinaryFile::Access::read_write);
  /// `MHTR\<code>.mtr`, which must exist, with the program's record size; read-only as above.
  RecordFile open_register_file(std::string_view code,
                                BinaryFile::Access access = BinaryFile::Access::read_write);
  /// Creates both files of a new service empty (truncating any that exist), under the
  /// service's lock.
  void create_service_files(std::string_view code);
  /// The host path of `<code>.yend`, the journal of the renames that switch the service's
  /// files at year end (store/rename_journal.h). Both openings above finish a journal that
  /// a killed year end left, so no command works on a half-switched pair.
  std::string year_end_journal(std::string_view code) const;

  // --- Text files ----------------------------------------------------------------------
  /// `PRINTS\<code>.el` + the first of "1", "2", ... ":", ";", ... for which no file
  /// exists, created for writing. Nothing outside list mode. A missing
  /// PRINTS folder is IoError{3}; no free name up to character 255 is IoError{4}.
  std::optional<TextFile> open_bank_list_file(std::string_view code, bool list_mode);
  /// In list mode `name` without trailing blanks + ".xml" (a long name: blanks and Greek
  /// letters allowed), created or emptied; outside it the null device.
  XmlFile open_xml_file(std::string_view name, bool list_mode);
  /// Reads the first file back from its start and appends it, byte for byte, to the second.
  static void copy_xml_file(XmlFile& first, XmlFile& second);
  /// The name cut to 80 characters, after the diskette-folder rule (below), created or
  /// emptied for writing.
  TextFile create_text_file(std::string_view dos_name);

  // --- One writer per service (store/service_lock.h) --------------------------------------
  /// The service `code` of the current folder, for a run or screen that writes its files.
  ServiceLock lock_service(std::string_view code) const;
  /// The current folder's services list and every service of it (year end, services card).
  StaffFolderLock lock_staff_folder() const;

  /// Where a settled journal is told (code-page-737 text); unset, on the standard error.
  void set_notice(std::function<void(std::string_view)> notice) { notice_ = std::move(notice); }
  void notice(std::string_view text) const;

  // --- Diskette ------------------------------------------------------------------------
  bool diskette_ready() const { return mapper_.diskette_ready(); }
  /// Unchanged when the diskette is ready; otherwise the drive part ("a:\") is replaced by
  /// the current folder's drive and "euro\", e.g. "a:\pay.dat" -> "D:\euro\pay.dat". Cut to 80.
  std::string diskette_folder(std::string_view name) const;

 private:
  std::string host_path(std::string_view dos_name) const;

  DosPathMapper& mapper_;
  const ProgramTraits& traits_;
  std::function<void(std::string_view)> notice_;
};

}  // namespace payroll
