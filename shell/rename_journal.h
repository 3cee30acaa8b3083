// Files replaced together by a row of renames, with a journal so that a kill between two
// renames is finished at the next start instead of leaving a mix of old and new files.
//
// The journal is a text file: one line "<from> TAB <to>" per rename, in the order they run,
// the names relative to the journal's folder, and a last line "end". It is written and
// flushed to the disk, with the folders of every name, before the first rename; the new
// files it renames must be complete and flushed before that. Once it is complete the renames
// are always finished, never undone: the new files are all there, so the way forward needs
// no choice.
//
// Which renames are done: each removes its source, and a source comes back only as the
// target of a later rename (a file renamed away and its successor renamed into its place).
// Walking back from the last rename, the first whose source is gone is therefore the last
// one done, and the renames after it are still to do. This holds as long as nobody moves the
// files by hand while a journal exists.
//
// A journal without its "end" line was cut while it was written, before any rename: it is
// deleted and the files are as they were. Every file error throws IoError with its DOS code;
// the journal then stays for the next start.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace payroll {

/// One rename, as host paths.
struct Rename {
  std::string from;
  std::string to;
};

/// Writes the journal of `renames` (host paths in the journal's folder or below it) and
/// makes it and the folders of all the names durable.
void write_rename_journal(const std::string& journal, const std::vector<Rename>& renames);

/// Called with i before rename i runs, and with the number of renames before the journal is
/// deleted (tests stop the work there).
using RenameStepHook = std::function<void(std::size_t)>;

/// Runs the renames of a complete journal that are still to be done, makes them durable and
/// deletes the journal.
void run_rename_journal(const std::string& journal, const RenameStepHook& before_step = {});

enum class JournalFound { none, torn, finished };

/// What a start finds: no journal; a torn one (deleted, nothing renamed); or a complete one,
/// which is finished.
JournalFound finish_rename_journal(const std::string& journal);

}  // namespace payroll
