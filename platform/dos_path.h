// The DOS names the programs speak ("MHTR\CODE.mtr", "..\xml\", "a:\pay.dat", "nul",
// "lpt1") turned into host paths. Backslashes and slashes separate folders; each part is
// matched on the host folder case-insensitively (code-page-737 capitals, so Greek accents
// and final sigma count as their capital) when no part of exactly that name exists; parts
// that match nothing keep the given spelling, so new files can be created. Names carrying
// Greek (code-page-737) bytes become UTF-8 host names.
//
// Drives: C: (and any other letter set in the settings) is a host folder, C: being the
// installation root unless set otherwise; A: is the diskette folder. "\"-rooted names start
// at the root of their drive, other names at the current folder. ".." may climb up to the
// root of the drive and never above it: a name reaching past the root is IoError{3}, as
// nothing lies above the root of a DOS disk. A: without a diskette folder, or with one that
// does not exist, is IoError{152} (drive not ready); an unknown drive is IoError{15}; a name
// with a control byte is IoError{3}.
//
// The folders are listed once per process and kept while they stand unchanged; the files
// layer keeps the listings up to date with the program's own changes (platform/folder_cache.h
// gives the rule), so a name is matched without reading its folder again.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace payroll {

struct DosPathSettings {
  /// Host folder that is C:\ (absolute).
  std::string installation_root;
  /// Host folder that is A:\; empty when the installation has none.
  std::string diskette_folder;
  /// Further drives (capital letter to host folder); an entry for 'C' replaces the root.
  std::map<char, std::string> drives;
};

/// Where a DOS name leads: a host file, the null device, or printer port 1..4.
struct HostName {
  enum class Kind { file, null_device, printer };
  Kind kind = Kind::file;
  std::string path;      // the host path; "/dev/null" for the null device; empty for a printer
  int printer_port = 0;  // 1..4 for "lpt1".."lpt4" ("prn" is lpt1)
  friend bool operator==(const HostName&, const HostName&) = default;
};

/// True for a name on drive A: ("a:..." or "A:...").
bool on_diskette(std::string_view dos_name);
/// A name on drive A: without its drive part ("a:" and one "\" after it).
std::string_view without_diskette_drive(std::string_view dos_name);

class DosPathMapper {
 public:
  /// Starts in the root of drive C:.
  explicit DosPathMapper(DosPathSettings settings);

  /// The host name of a DOS name (code-page-737 bytes). A device name is recognised as the
  /// last part of a name, in any case, with or without a trailing ":".
  HostName map(std::string_view dos_name) const;

  /// Makes a folder the current one (and its drive the current drive); IoError{3} when it
  /// is not an existing folder.
  void change_folder(std::string_view dos_name);
  /// The current folder as DOS text, e.g. "C:\SXOLEIA" (code-page-737 bytes).
  std::string current_folder() const;
  /// The host path of the current folder.
  std::string current_host_folder() const;

  /// True when drive A: has an existing diskette folder.
  bool diskette_ready() const;

  /// How the clerk is told where a host file went (code-page-737 text): "A:\" and its name
  /// in the diskette folder, "C:\" and its name in the installation root, otherwise the
  /// folder that holds it and its name as they stand on the disk ("prints\DIM1VOL.mis",
  /// "xml\DIM1VOL ΙΑΝΟΥΑΡΙΟΣ 2027.xml", "euro\F0000012.606").
  std::string shown_name(const std::string& host_path) const;

  /// The diskette-folder rule: a name on drive A: is kept while a diskette is ready;
  /// otherwise its drive part ("a:" and one "\" after it) gives way to the current drive's
  /// root and "euro\" ("a:\pay.dat" becomes "D:\euro\pay.dat" on drive D). Other names
  /// are kept. The result is cut to 80 characters.
  std::string diskette_folder(std::string_view dos_name) const;

  /// The host name of a file to be written: the name after the diskette-folder rule, so that
  /// whatever the clerk types for drive A: lands in "euro\" while no diskette is ready.
  /// Every output file made from a DOS name is created through here.
  HostName map_output(std::string_view dos_name) const;

 private:
  struct Resolved {
    char drive;
    std::vector<std::string> parts;  // host (UTF-8) names below the drive root
  };
  std::string drive_root(char drive) const;
  Resolved resolve(std::string_view dos_name) const;
  std::string host_of(const Resolved& r) const;

  DosPathSettings settings_;
  char current_drive_ = 'C';
  std::vector<std::string> current_parts_;
};

}  // namespace payroll
