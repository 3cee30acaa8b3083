// A run posts all or nothing. It hands over what it writes into the service's files (the new
// bytes at each place of the register and the employee file) and its outputs, written whole
// under their temporary names; commit_run journals and writes them (store/posting_journal.h).
// A journal left by a run that stopped is settled when the service is next opened.
#pragma once

#include <string_view>
#include <vector>

#include "platform/files.h"
#include "store/posting_journal.h"

namespace payroll {

class DataFiles;

struct RunWrites {
  std::vector<JournalEntry> writes;
  std::vector<WrittenFile> outputs;
};

/// Without writes the outputs are put in place. With writes the old bytes of their places and
/// the outputs go first into the journal `MHTR\<code>.jrn`, made durable; then the writes,
/// made durable; then the journal is marked committed, the outputs are put in place and the
/// journal deleted. A failure before the mark rolls back at once (or, failing that, at the
/// next open) and removes the outputs; one after it is finished at the next open. Throws the
/// failure's IoError (IoError{100} for a place past the end of its file).
void commit_run(DataFiles& data, std::string_view code, const RunWrites& run);

/// Settles the journal of service `code`, if there is one and no other process holds the
/// service, and tells the data files' notice what came of it. One that cannot be rolled back
/// is told with the file to keep, and its IoError thrown.
void settle_service_journal(DataFiles& data, std::string_view code);

}  // namespace payroll
