// For tests: a file that no process may open for writing, root included. Permissions alone
// do not stop root, so the file is also made immutable (the attribute of `chattr +i`) where
// the filesystem and the privileges allow it; the attribute and the permissions are taken
// back when the object goes away, so that the test's folder can be removed. Where neither
// holds (root on a filesystem without the attribute), holds() is false and the test skips.
// Header-only, so it stays out of the programs.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <utility>

namespace payroll::testing {

class WriteProtectedFile {
 public:
  explicit WriteProtectedFile(std::string path) : path_(std::move(path)) {
    ::chmod(path_.c_str(), 0444);
    immutable_ = set_immutable(true);
  }
  ~WriteProtectedFile() {
    if (immutable_) set_immutable(false);
    ::chmod(path_.c_str(), 0644);
  }
  WriteProtectedFile(const WriteProtectedFile&) = delete;
  WriteProtectedFile& operator=(const WriteProtectedFile&) = delete;

  /// True when an open for writing is refused.
  bool holds() const {
    const int fd = ::open(path_.c_str(), O_RDWR);
    if (fd < 0) return true;
    ::close(fd);
    return false;
  }

 private:
  bool set_immutable(bool on) const {
    const int fd = ::open(path_.c_str(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
  }

  std::string path_;
  bool immutable_ = false;
};

/// The reason a test gives when it skips because the file could not be protected.
inline constexpr char kCannotWriteProtect[] =
    "cannot make a file that this user may not open for writing (root, and no immutable "
    "attribute on this filesystem)";

}  // namespace payroll::testing
