/*
 * Carries out a list of file renames so that a run broken off part way can be completed later. The
 * list goes into a journal, made durable before the first rename, and the journal is deleted only
 * once the renames are durable. What was already done is not recorded: it is worked out from which
 * source files are gone.
 */
#include "store/rename_journal.h"

#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <string_view>

#include "core/base/failure.h"
#include "platform/files.h"
#include "store/whole_file.h"

namespace payroll {
namespace {

namespace fs = std::filesystem;

// Has no tab, so it cannot be mistaken for a rename; a journal without this line was not written
// to its end.
constexpr std::string_view kEndLine = "end";

std::string folder_of(const std::string& path) { return fs::path(path).parent_path().string(); }

// Works on the text alone: from folder /w/J, the path /w/a.dat becomes ../a.dat. Both paths must
// be absolute or both relative, or the result is empty.
std::string relative_to(const std::string& folder, const std::string& path) {
  return fs::path(path).lexically_relative(folder).string();
}

std::string in_folder(const std::string& folder, std::string_view relative) {
  return (fs::path(folder) / relative).string();
}

// The renames of a journal; nothing for a torn one. A line without its tab is a damaged
// journal, which is kept for the clerk.
std::optional<std::vector<Rename>> read_journal(const std::string& journal) {
  const std::string bytes = read_whole_file(journal);
  const std::string folder = folder_of(journal);
  std::vector<Rename> renames;
  std::size_t at = 0;
  for (std::size_t end; (end = bytes.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string_view line = std::string_view(bytes).substr(at, end - at);
    if (line == kEndLine) return renames;
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos)
      throw IoError{12, journal + ": line " + std::to_string(renames.size() + 1) +
                            " is not a rename; the journal is damaged"};
    renames.push_back({in_folder(folder, line.substr(0, tab)), in_folder(folder, line.substr(tab + 1))});
  }
  return std::nullopt;
}

void sync_folders_of(const std::vector<Rename>& renames, const std::string& journal) {
  std::set<std::string> folders{folder_of(journal)};
  for (const Rename& r : renames) {
    folders.insert(folder_of(r.from));
    folders.insert(folder_of(r.to));
  }
  for (const std::string& folder : folders) sync_folder(folder);
}

// Renames run in list order, so the last missing source marks how far an earlier run came. The
// search goes backwards because an early source may exist again: after A to B and C to A, A is
// there but C is not, so nothing is repeated. Every source must therefore exist before the first
// run.
void run_renames(const std::string& journal, const std::vector<Rename>& renames,
                 const RenameStepHook& before_step) {
  std::size_t next = 0;
  for (std::size_t i = renames.size(); i > 0; --i)
    if (!file_exists(renames[i - 1].from)) {
      next = i;
      break;
    }
  for (; next < renames.size(); ++next) {
    if (before_step) before_step(next);
    replace_file(renames[next].from, renames[next].to);
  }
  // The renames must be durable before the journal goes, or a crash could lose both.
  sync_folders_of(renames, journal);
  if (before_step) before_step(renames.size());
  delete_file(journal);
  sync_folder(folder_of(journal));
}

}  // namespace

void write_rename_journal(const std::string& journal, const std::vector<Rename>& renames) {
  const std::string folder = folder_of(journal);
  std::string text;
  for (const Rename& r : renames)
    text += relative_to(folder, r.from) + '\t' + relative_to(folder, r.to) + '\n';
  text += std::string(kEndLine) + '\n';
  BinaryFile file = BinaryFile::create(journal);
  file.write_at(0, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  file.flush();
  file.close();
  // The sources' folders are synced too: a source whose name was lost in a crash would pass for
  // one already renamed.
  sync_folders_of(renames, journal);
}

void run_rename_journal(const std::string& journal, const RenameStepHook& before_step) {
  const std::optional<std::vector<Rename>> renames = read_journal(journal);
  if (!renames) throw IoError{12, journal + ": the journal is not complete"};
  run_renames(journal, *renames, before_step);
}

JournalFound finish_rename_journal(const std::string& journal) {
  if (!file_exists(journal)) return JournalFound::none;
  const std::optional<std::vector<Rename>> renames = read_journal(journal);
  if (!renames) {
    // Renames start only from a complete journal, so a torn one means that none was made.
    delete_file(journal);
    sync_folder(folder_of(journal));
    return JournalFound::torn;
  }
  run_renames(journal, *renames, {});
  return JournalFound::finished;
}

}  // namespace payroll
