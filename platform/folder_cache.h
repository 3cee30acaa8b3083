// The folders' listings the DOS name mapper matches names against, read once per process.
//
// A listing is kept by the folder's host path and checked against the folder's stamp (device,
// inode, modification and change times) each time it is used: a folder changed since it was
// read is read again. The files layer tells the cache of every file the program itself
// creates, renames or deletes, and that folder's listing is dropped, to be read again at its
// next use. A listing read less than two ticks of the file-system clock after the folder
// last changed is not trusted (a change in the same tick would leave the stamp as it was)
// and is read again at its next use. So a listing is used only while the folder has not
// changed since it was read, whoever changed it; lookups in between (the probes for a free
// name, names asked in another case) read nothing.
//
// A name of few spellings in a large folder, when no listing can be trusted, is looked up
// spelling by spelling (SCH1.EL2: eight of them) instead: that costs the same however many
// files the folder holds, where a listing of a folder that gains files every month costs
// more every month. A name of many spellings (a Greek month's XML file) asked of a folder
// not read yet is found by one pass over the entries that compares their leading ASCII
// characters before converting any; a second such name asked of the folder unchanged reads
// the listing whole. Either way the answer is the same.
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
