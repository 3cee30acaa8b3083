/*
 * Lists a service's files in a folder and produces the texts shown for them. list_bank_files
 * filters by name, classifies by extension, reads the first line of bank lists only, then sorts
 * and trims to the newest. The kind decides both the description and the mark column. Marks are
 * not set here, so listed entries keep the default 0.
 */
#include "exports/bank_file_list.h"

#include <algorithm>
#include <chrono>
#include <tuple>

#include "core/base/cp737.h"
#include "core/base/dates.h"
#include "core/base/names.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "platform/files.h"

namespace payroll {
namespace {

constexpr std::size_t kDescriptionWidth = 25;
constexpr std::size_t kExtensionWidth = 4;
// Counted from 1, hence the - 1 where it is used as an index.
constexpr std::size_t kTitleColumn = 26;

int calendar_days_from(Date from, Date to) {
  using namespace std::chrono;
  // sys_days counts real days, so month lengths and leap years are respected: 28/2/2026 to
  // 1/3/2026 is 1.
  auto day_number = [](Date d) {
    return sys_days(year_month_day(year(d.year), month(static_cast<unsigned>(d.month)),
                                   day(static_cast<unsigned>(d.day))));
  };
  return static_cast<int>((day_number(to) - day_number(from)).count());
}

std::string first_line_of(const std::string& host_path) {
  TextFile file = TextFile::open_read(host_path);
  // An empty file has no line to read and counts as an empty first line.
  return file.read_line().value_or("");
}

bool older(const BankFileEntry& a, const BankFileEntry& b) {
  auto stamp = [](const BankFileEntry& e) {
    const DateTime& t = e.stamp;
    return std::tuple(t.date.year, t.date.month, t.date.day, t.hour, t.minute, t.second);
  };
  // The name settles equal stamps, because std::sort does not keep the order of equal elements.
  if (stamp(a) != stamp(b)) return stamp(a) < stamp(b);
  return a.name < b.name;
}

}  // namespace

BankFileKind bank_file_kind(std::string_view extension) {
  const std::string ext = upper_text(extension);
  const bool listed = ext.starts_with(".EL") || ext == ".KRA" || ext == ".SUM";
  return listed ? BankFileKind::bank_list : BankFileKind::other;
}

std::string bank_file_description(std::string_view code, std::string_view extension,
                                  std::string_view first_line) {
  if (bank_file_kind(extension) == BankFileKind::other)
    return ("** " + std::string(code) + std::string(extension) + " **")
        .substr(0, kDescriptionWidth);
  // The length test comes first because substr throws when the start lies past the end of the
  // text.
  const std::string title =
      trim_left(first_line.size() >= kTitleColumn ? first_line.substr(kTitleColumn - 1) : "");
  if (upper_text(extension) != ".KRA") return title.substr(0, kDescriptionWidth);
  const std::string_view marker = "(κρατ)"_cp;
  // The title gives way to the marker: 25 less the 6 characters of "(κρατ)" leaves 19 for it.
  return title.substr(0, kDescriptionWidth - marker.size()) + std::string(marker);
}

std::string file_date_text(const DateTime& stamp, Date today) {
  // Negative when the stamp lies after today; the branches below run from there upwards, so each
  // needs only its upper bound.
  const int age = calendar_days_from(stamp.date, today);
  std::string day;
  if (age < 0)
    day = "Μέλλον !!!"_cp;
  else if (age == 0)
    day = "  Σήμερα  "_cp;
  else if (age == 1)
    day = "   Χθές   "_cp;
  else if (age <= 5)
    day = weekday_name(weekday(stamp.date));
  else
    day = digits(static_cast<std::uint16_t>(stamp.date.day), 2) + "-" +
          digits(static_cast<std::uint16_t>(stamp.date.month), 2) + "-" +
          digits(static_cast<std::uint16_t>(stamp.date.year), 4);
  return day + "  " + digits(static_cast<std::uint16_t>(stamp.hour), 2) + ":" +
         digits(static_cast<std::uint16_t>(stamp.minute), 2);
}

std::string mark_text(const BankFileEntry& entry) {
  // Checked before the mark, so a mark on any other file has no effect.
  if (entry.kind == BankFileKind::other) return "*******";
  switch (entry.mark) {
    case 1: return std::string("χωρίς κράτηση "_cp);
    case 2: return std::string("  με κράτηση  "_cp);
    default: return std::string(14, ' ');
  }
}

BankFileListing list_bank_files(const std::string& host_folder, std::string_view code) {
  const std::string wanted = upper_text(code);
  BankFileListing listing;
  for (const FolderEntry& found : list_folder(host_folder)) {
    if (found.is_folder) continue;
    const std::string name = utf8_to_cp737(found.name);
    if (cp737_to_utf8(name) != found.name) continue;  // no DOS name can reach it
    const std::size_t dot = name.find('.');
    // The whole part before the first dot must match, so "SCH10.el1" is not taken for SCH1.
    // Without a dot, npos makes substr return the full name.
    if (upper_text(name.substr(0, dot)) != wanted) continue;
    BankFileEntry entry;
    entry.name = name;
    const std::string extension = dot == std::string::npos ? "" : name.substr(dot);
    entry.extension = extension.substr(0, kExtensionWidth);
    // Judged by the full extension, not the cut one: "SCH1.kra.bak" shows ".kra" but is no bank
    // list.
    entry.kind = bank_file_kind(extension);
    // Uses the name as the folder gave it, since the converted one is in another encoding.
    const std::string host_path = host_folder + "/" + found.name;
    entry.stamp = file_modification_time(host_path);
    const std::string first = entry.kind == BankFileKind::bank_list ? first_line_of(host_path) : "";
    entry.description = bank_file_description(code, extension, first);
    listing.entries.push_back(std::move(entry));
  }
  // Must precede the trimming, which drops entries from the front and so relies on the oldest
  // being there. With 23 entries the first 3 go.
  std::sort(listing.entries.begin(), listing.entries.end(), older);
  auto& entries = listing.entries;
  if (entries.size() > static_cast<std::size_t>(kListedBankFiles)) {
    listing.more = true;
    entries.erase(entries.begin(), entries.end() - kListedBankFiles);
  }
  return listing;
}

}  // namespace payroll
