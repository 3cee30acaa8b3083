// The folders' listings the DOS name mapper matches names against, read once per process.
//
// A listing is kept by the folder's host path and checked against the folder's stamp (device,
// inode, modification and change times) each time it is used: a folder changed since it was
// read is read again. The files layer tells the cache of every file the program itself
// creates, renames or deletes, so a cached listing follows the program's own changes without
// being read again. A listing is kept for the process only: every run reads its folders
// afresh, so a change by another process is always seen by the next run, and within a run
// as soon as it moves the folder's stamp. A change by another process that falls in the same
// tick of the file-system clock as the program's listing or one of its own changes there
// leaves the stamp as it was and is seen by the next run.
#pragma once

#include <optional>
#include <string>

namespace payroll {

/// The entry of host folder `folder` whose code-page-737 capitals are `capitals`: the first
/// such name by byte order; nothing when there is none or the folder cannot be listed.
/// Entries whose names have no code-page-737 spelling never match.
std::optional<std::string> folder_entry_by_capitals(const std::string& folder, const std::string& capitals);

/// The program has made an entry at host path `path` (a new file, a folder, a rename's new name).
void note_entry_added(const std::string& path);
/// The program has removed the entry at host path `path` (deleted, or renamed away).
void note_entry_removed(const std::string& path);

}  // namespace payroll
