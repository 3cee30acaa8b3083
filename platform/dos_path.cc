/*
 * Turns a DOS name into a host path in two steps: resolve splits it into a drive letter and a list
 * of host folder names, and host_of joins that list to the drive's host folder. Device names are
 * caught before either step. The current drive and its parts are the only state that changes after
 * construction; change_folder sets both, and relative names start from them. Names for output
 * first pass the diskette rule, then take the same path.
 */
#include "platform/dos_path.h"

#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "platform/files.h"
#include "platform/folder_cache.h"

namespace payroll {

namespace {

bool is_separator(char c) { return c == '\\' || c == '/'; }

// The end of the name counts as a separator, so the last part is stored too; empty parts are
// dropped. The views point into `name`, which must outlive them.
std::vector<std::string_view> split_parts(std::string_view name) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= name.size(); ++i) {
    if (i < name.size() && !is_separator(name[i])) continue;
    if (i > start) parts.push_back(name.substr(start, i - start));
    start = i + 1;
  }
  return parts;
}

std::string capitals(std::string_view cp737) {
  std::string out(cp737);
  for (char& c : out) c = upper(c);
  return out;
}

/// The port of a printer device name ("PRN" is LPT1), 0 for the null device, nothing else.
std::optional<int> device_of(std::string_view dos_name) {
  std::vector<std::string_view> parts = split_parts(dos_name);
  if (parts.empty()) return std::nullopt;
  std::string last = capitals(parts.back());
  if (!last.empty() && last.back() == ':') last.pop_back();
  if (last == "NUL") return 0;
  if (last == "PRN") return 1;
  if (last.size() == 4 && last.compare(0, 3, "LPT") == 0 && last[3] >= '1' && last[3] <= '4')
    return last[3] - '0';
  return std::nullopt;
}

// The host entry of `folder` spelt like `part`: the exact name when it exists, otherwise the
// first (by byte order) whose capitals equal the capitals of `part`, otherwise `part` as given.
std::string match_part(const std::string& folder, std::string_view part) {
  std::string exact = cp737_to_utf8(part);
  // lstat does not follow links, so a link whose target is gone still counts as an existing name.
  struct stat st {};
  if (::lstat((folder + "/" + exact).c_str(), &st) == 0) return exact;
  return folder_entry_by_capitals(folder, capitals(part)).value_or(exact);
}

}  // namespace

DosPathMapper::DosPathMapper(DosPathSettings settings) : settings_(std::move(settings)) {}

std::string DosPathMapper::drive_root(char drive) const {
  // The settings come first, so an entry for 'A' here is returned without the diskette check
  // below.
  if (auto it = settings_.drives.find(drive); it != settings_.drives.end()) return it->second;
  if (drive == 'C') return settings_.installation_root;
  if (drive == 'A') {
    if (!diskette_ready()) throw IoError{152, "A:"};
    return settings_.diskette_folder;
  }
  throw IoError{15, std::string(1, drive) + ":"};
}

bool DosPathMapper::diskette_ready() const {
  return !settings_.diskette_folder.empty() && folder_exists(settings_.diskette_folder);
}

std::string DosPathMapper::shown_name(const std::string& host_path) const {
  namespace fs = std::filesystem;
  const fs::path file = fs::path(host_path).lexically_normal();
  const auto same_folder = [&file](const std::string& folder) {
    if (folder.empty()) return false;
    // Joining an empty name adds a trailing slash, so a folder set as "/x" or "/x/" compares
    // equal.
    const fs::path f = (fs::path(folder) / "").lexically_normal();
    return (file.parent_path() / "").lexically_normal() == f;
  };
  const std::string name = utf8_to_cp737(file.filename().string());
  if (same_folder(settings_.diskette_folder)) return "A:\\" + name;
  if (same_folder(settings_.installation_root)) return "C:\\" + name;
  return utf8_to_cp737(file.parent_path().filename().string()) + "\\" + name;
}

bool on_diskette(std::string_view dos_name) {
  return dos_name.size() >= 2 && (dos_name[0] == 'a' || dos_name[0] == 'A') && dos_name[1] == ':';
}

std::string_view without_diskette_drive(std::string_view dos_name) {
  // The name must have at least two characters, or substr throws; a true on_diskette ensures that.
  std::string_view rest = dos_name.substr(2);
  if (!rest.empty() && rest[0] == '\\') rest.remove_prefix(1);
  return rest;
}

std::string DosPathMapper::diskette_folder(std::string_view dos_name) const {
  std::string name(dos_name);
  // The first three characters of the current folder are its drive root, as "D:\" in "D:\SXOLEIA".
  if (on_diskette(dos_name) && !diskette_ready())
    name = current_folder().substr(0, 3) + "euro\\" + std::string(without_diskette_drive(dos_name));
  return name.substr(0, 80);
}

HostName DosPathMapper::map_output(std::string_view dos_name) const {
  return map(diskette_folder(dos_name));
}

DosPathMapper::Resolved DosPathMapper::resolve(std::string_view dos_name) const {
  std::string_view rest = dos_name;
  Resolved r{current_drive_, {}};
  if (rest.size() >= 2 && rest[1] == ':' && upper(rest[0]) >= 'A' && upper(rest[0]) <= 'Z') {
    r.drive = upper(rest[0]);
    rest.remove_prefix(2);
  }
  std::string root = drive_root(r.drive);
  bool rooted = !rest.empty() && is_separator(rest.front());
  // Only one current folder is kept, so "a:pay.dat" starts at the root of A: while C: is current.
  if (!rooted && r.drive == current_drive_) r.parts = current_parts_;
  for (std::string_view part : split_parts(rest)) {
    if (part == ".") continue;
    if (part == "..") {
      // From "C:\SXOLEIA", the name "..\.." empties the list at its first part and fails at its
      // second.
      if (r.parts.empty()) throw IoError{3, cp737_to_utf8(dos_name)};
      r.parts.pop_back();
      continue;
    }
    for (char c : part)
      if (static_cast<unsigned char>(c) < 32)
        throw IoError{3, cp737_to_utf8(dos_name)};
    // Each part is looked up in the host folder reached so far, so the parts must be taken in
    // order and later ones rely on the spelling already matched.
    r.parts.push_back(match_part(host_of({r.drive, r.parts}), part));
  }
  return r;
}

std::string DosPathMapper::host_of(const Resolved& r) const {
  std::string path = drive_root(r.drive);
  for (const std::string& part : r.parts) path += "/" + part;
  return path;
}

HostName DosPathMapper::map(std::string_view dos_name) const {
  // Devices are checked before the drive, so "z:\lpt2" gives port 2 even when Z: is unknown.
  if (std::optional<int> port = device_of(dos_name)) {
    if (*port == 0) return {HostName::Kind::null_device, "/dev/null", 0};
    return {HostName::Kind::printer, "", *port};
  }
  return {HostName::Kind::file, host_of(resolve(dos_name)), 0};
}

void DosPathMapper::change_folder(std::string_view dos_name) {
  // All that can fail runs before the two assignments, so a refused change leaves the old folder
  // in force.
  Resolved r = resolve(dos_name);
  std::string path = host_of(r);
  if (!folder_exists(path)) throw IoError{3, path};
  current_drive_ = r.drive;
  current_parts_ = std::move(r.parts);
}

std::string DosPathMapper::current_folder() const {
  std::string text(1, current_drive_);
  text += ":\\";
  for (std::size_t i = 0; i < current_parts_.size(); ++i) {
    if (i > 0) text += '\\';
    text += utf8_to_cp737(current_parts_[i]);
  }
  return text;
}

std::string DosPathMapper::current_host_folder() const { return host_of({current_drive_, current_parts_}); }

}  // namespace payroll
