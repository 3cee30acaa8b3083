// The batch command `--employees` of both programs: every record of one service's employee
// payroll file, in file order and deleted ones included, with all its fields in UTF-8, so
// that an office can take its staff into a spreadsheet.
//
//   permpay|subpay --employees --service CODE [--admin] --format csv|json
//
// Run in an installation folder, in the program's working folders (--admin: the
// administrative staff's folder). JSON is one object per line: "position" (1-based in the
// file), then the fields of the record under their names in record order (permpay's 514
// bytes: list_order, register_no, ..., garnishment; subpay's 400: list_order, register_no,
// ..., appointment_date, release_date, ..., working_hours, iban, id_card_no, amka); amounts
// (and subpay's working hours) as numbers with two decimals, dates as "dd/mm/yyyy" ("" when
// not set), flags as 0 or 1, bytes and words as numbers (pay_grade as the byte holds it),
// iban as stored (without "GR"), and permpay's "loans" as a list of eight
// {"amount","end_date","loan_code"} in record order. CSV has the same columns under a
// header line, the loans as loan1_amount ... loan8_loan_code, texts quoted; a text beginning
// with "=", "+", "-", "@", a tab or a CR gets a leading apostrophe, so that a spreadsheet
// shows it instead of running it as a formula (JSON keeps it as it is).
//
// Status: 0 done (a damaged file's whole records are listed and its partial tail is reported
// on err); 2 a bad flag or an unknown service code; 1 the file is missing or unreadable, or
// the installation settings file does not read.
// On failure nothing is written to out.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "commands/batch_frame.h"
#include "core/base/program.h"
#include "core/records/employee_record.h"
#include "variants/subpay/subpay_record.h"

namespace payroll {

/// The command's flags and usage.
const CommandUsage& employee_export_command();

/// `arguments` are those after "--employees"; `installation` is the installation root.
int employee_export(const std::vector<std::string>& arguments, Program program, std::ostream& out,
                    std::ostream& err,
                    const std::filesystem::path& installation = std::filesystem::current_path());

/// One record as its JSON line (without the line end), and as a CSV line with the header of
/// the program's records.
std::string employee_json(std::uint64_t position, const EmployeeRecord& record);
std::string employee_json(std::uint64_t position, const SubpayRecord& record);
std::string employee_csv_header(Program program);
std::string employee_csv(std::uint64_t position, const EmployeeRecord& record);
std::string employee_csv(std::uint64_t position, const SubpayRecord& record);

}  // namespace payroll
