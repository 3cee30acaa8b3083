/*
 * Builds each export line as a list of field texts and joins them with TABs at the end. The month
 * and year lines start from the same four identity fields and then add their own columns. Position
 * alone tells a reader which column he has, so the order of the pushes is the file format, and the
 * month heading has to be kept in step with the month line.
 */
#include "exports/tax_text_files.h"

#include <string>
#include <vector>

#include "core/base/cp737.h"
#include "core/base/numtext.h"

namespace payroll {

namespace {

// 1234.50 becomes two blanks and 1234,50; a width of 0 gives the bare text.
constexpr int kAmountWidth = 9;

void write_fields(ReportOutput& out, const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // The TAB goes before each field but the first, so n fields give n - 1 TABs and an empty field
    // still holds its place.
    if (i > 0) line += '\t';
    line += fields[i];
  }
  out.line(line);
}

std::vector<std::string> identity(const TaxEmployee& e) {
  return {e.tax_id, e.surname, e.first_name, e.father_name};
}

std::string amount(double x, int width) { return amount_text_with_comma(x, width, 2); }

}  // namespace

void write_month_file_heading(ReportOutput& out, const PayItemsCatalogue& names) {
  std::vector<std::string> fields = {std::string("ΑΦΜ"_cp), std::string("Επωνυμο"_cp),
                                     std::string("Ονομα"_cp), std::string("Πατρώνυμο"_cp),
                                     std::string("ΜΚ"_cp)};
  // The columns match those of write_month_file_line only if the catalogue and the record have the
  // same number of items.
  for (int i = 0; i < names.item_count(); ++i) fields.emplace_back(names.item_name(i));
  fields.emplace_back(" Αρ. Λογαριασμού"_cp);
  fields.emplace_back("Κωδικός Μήνα"_cp);
  write_fields(out, fields);
}

bool write_month_file_line(ReportOutput& out, const TaxEmployee& e, const RegisterRecord& record,
                           int slot) {
  // Tested before anything is built, so a refused slot leaves the output untouched.
  if (!record.is_slot_written(slot)) return false;
  std::vector<std::string> fields = identity(e);
  fields.push_back(int_text(e.pay_grade, 0));
  for (int i = 0; i < record.item_count(); ++i)
    fields.push_back(amount(record.amount(slot, i), kAmountWidth));
  fields.push_back(e.bank_account);
  fields.push_back(int_text(slot, 0));
  write_fields(out, fields);
  return true;
}

void write_year_file_line(ReportOutput& out, const TaxEmployee& e, const TaxFigures& f) {
  std::vector<std::string> fields = identity(e);
  // Four empty columns between the father's name and the "10", which show as five TABs in a row.
  fields.insert(fields.end(), 4, std::string());
  // Twelve more fields make 20 in the line. Gross is the one amount padded to a width; the other
  // four are written bare.
  fields.insert(fields.end(),
                {"10", amount(f.gross, kAmountWidth), "0", "0", amount(f.deductions, 0),
                 amount(f.net, 0), amount(f.tax_withheld, 0), amount(f.tax_due, 0), " ",
                 int_text(e.days, 0), "0", "0"});
  write_fields(out, fields);
}

}  // namespace payroll
