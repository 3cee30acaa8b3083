#include "platform/folder_cache.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <unordered_map>

#include "core/base/cp737.h"

namespace payroll {

namespace {

// Two ticks of the kernel's coarse clock, which stamps the folders' times: a change made
// later than that after a listing was read moves the folder's stamp past the one read.
long long settle_nanoseconds() {
  static const long long margin = [] {
    timespec tick{};
    if (::clock_getres(CLOCK_REALTIME_COARSE, &tick) != 0) return 20'000'000LL;
    return 2 * (tick.tv_sec * 1'000'000'000LL + tick.tv_nsec);
  }();
  return margin;
}

long long nanoseconds(const timespec& t) { return t.tv_sec * 1'000'000'000LL + t.tv_nsec; }

struct Stamp {
  dev_t device = 0;
  ino_t inode = 0;
  timespec modified{};
  timespec changed{};
  friend bool operator==(const Stamp& a, const Stamp& b) {
    return a.device == b.device && a.inode == b.inode && a.modified.tv_sec == b.modified.tv_sec &&
           a.modified.tv_nsec == b.modified.tv_nsec && a.changed.tv_sec == b.changed.tv_sec &&
           a.changed.tv_nsec == b.changed.tv_nsec;
  }
};

struct Listing {
  Stamp stamp;
  bool settled = false;  // read long enough after the folder's last change to be trusted
  std::unordered_map<std::string, std::string> by_capitals;  // capitals to the first host name
};

std::unordered_map<std::string, Listing>& listings() {
  static std::unordered_map<std::string, Listing> cache;
  return cache;
}

std::optional<Stamp> stamp_of(const std::string& folder) {
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
  return Stamp{st.st_dev, st.st_ino, st.st_mtim, st.st_ctim};
}

std::optional<std::string> capitals_of(const std::string& host_name) {
  // Most names are plain ASCII, which is its own code-page-737 spelling.
  const bool ascii = std::all_of(host_name.begin(), host_name.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  std::string cp = ascii ? host_name : utf8_to_cp737(host_name, '\0');
  if (cp.find('\0') != std::string::npos) return std::nullopt;
  for (char& c : cp) c = upper(c);
  return cp;
}

bool read_listing(const std::string& folder, Listing& listing) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return false;
  listing.by_capitals.clear();
  while (dirent* e = ::readdir(dir)) {
    std::string name = e->d_name;
    std::optional<std::string> key = capitals_of(name);
    if (!key) continue;
    auto [entry, added] = listing.by_capitals.try_emplace(std::move(*key), name);
    if (!added && name < entry->second) entry->second = std::move(name);
  }
  ::closedir(dir);
  const long long latest =
      std::max(nanoseconds(listing.stamp.modified), nanoseconds(listing.stamp.changed));
  listing.settled = nanoseconds(now) - latest >= settle_nanoseconds();
  return true;
}

std::pair<std::string, std::string> folder_and_name(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// The program has changed the folder of `path`: its listing is read again at its next use.
// Following the change in the cached listing instead would trust a stamp that another
// process's change in the same clock tick leaves as it was.
void forget_folder_of(const std::string& path) { listings().erase(folder_and_name(path).first); }

}  // namespace

std::optional<std::string> folder_entry_by_capitals(const std::string& folder, const std::string& capitals) {
  std::optional<Stamp> stamp = stamp_of(folder);
  if (!stamp) {
    listings().erase(folder);
    return std::nullopt;
  }
  auto [entry, fresh] = listings().try_emplace(folder);
  Listing& listing = entry->second;
  if (fresh || !listing.settled || !(listing.stamp == *stamp)) {
    listing.stamp = *stamp;
    if (!read_listing(folder, listing)) {
      listings().erase(folder);
      return std::nullopt;
    }
  }
  auto it = listing.by_capitals.find(capitals);
  if (it == listing.by_capitals.end()) return std::nullopt;
  return it->second;
}

void note_entry_added(const std::string& path) { forget_folder_of(path); }

void note_entry_removed(const std::string& path) { forget_folder_of(path); }

}  // namespace payroll
