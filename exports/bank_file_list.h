// The files of one service in the folder of the printouts (PRINTS): every file named as the
// service's file name with any extension (the name compared in capitals, as DOS does), with
// its date and what it holds. Bank lists are the bank list files (extension ".EL" and one
// more character), the charges files (".KRA") and the merged summaries (".SUM"); their
// description is their title (line 1 from column 26, leading blanks removed). A file that
// cannot be read throws IoError{dos_code}.
//
// At most 20 files are kept. When there are more, the 20 newest are kept (the clerk works on
// the latest lists; the warning line tells that older ones exist), and the list is sorted by
// date and time, oldest first, equal stamps by name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/base/date.h"
#include "platform/clock.h"

namespace payroll {

inline constexpr int kListedBankFiles = 20;

enum class BankFileKind { bank_list, other };

struct BankFileEntry {
  std::string name;         ///< the file's DOS name in PRINTS (code-page 737), e.g. "SCH1.el3"
  std::string extension;    ///< the dot and up to 3 characters (".el3"), empty for none
  std::string description;  ///< at most 25 characters
  DateTime stamp;
  BankFileKind kind = BankFileKind::other;
  /// 0 unmarked, 1 "χωρίς κράτηση", 2 "με κράτηση"; bank lists only.
  int mark = 0;
};

struct BankFileListing {
  std::vector<BankFileEntry> entries;
  bool more = false;  ///< files were left out of the 20
};

/// The service's files in `host_folder` (the host path of PRINTS); `code` is the service's
/// file name without trailing blanks.
BankFileListing list_bank_files(const std::string& host_folder, std::string_view code);

/// The kind of a file by its extension (with the dot, any case).
BankFileKind bank_file_kind(std::string_view extension);

/// The description of a file from its first line: bank lists the title, a ".KRA" file the
/// title followed by "(κρατ)", any other file "** " + code + extension + " **".
std::string bank_file_description(std::string_view code, std::string_view extension,
                                  std::string_view first_line);

/// "  Σήμερα  " for today, "   Χθές   " for yesterday, the weekday name for two to five days
/// ago, "Μέλλον !!!" for a day after today, otherwise dd-mm-yyyy; then two blanks and hh:mm.
std::string file_date_text(const DateTime& stamp, Date today);

/// The mark column: "*******" for a file that is no bank list, "χωρίς κράτηση " for mark 1,
/// "  με κράτηση  " for mark 2, blanks for 0.
std::string mark_text(const BankFileEntry& entry);

}  // namespace payroll
