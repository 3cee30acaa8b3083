#include "platform/folder_cache.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <unordered_map>
#include <vector>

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
  off_t bytes = 0;  // the folder's own size, which grows with its entries; not compared
  friend bool operator==(const Stamp& a, const Stamp& b) {
    return a.device == b.device && a.inode == b.inode && a.modified.tv_sec == b.modified.tv_sec &&
           a.modified.tv_nsec == b.modified.tv_nsec && a.changed.tv_sec == b.changed.tv_sec &&
           a.changed.tv_nsec == b.changed.tv_nsec;
  }
};

// What is known of a folder's entries: all of them once it has been read, or the names
// looked up spelling by spelling so far.
struct Listing {
  Stamp stamp;
  bool settled = false;  // read long enough after the folder's last change to be trusted
  bool whole = false;    // every entry read, not only the names looked up
  // Capitals to the first host name; "" for capitals looked up and not there.
  std::unordered_map<std::string, std::string> by_capitals;
};

// Whether what is read of a folder now, whose last change is stamped `stamp`, can be trusted
// at later uses.
bool settled_now(const Stamp& stamp) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  const long long latest = std::max(nanoseconds(stamp.modified), nanoseconds(stamp.changed));
  return nanoseconds(now) - latest >= settle_nanoseconds();
}

std::unordered_map<std::string, Listing>& listings() {
  static std::unordered_map<std::string, Listing> cache;
  return cache;
}

std::optional<Stamp> stamp_of(const std::string& folder) {
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
  return Stamp{st.st_dev, st.st_ino, st.st_mtim, st.st_ctim, st.st_size};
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
  const bool settled = settled_now(listing.stamp);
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
  listing.settled = settled;
  listing.whole = true;
  return true;
}

// The first by byte order of the names in `folder` whose capitals are `capitals`; nothing
// inside when there is none, nothing at all when the folder cannot be read. A name whose
// leading ASCII characters already differ from the capitals' (another service's file) is
// passed over on a byte comparison, without converting it.
std::optional<std::optional<std::string>> scan_for(const std::string& folder, const std::string& capitals) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return std::nullopt;
  std::optional<std::string> first;
  while (dirent* e = ::readdir(dir)) {
    const char* name = e->d_name;
    bool differs = false;
    for (std::size_t i = 0; name[i] != '\0' && i < capitals.size(); ++i) {
      if (static_cast<unsigned char>(name[i]) >= 0x80 || static_cast<unsigned char>(capitals[i]) >= 0x80) break;
      if (upper(name[i]) != capitals[i]) {
        differs = true;
        break;
      }
    }
    if (differs || (first && std::string_view(name) >= *first)) continue;
    if (capitals_of(name) == capitals) first = name;
  }
  ::closedir(dir);
  return first;
}

// The host spellings of each code-page-737 capital: every name character whose capital it
// is (as capitals_of takes them), in UTF-8.
using Spellings = std::array<std::vector<std::string>, 256>;
const Spellings& spellings_of_capitals() {
  static const Spellings table = [] {
    Spellings t;
    for (int b = 1; b < 256; ++b) {
      const char byte = static_cast<char>(b);
      const std::string spelling = b < 0x80 ? std::string(1, byte) : cp737_to_utf8(std::string_view(&byte, 1));
      const std::optional<std::string> capital = capitals_of(spelling);
      if (!capital || capital->size() != 1) continue;
      std::vector<std::string>& of = t[static_cast<unsigned char>((*capital)[0])];
      if (std::find(of.begin(), of.end(), spelling) == of.end()) of.push_back(spelling);
    }
    return t;
  }();
  return table;
}

// Every host name whose capitals are `capitals`, when there are at most `limit` of them.
std::optional<std::vector<std::string>> names_spelt(const std::string& capitals, std::size_t limit) {
  std::vector<std::string> names{""};
  for (const char c : capitals) {
    const std::vector<std::string>& spellings = spellings_of_capitals()[static_cast<unsigned char>(c)];
    if (names.size() * spellings.size() > limit) return std::nullopt;
    std::vector<std::string> longer;
    longer.reserve(names.size() * spellings.size());
    for (const std::string& name : names)
      for (const std::string& spelling : spellings) longer.push_back(name + spelling);
    names = std::move(longer);
  }
  return names;
}

// Looking up each spelling of a name costs about as much as reading two entries of a
// listing, and a folder's entries take some 40 bytes of its size each: a name of fewer
// spellings than that is looked up spelling by spelling, which costs the same in a folder
// of any size, and saves reading a large folder that grows month after month.
std::size_t spellings_worth_looking_up(const Stamp& stamp) {
  constexpr std::size_t kMostSpellings = 1024;
  return std::min<std::size_t>(kMostSpellings, static_cast<std::size_t>(stamp.bytes) / 40 / 2);
}

// The first by byte order of the names that exist in `folder`.
std::optional<std::string> first_existing(const std::string& folder, const std::vector<std::string>& names) {
  std::optional<std::string> first;
  struct stat st {};
  for (const std::string& name : names)
    if ((!first || name < *first) && ::lstat((folder + "/" + name).c_str(), &st) == 0) first = name;
  return first;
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
  if (capitals.empty()) return std::nullopt;
  std::optional<Stamp> stamp = stamp_of(folder);
  if (!stamp) {
    listings().erase(folder);
    return std::nullopt;
  }
  auto [entry, fresh] = listings().try_emplace(folder);
  Listing& listing = entry->second;
  const bool trusted = !fresh && listing.settled && listing.stamp == *stamp;
  if (trusted) {
    auto it = listing.by_capitals.find(capitals);
    if (it != listing.by_capitals.end())
      return it->second.empty() ? std::nullopt : std::optional<std::string>(it->second);
    if (listing.whole) return std::nullopt;
  }
  if (!trusted) listing = {*stamp, settled_now(*stamp), false, {}};
  const std::optional<std::vector<std::string>> names =
      names_spelt(capitals, spellings_worth_looking_up(*stamp));
  if (names || !trusted) {
    // A name of few spellings is looked up spelling by spelling; the first name of many
    // asked of a folder not read yet, or changed since, by one pass over its entries for
    // it alone. A second such name asked of it unchanged reads it whole (below).
    const std::optional<std::optional<std::string>> found =
        names ? std::optional(first_existing(folder, *names)) : scan_for(folder, capitals);
    if (!found) {
      listings().erase(folder);
      return std::nullopt;
    }
    listing.by_capitals[capitals] = found->value_or("");
    return *found;
  }
  listing.stamp = *stamp;
  if (!read_listing(folder, listing)) {
    listings().erase(folder);
    return std::nullopt;
  }
  auto it = listing.by_capitals.find(capitals);
  if (it == listing.by_capitals.end()) return std::nullopt;
  return it->second;
}

void note_entry_added(const std::string& path) { forget_folder_of(path); }

void note_entry_removed(const std::string& path) { forget_folder_of(path); }

}  // namespace payroll
