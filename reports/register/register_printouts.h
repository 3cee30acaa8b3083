// What the printouts of the annual register share: the service, the printer sequences and
// the years they print, the two files they read side by side (record n of the employee file
// with record n of the register), the employees they cover, the year totals, the framed
// tables and the signature block. A negative amount (a difference paid back) is summed like
// any other and printed with its sign; file errors are the files' own IoError.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/program.h"
#include "core/base/report_output.h"
#include "core/records/catalogue.h"
#include "core/records/register_record.h"
#include "core/records/results.h"
#include "core/records/services_record.h"
#include "platform/printer_models.h"
#include "reports/lists/list_sources.h"
#include "reports/register/register_posting.h"

namespace payroll {

struct RegisterPrintoutContext {
  ReportOutput& out;
  const ServicesRecord& service;
  const PrinterSequences& sequences;
  /// The catalogue of the current staff kind, for the item names of the slot certificates.
  const PayItemsCatalogue& catalogue;
  int year = 0;          ///< the year the printout is about: the payroll year minus 1
  int current_year = 0;  ///< the payroll year, for the place-and-date lines
  /// "Κατακόρ.γραμμές": columns separated by "│" and frame lines drawn; otherwise blanks
  /// and empty lines.
  bool vertical_lines = true;
  /// The "Windows" printer model draws every frame line as "_".
  bool plain_borders = false;
  /// Teaching staff, or the administrative staff of the same program: the certificates
  /// name the employee's kind of post with it.
  bool teaching = true;
  /// Whose register: permpay's 45 items or subpay's 39 (the layouts of the printouts).
  Program program = Program::permpay;
};

/// The two files a register printout reads.
struct RegisterSources {
  EmployeeFile& employees;
  RegisterFile& register_file;
};

/// Every record of the employee file in file order ("Ολων"), deleted ones included.
class AllRecords final : public EmployeePicker {
 public:
  explicit AllRecords(std::size_t count) : count_(count) {}
  std::optional<std::size_t> next() override {
    if (next_ >= count_) return std::nullopt;
    return next_++;
  }

 private:
  std::size_t count_;
  std::size_t next_ = 0;
};

/// The records at these 1-based positions of the file, in the order given (a batch
/// command's --positions).
class RecordsAtPositions final : public EmployeePicker {
 public:
  explicit RecordsAtPositions(std::vector<std::size_t> positions) : positions_(std::move(positions)) {}
  std::optional<std::size_t> next() override {
    if (next_ >= positions_.size()) return std::nullopt;
    return positions_[next_++] - 1;
  }

 private:
  std::vector<std::size_t> positions_;
  std::size_t next_ = 0;
};

/// The overtime group, slots 16 to 19: items 0 to 2 hold the hours, the hourly rate and the
/// overtime amount (a slot handled by hand there runs in overtime mode: the rate replaced
/// instead of added); false for the months, the bonuses and the differences. subpay's slot 16
/// is its leave compensation, a replace posting of money: its overtime group is 17 to 19.
bool is_overtime_slot(int slot, Program program = Program::permpay);

/// subpay's slot "ΑΠΟΖΗΜ. ΑΔΕΙΑΣ", written by the leave-compensation run.
inline constexpr int kLeaveCompensationSlot = 16;

/// The year totals over the written slots (every yearly statement), or over all 25 slots as
/// stored (the certificates of the year). Negative amounts add in like the others.
ResultsVector written_slot_totals(const RegisterRecord& record);
ResultsVector all_slot_totals(const RegisterRecord& record);

/// An amount of a table: two decimals right-aligned in `width`, blanks when it rounds to 0;
/// a negative amount keeps its minus sign, so that a column still adds up to its total.
std::string amount_field(double amount, int width);

/// "│" with vertical lines, a blank without.
std::string column_separator(const RegisterPrintoutContext& ctx);
/// The cells, each preceded by a separator, and a closing separator.
std::string table_row(const RegisterPrintoutContext& ctx, const std::vector<std::string>& cells);
/// A frame line over columns of these widths: `left`, the fill with `joint` between the
/// columns, `right`. An empty line without vertical lines; all "_" for plain borders.
void frame_line(const RegisterPrintoutContext& ctx, const std::vector<int>& widths,
                std::string_view left, std::string_view joint, std::string_view right);

/// The employee's kind of post on the certificates, leading blank included: " εκπαιδευτικός"
/// for teaching staff, " υπάλληλος" for administrative staff.
std::string_view staff_noun(const RegisterPrintoutContext& ctx);

/// The text between the printer's emphasis sequences (wide_on ... wide_off).
std::string emphasised(const RegisterPrintoutContext& ctx, std::string_view text);

/// The place-and-date line: the city (trimmed), ", ", the fixed day and month such as "2-2-"
/// and the current year.
std::string place_and_date(const RegisterPrintoutContext& ctx, std::string_view day_month);

/// Lines of 45 blanks and a text centred in 35: the place line (left out when empty),
/// "Ο Εκκαθαριστής", `empty_lines` empty lines and the clearing officer's name (trimmed);
/// then the page end.
void signature_block(const RegisterPrintoutContext& ctx, std::string_view place_line,
                     int empty_lines = 5);

}  // namespace payroll
