/*
 * Writes the tax files record by record. TaxRecords reads an employee and the register record of
 * the same number, and TaxFileWriter turns the pair into output in the requested format. The
 * program decides the employee layout and the register's item count. check_fmy_records writes
 * nothing, so calling it before the writer is made lets a refusal come ahead of all output.
 */
#include "reports/tax/tax_export.h"

#include <numeric>
#include <vector>

#include "core/base/text.h"
#include "core/records/record_file.h"
#include "exports/tax_fmy_file.h"
#include "exports/tax_text_files.h"
#include "reports/register/register_utilities_files.h"
#include "reports/tax/tax_yearly_figures.h"
#include "variants/subpay/subpay_record.h"
#include "store/program_traits.h"

namespace payroll {

namespace {

// The days are counted within the given year from the appointment and release dates, so this
// conversion needs the year while tax_employee does not.
TaxEmployee substitute(const SubpayRecord& r, int year) {
  return {r.tax_id(),       r.surname(),    r.first_name(), r.father_name(),
          r.bank_account(), r.pay_grade(),  days_in_year(r.appointment_date(), r.release_date(), year)};
}

}  // namespace

std::string_view tax_file_extension(TaxFile file) { return file == TaxFile::fmy ? ".fmy" : ".txt"; }

std::string tax_file_initial_name(TaxFile file, std::string_view service_code) {
  return (file == TaxFile::month ? "PRINTS\\" : "c:\\") + trim_right(service_code);
}

PayItemsCatalogue default_catalogue(Program program) {
  return traits(program).catalogue({});
}

TaxRecords::TaxRecords(RecordFile& employees, RecordFile& register_file, Program program, int year)
    : employees_(employees), register_(register_file, register_item_count(program)), program_(program), year_(year) {}

TaxEmployee TaxRecords::employee(std::size_t n) const {
  std::vector<std::uint8_t> bytes(employees_.record_size());
  employees_.read(n, bytes);
  if (program_ == Program::subpay) return substitute(SubpayRecord(bytes), year_);
  return tax_employee(EmployeeRecord(bytes));
}

RegisterRecord TaxRecords::register_record(std::size_t n) { return register_.read(n); }

// Headings are written on construction, so the writer must exist before other output goes to the
// same place. The year file gets none.
TaxFileWriter::TaxFileWriter(ReportOutput& out, const TaxFileRequest& request)
    : out_(out), request_(request) {
  if (request.file == TaxFile::month && request.headings)
    write_month_file_heading(out, default_catalogue(request.program));
  if (request.file == TaxFile::fmy)
    write_fmy_heading(out, request.today, request.year, request.service_title);
}

bool TaxFileWriter::write(TaxRecords& records, std::size_t n, int slot) {
  const TaxEmployee employee = records.employee(n);
  const RegisterRecord record = records.register_record(n);
  switch (request_.file) {
    // Only the month file uses the slot and passes on its own result; the other two report true.
    case TaxFile::month: return write_month_file_line(out_, employee, record, slot);
    case TaxFile::year:
      write_year_file_line(out_, employee, tax_figures(record, request_.program));
      return true;
    case TaxFile::fmy:
      write_fmy_employee(out_, employee, tax_figures(record, request_.program));
      return true;
  }
  return false;
}

// Numbers start at 0, as TaxRecords reads them.
std::vector<std::size_t> every_record(const TaxRecords& records) {
  std::vector<std::size_t> numbers(records.count());
  std::iota(numbers.begin(), numbers.end(), std::size_t{0});
  return numbers;
}

// Stops at the first record that does not fit. The message counts from 1, hence n + 1.
void check_fmy_records(TaxRecords& records, const std::vector<std::size_t>& taken) {
  for (const std::size_t n : taken)
    if (!fmy_can_hold(tax_figures(records.register_record(n), records.program())))
      throw RecordRefused(fmy_refusal_text(records.employee(n), n + 1));
}

}  // namespace payroll
