// One tax authority file of one service (exports/tax_text_files.h, exports/tax_fmy_file.h):
// the employee payroll file and the register read side by side, record n with record n,
// and the file's lines written for the records taken. A file error throws IoError (a
// register shorter than the employee file is IoError{100}). Negative amounts are written
// with their sign in the text files; the ΦΜΥ file, whose fields have none, is checked for
// them before it is begun (check_fmy_records).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/date.h"
#include "core/base/program.h"
#include "core/base/report_output.h"
#include "core/records/catalogue.h"
#include "exports/tax_employee.h"
#include "exports/tax_figures.h"
#include "platform/files.h"
#include "reports/lists/list_files.h"

namespace payroll {

/// The three exports, numbered as their menu.
enum class TaxFile { month = 1, year = 2, fmy = 3 };

/// ".txt" for the two text exports, ".fmy" for the ΦΜΥ file.
std::string_view tax_file_extension(TaxFile file);
/// The name offered in the dialog: `PRINTS\<code>` for the month file, `c:\<code>` else.
std::string tax_file_initial_name(TaxFile file, std::string_view service_code);

struct TaxFileRequest {
  TaxFile file = TaxFile::year;
  Program program = Program::permpay;
  bool headings = true;  ///< month file: the heading line first
  int year = 0;          ///< the year of the earnings (ΦΜΥ header, substitute days)
  Date today;            ///< ΦΜΥ header
  std::string service_title;
};

/// The two files of a service, read record by record.
class TaxRecords {
 public:
  TaxRecords(RecordFile& employees, RecordFile& register_file, Program program, int year);
  std::size_t count() const { return static_cast<std::size_t>(employees_.count()); }
  /// The identity of record n; a substitute's days are those of `year` in his service.
  TaxEmployee employee(std::size_t n) const;
  RegisterRecord register_record(std::size_t n);
  Program program() const { return program_; }

 private:
  RecordFile& employees_;
  RecordRegisterFile register_;
  Program program_;
  int year_;
};

/// Writes a file's opening (the month file's heading line when asked, the ΦΜΥ header,
/// employer and totals records) when made, then one line per record handed in.
class TaxFileWriter {
 public:
  TaxFileWriter(ReportOutput& out, const TaxFileRequest& request);
  /// The line of record n (the month file: of slot `slot`, left out when it is not
  /// written); whether a line was written.
  bool write(TaxRecords& records, std::size_t n, int slot);

 private:
  ReportOutput& out_;
  TaxFileRequest request_;
};

/// The record numbers of "Ολων": every record in file order (0 to count - 1), deleted
/// employees included.
std::vector<std::size_t> every_record(const TaxRecords& records);

/// The check of a ΦΜΥ file before anything of it is written: RecordRefused, with the text
/// of fmy_refusal_text(), for the first of the records taken whose yearly figures have a
/// negative amount.
void check_fmy_records(TaxRecords& records, const std::vector<std::size_t>& taken);

/// The program's catalogue as delivered, whose item names head the month file.
PayItemsCatalogue default_catalogue(Program program);

}  // namespace payroll
