/*
 * Writes the employee records of one service as CSV or as JSON lines, one line a record. Column
 * tables pair a name with a function that reads one field into a Value; the CSV header, the CSV
 * line and the JSON line walk the same tables, so their names and order agree. The record type,
 * chosen from the program, picks the tables by overload and settles at compile time whether loans
 * are written. employee_export reads the request, opens the file, reads it whole and hands the
 * bytes to write_listing; the one-record functions at the end go through the same templates.
 */
#include "commands/employee_export.h"

#include <cstdio>
#include <functional>

#include "commands/batch_frame.h"
#include "commands/installation.h"
#include "core/base/cp737.h"
#include "core/base/dates.h"
#include "core/base/failure.h"
#include "core/base/json_text.h"
#include "core/base/numtext.h"
#include "store/data_files.h"

namespace payroll {

namespace {

enum class Format { csv, json };

// Filled by the setters of kExportFlags while the arguments are read. The service stays in UTF-8
// and goes in that form to Installation::service.
struct ExportRequest {
  std::string service;  // as given (UTF-8)
  bool admin = false;
  Format format = Format::json;
};

// Called from the flag's setter, so a wrong format ends the job before the installation is opened.
// After the check the text is one of two, which is why whatever is not csv can be taken as json.
Format format_of(const std::string& text) {
  if (text != "csv" && text != "json") throw BadArguments{"--format is csv or json, not \"" + text + "\""};
  return text == "csv" ? Format::csv : Format::json;
}

// The same table feeds the argument reader and the usage text, so a flag added here reaches both.
const Flag<ExportRequest> kExportFlags[] = {
    {{"--service", Takes::value, "CODE", true}, [](ExportRequest& r, const std::string& v) { r.service = v; }},
    {{"--admin"}, [](ExportRequest& r, const std::string&) { r.admin = true; }},
    {{"--format", Takes::value, "csv|json", true},
     [](ExportRequest& r, const std::string& v) { r.format = format_of(v); }},
};

// A value of the listing: a number written as it is, or a text (code-page-737).
struct Value {
  // Decides how the content is written: a text is quoted, while a number is copied as it stands
  // and must therefore already be valid in both CSV and JSON.
  bool text = false;
  std::string content;
};

Value number(long n) { return {false, std::to_string(n)}; }
Value amount(double x) { return {false, amount_text(x, 0, 2)}; }
// A flag is a number in both formats, so JSON shows 1 or 0 and not true or false.
Value flag(bool b) { return {false, b ? "1" : "0"}; }
Value text(std::string t) { return {true, std::move(t)}; }
// A default Date counts as no date and becomes an empty text, so its column stays in the line; in
// CSV it is "".
Value date(Date d) { return {true, d == Date{} ? std::string() : date_text(d)}; }

using R = EmployeeRecord;
using S = SubpayRecord;

// The name is written without escaping, in the CSV header and as a JSON key, so it must hold no
// quote, comma or backslash.
template <class Record>
struct Column {
  const char* name;
  std::function<Value(const Record&)> value;
};

// permpay's fields in record order; the loans come between deduction_kind and special_cases.
const std::vector<Column<R>>& columns_before_loans(const R*) {
  // The pointer parameter has no name and is not read: its type alone selects the table, which
  // lets csv_header ask with a null pointer. The table is built on the first call and shared by
  // the later ones. Its order is the column order of the output, so moving an entry moves a CSV
  // column.
  static const std::vector<Column<R>> c = {
      {"list_order", [](const R& r) { return number(r.list_order()); }},
      {"register_no", [](const R& r) { return text(r.register_no()); }},
      {"bank_account", [](const R& r) { return text(r.bank_account()); }},
      {"record_no", [](const R& r) { return number(r.record_no()); }},
      {"tax_id", [](const R& r) { return text(r.tax_id()); }},
      {"tax_office", [](const R& r) { return text(r.tax_office()); }},
      {"surname", [](const R& r) { return text(r.surname()); }},
      {"first_name", [](const R& r) { return text(r.first_name()); }},
      {"father_name", [](const R& r) { return text(r.father_name()); }},
      {"branch", [](const R& r) { return text(r.branch()); }},
      {"pay_grade", [](const R& r) { return number(r.pay_grade()); }},
      {"family_allowance", [](const R& r) { return amount(r.family_allowance()); }},
      {"personal_difference", [](const R& r) { return amount(r.personal_difference()); }},
      {"postgraduate_allowance", [](const R& r) { return amount(r.postgraduate_allowance()); }},
      {"position_allowance", [](const R& r) { return amount(r.position_allowance()); }},
      {"innovation_allowance", [](const R& r) { return amount(r.innovation_allowance()); }},
      {"executive_allowance", [](const R& r) { return amount(r.executive_allowance()); }},
      {"remote_area_allowance", [](const R& r) { return amount(r.remote_area_allowance()); }},
      {"income_tax", [](const R& r) { return amount(r.income_tax()); }},
      {"mtpy_new_entrant", [](const R& r) { return amount(r.mtpy_new_entrant()); }},
      {"teady_new_entrant", [](const R& r) { return amount(r.teady_new_entrant()); }},
      {"pension_fund_amount", [](const R& r) { return amount(r.pension_fund_amount()); }},
      {"mtpy_member", [](const R& r) { return flag(r.mtpy_member()); }},
      {"teach_member", [](const R& r) { return flag(r.teach_member()); }},
      {"teady_member", [](const R& r) { return flag(r.teady_member()); }},
      {"teady_buyback", [](const R& r) { return flag(r.teady_buyback()); }},
      {"unpaid_leave", [](const R& r) { return flag(r.unpaid_leave()); }},
      {"deduction_kind", [](const R& r) { return number(r.deduction_kind()); }},
  };
  return c;
}

// Kept apart from the first table so that the loans can be written between the two, where the
// record has them.
const std::vector<Column<R>>& columns_after_loans(const R*) {
  static const std::vector<Column<R>> c = {
      {"special_cases", [](const R& r) { return text(r.special_cases()); }},
      {"special_education_allowance",
       [](const R& r) { return amount(r.special_education_allowance()); }},
      {"address", [](const R& r) { return text(r.address()); }},
      {"phone", [](const R& r) { return text(r.phone()); }},
      {"iban", [](const R& r) { return text(r.iban()); }},
      {"id_card_no", [](const R& r) { return text(r.id_card_no()); }},
      {"amka", [](const R& r) { return text(r.amka()); }},
      {"alimony", [](const R& r) { return amount(r.alimony()); }},
      {"garnishment", [](const R& r) { return amount(r.garnishment()); }},
  };
  return c;
}

// subpay's 400-byte record has no loans: every field in record order. The working hours
// are hours, written with two decimals as the amounts are.
const std::vector<Column<S>>& columns_before_loans(const S*) {
  // The loan amounts of this record are plain single fields, so they are ordinary columns here and
  // do not pass through kLoanColumns.
  static const std::vector<Column<S>> c = {
      {"list_order", [](const S& r) { return number(r.list_order()); }},
      {"register_no", [](const S& r) { return text(r.register_no()); }},
      {"bank_account", [](const S& r) { return text(r.bank_account()); }},
      {"record_no", [](const S& r) { return number(r.record_no()); }},
      {"appointment_date", [](const S& r) { return date(r.appointment_date()); }},
      {"release_date", [](const S& r) { return date(r.release_date()); }},
      {"tax_id", [](const S& r) { return text(r.tax_id()); }},
      {"tax_office", [](const S& r) { return text(r.tax_office()); }},
      {"surname", [](const S& r) { return text(r.surname()); }},
      {"first_name", [](const S& r) { return text(r.first_name()); }},
      {"father_name", [](const S& r) { return text(r.father_name()); }},
      {"branch", [](const S& r) { return text(r.branch()); }},
      {"pay_grade", [](const S& r) { return number(r.pay_grade()); }},
      {"contribution_reduction", [](const S& r) { return flag(r.contribution_reduction()); }},
      {"deduction_kind", [](const S& r) { return number(r.deduction_kind()); }},
      {"family_allowance", [](const S& r) { return amount(r.family_allowance()); }},
      {"personal_difference", [](const S& r) { return amount(r.personal_difference()); }},
      {"postgraduate_allowance", [](const S& r) { return amount(r.postgraduate_allowance()); }},
      {"position_allowance", [](const S& r) { return amount(r.position_allowance()); }},
      {"executive_allowance", [](const S& r) { return amount(r.executive_allowance()); }},
      {"remote_area_allowance", [](const S& r) { return amount(r.remote_area_allowance()); }},
      {"hazard_allowance", [](const S& r) { return amount(r.hazard_allowance()); }},
      {"teach_member", [](const S& r) { return flag(r.teach_member()); }},
      {"ika_insured", [](const S& r) { return flag(r.ika_insured()); }},
      {"unpaid_leave", [](const S& r) { return flag(r.unpaid_leave()); }},
      {"income_tax", [](const S& r) { return amount(r.income_tax()); }},
      {"pension_fund_amount", [](const S& r) { return amount(r.pension_fund_amount()); }},
      {"postal_savings_loan", [](const S& r) { return amount(r.postal_savings_loan()); }},
      {"deposits_loan", [](const S& r) { return amount(r.deposits_loan()); }},
      {"overpayment_recovery", [](const S& r) { return amount(r.overpayment_recovery()); }},
      {"special_cases", [](const S& r) { return text(r.special_cases()); }},
      {"insurance_package", [](const S& r) { return number(r.insurance_package()); }},
      {"special_education_allowance",
       [](const S& r) { return amount(r.special_education_allowance()); }},
      {"address", [](const S& r) { return text(r.address()); }},
      {"phone", [](const S& r) { return text(r.phone()); }},
      {"working_hours", [](const S& r) { return amount(r.working_hours()); }},
      {"iban", [](const S& r) { return text(r.iban()); }},
      {"id_card_no", [](const S& r) { return text(r.id_card_no()); }},
      {"amka", [](const S& r) { return text(r.amka()); }},
  };
  return c;
}

// Empty, so that the header and line templates can walk a first and a second part for either
// record type without a special case.
const std::vector<Column<S>>& columns_after_loans(const S*) {
  static const std::vector<Column<S>> none;
  return none;
}

// True when loans() can be called on a const record. It is tested with if constexpr, which drops
// the loan code for a type without that method; under a plain if the templates would not compile
// for SubpayRecord.
template <class Record>
constexpr bool kHasLoans = requires(const Record& r) { r.loans(); };

// The readers capture nothing, so a plain function pointer will do, and unlike std::function it
// allows the table to be constexpr.
struct LoanColumn {
  const char* name;
  Value (*value)(const Loan&);
};

constexpr LoanColumn kLoanColumns[] = {
    {"amount", [](const Loan& l) { return amount(l.amount); }},
    {"end_date", [](const Loan& l) { return date(l.end_date); }},
    {"loan_code", [](const Loan& l) { return text(l.loan_code); }},
};

// Adds no quotes of its own: json_text gets the code-page-737 content, and what it returns goes
// into the line unchanged.
std::string json_value(const Value& v) { return v.text ? json_text(v.content) : v.content; }

// A spreadsheet takes a cell beginning with one of these as a formula and runs it.
bool starts_like_a_formula(std::string_view text) {
  // The empty test comes first because front() needs a character to look at.
  return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

// Quotes each text, even an empty one, so commas and line ends inside it do not break the row. A
// text that starts like a formula gets an apostrophe before it, and inner quotes are doubled: =A"1
// becomes "'=A""1". Numbers leave before that, so a negative amount keeps its minus sign and stays
// a number.
std::string csv_value(const Value& v) {
  if (!v.text) return v.content;
  std::string out = starts_like_a_formula(v.content) ? "\"'" : "\"";
  // Going byte by byte is sound after the conversion, since no byte of a multi-byte UTF-8
  // character can equal the quote.
  for (char c : cp737_to_utf8(v.content)) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

// Gives one object without a line end, as in {"position":1,"list_order":5, and so on. The loans
// become a nested array under one key, where CSV spreads them over numbered columns.
template <class Record>
std::string json_line(std::uint64_t position, const Record& r) {
  std::string line = "{\"position\":" + std::to_string(position);
  // Puts the comma before the member, which works because position is already in the line when the
  // first one is added.
  auto add = [&](const char* name, const std::string& json) {
    line += ",\"";
    line += name;
    line += "\":" + json;
  };
  for (const auto& c : columns_before_loans(&r)) add(c.name, json_value(c.value(r)));
  if constexpr (kHasLoans<Record>) {
    std::string loans = "[";
    for (const Loan& loan : r.loans()) {
      // A size of 1 means that only the opening bracket is there, so the first loan gets no comma.
      // The test on object below does the same for the brace.
      if (loans.size() > 1) loans += ',';
      std::string object = "{";
      for (const LoanColumn& c : kLoanColumns) {
        if (object.size() > 1) object += ',';
        object += "\"" + std::string(c.name) + "\":" + json_value(c.value(loan));
      }
      loans += object + "}";
    }
    add("loans", loans + "]");
  }
  for (const auto& c : columns_after_loans(&r)) add(c.name, json_value(c.value(r)));
  return line + "}";
}

// Must name the columns in the order in which csv_line writes them: position, first table, loans
// slot by slot, second table. Slots count from 1, giving loan1_amount, loan1_end_date,
// loan1_loan_code, then loan2_amount.
template <class Record>
std::string csv_header() {
  const Record* none = nullptr;
  std::string line = "position";
  for (const auto& c : columns_before_loans(none)) line += std::string(",") + c.name;
  if constexpr (kHasLoans<Record>)
    for (int slot = 1; slot <= kLoanSlotCount; ++slot)
      for (const LoanColumn& c : kLoanColumns) line += ",loan" + std::to_string(slot) + "_" + c.name;
  for (const auto& c : columns_after_loans(none)) line += std::string(",") + c.name;
  return line;
}

// Writes the loans without their slot numbers, so the cells stand under the right headings only
// while loans() yields kLoanSlotCount entries. A slot must not be skipped here, or the columns
// after it would shift to the left.
template <class Record>
std::string csv_line(std::uint64_t position, const Record& r) {
  std::string line = std::to_string(position);
  for (const auto& c : columns_before_loans(&r)) line += "," + csv_value(c.value(r));
  if constexpr (kHasLoans<Record>)
    for (const Loan& loan : r.loans())
      for (const LoanColumn& c : kLoanColumns) line += "," + csv_value(c.value(loan));
  for (const auto& c : columns_after_loans(&r)) line += "," + csv_value(c.value(r));
  return line;
}

// Every record is read before a line is written, so a failure writes nothing; the lines then
// go out one by one through the stream's buffer, the records' bytes being all that is held.
template <class Record>
void write_listing(const std::vector<std::uint8_t>& records, Format format, std::ostream& out) {
  // The header does not depend on there being records: an empty file gives the header alone in CSV
  // and nothing at all in JSON.
  if (format == Format::csv) out << csv_header<Record>() << '\n';
  const std::span<const std::uint8_t> all(records);
  // The division rounds down, so an incomplete record at the end is not read: 1000 bytes of
  // 400-byte records give 2 lines, and employee_export reports the other 200 bytes.
  for (std::uint64_t n = 0; n < records.size() / Record::kSize; ++n) {
    const Record r(all.subspan(n * Record::kSize, Record::kSize));
    // No record is filtered out, so n + 1 is the record's 1-based place in the file and can be
    // used to find it there again.
    out << (format == Format::csv ? csv_line(n + 1, r) : json_line(n + 1, r)) << '\n';
  }
}

}  // namespace

// The overloads let a caller write a single record in the same form as the listing; the caller
// supplies the position.
std::string employee_json(std::uint64_t position, const EmployeeRecord& r) { return json_line(position, r); }
std::string employee_json(std::uint64_t position, const SubpayRecord& r) { return json_line(position, r); }

// Takes the program because there is no record from which the type could be deduced. The choice
// must agree with the one in employee_export, or header and lines would describe different
// records.
std::string employee_csv_header(Program program) {
  return program == Program::subpay ? csv_header<SubpayRecord>() : csv_header<EmployeeRecord>();
}

std::string employee_csv(std::uint64_t position, const EmployeeRecord& r) { return csv_line(position, r); }
std::string employee_csv(std::uint64_t position, const SubpayRecord& r) { return csv_line(position, r); }

const CommandUsage& employee_export_command() {
  static const CommandUsage usage{"--employees", Programs::both, "the employee file for a spreadsheet",
                                {rows_of(kExportFlags)}};
  return usage;
}

// Writes the listing to out and the remark about leftover bytes to err, so a redirected listing
// holds nothing but records and, in CSV, their header.
int employee_export(const std::vector<std::string>& arguments, Program program, std::ostream& out,
                    std::ostream& err, const std::filesystem::path& installation) {
  return run_framed(employee_export_command(), program, err, [&] {
    const ExportRequest req = read_request(kExportFlags, arguments, program);
    Installation office(installation, program, req.admin);
    // The service as given is first looked up, and its service_code() then names the file to open.
    // Read-only access suffices, as the export changes nothing in it.
    RecordFile eap = office.data().open_payroll_file(office.service(req.service).service_code(),
                                                     BinaryFile::Access::read_only);
    const std::vector<std::uint8_t> records = eap.read_all();
    // The record size and the column tables both follow from this type, so it has to match the
    // kind of file the installation opened for the program.
    if (program == Program::subpay)
      write_listing<SubpayRecord>(records, req.format, out);
    else
      write_listing<EmployeeRecord>(records, req.format, out);
    // Checked after the listing, and the status stays 0: the whole records have been written, and
    // the leftover bytes are only reported. The number agrees with what write_listing left out as
    // long as record_size() equals the kSize of the record type used above.
    if (const std::uint64_t tail = eap.file().size() % eap.record_size(); tail != 0)
      err << "--employees: " << eap.file().path() << ": " << tail
          << " bytes after the last whole record were not listed (the file is damaged)\n";
    return 0;
  });
}

}  // namespace payroll
