#include "store/service_lock.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <utility>

#include "core/base/cp737.h"
#include "platform/files.h"

namespace payroll {

namespace {

constexpr char kFolderLockName[] = ".staff.lck";

// The lock files this process holds: the open file whose flock it is, how it is held and
// by how many holders. flock belongs to an open file, so a second open of the same file in
// this process would refuse the first one's lock: nested holders share the entry.
struct Held {
  int fd = -1;
  bool exclusive = false;
  int holders = 0;
};

std::map<std::string, Held>& held_locks() {
  static std::map<std::string, Held> locks;
  // A forked child is another process: the holds are its parent's, not its own (the open
  // files it shares go with the exec of a printer command).
  static const int forget_in_child = ::pthread_atfork(nullptr, nullptr, [] { locks.clear(); });
  (void)forget_in_child;
  return locks;
}

bool held_exclusively(const std::string& path) {
  const auto found = held_locks().find(path);
  return found != held_locks().end() && found->second.exclusive;
}

// Takes `path` shared or exclusive without waiting; false when another process holds it so
// that this one cannot have it.
bool take(const std::string& path, bool exclusive) {
  auto found = held_locks().find(path);
  if (found != held_locks().end()) {
    Held& held = found->second;
    if (exclusive && !held.exclusive) {
      if (::flock(held.fd, LOCK_EX | LOCK_NB) != 0) {
        // A refused conversion may have dropped the shared hold: take it back.
        ::flock(held.fd, LOCK_SH | LOCK_NB);
        return false;
      }
      held.exclusive = true;
    }
    ++held.holders;
    return true;
  }
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) throw_io_error(errno, path);
  int locked;
  do {
    locked = ::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return false;
    throw_io_error(error, path);
  }
  held_locks()[path] = {fd, exclusive, 1};
  return true;
}

void let_go(const std::string& path) {
  auto found = held_locks().find(path);
  if (found == held_locks().end() || --found->second.holders > 0) return;
  ::close(found->second.fd);  // closing the last descriptor of the file lets the lock go
  held_locks().erase(found);
}

}  // namespace

namespace {

ServiceInUse in_use(std::string_view what, std::string_view name) {
  return ServiceInUse(std::string(what) + std::string(name) +
                      std::string(" χρησιμοποιείται από άλλη εργασία"_cp));
}

ServiceInUse service_in_use(std::string_view code) { return in_use("Η υπηρεσία "_cp, code); }

}  // namespace

ServiceLock::ServiceLock(const std::string& staff_folder, std::string_view code)
    : folder_lock_(staff_folder + "/" + kFolderLockName),
      service_lock_(staff_folder + "/" + std::string(code) + ".lck") {
  // Under this process's own hold of the whole folder every service is its own.
  if (held_exclusively(folder_lock_)) {
    take(folder_lock_, true);
    service_lock_.clear();
    return;
  }
  if (!take(folder_lock_, false)) throw service_in_use(code);
  try {
    if (!take(service_lock_, true)) throw service_in_use(code);
  } catch (...) {
    let_go(folder_lock_);
    throw;
  }
}

ServiceLock::ServiceLock(ServiceLock&& other) noexcept
    : folder_lock_(std::exchange(other.folder_lock_, {})),
      service_lock_(std::exchange(other.service_lock_, {})) {}

ServiceLock::~ServiceLock() {
  if (!service_lock_.empty()) let_go(service_lock_);
  if (!folder_lock_.empty()) let_go(folder_lock_);
}

StaffFolderLock::StaffFolderLock(const std::string& staff_folder, std::string_view name)
    : folder_lock_(staff_folder + "/" + kFolderLockName) {
  if (!take(folder_lock_, true)) throw in_use("Ο φάκελος "_cp, name);
}

StaffFolderLock::~StaffFolderLock() { let_go(folder_lock_); }

}  // namespace payroll
