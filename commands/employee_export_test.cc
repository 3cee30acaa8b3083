/*
 * Checks the employee listing at two levels. The line tests format a record made in memory and
 * compare the JSON or CSV text; the command tests write payroll files into a temporary
 * installation, run employee_export there and look at its status, output and error text. For
 * permpay the literal strings of the line tests fix the format, and the command tests then take
 * employee_json and employee_csv as the expected values. The subpay tests compare the command's
 * own output with literals, on an office that write_substitutes_office makes.
 */
#include "commands/employee_export.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "store/subpay_office_testing.h"

#include "core/base/cp737.h"
#include "core/base/json_text.h"
#include "platform/testing_write_protect.h"
#include "store/demo_office.h"
#include "store/demo_staff.h"
#include "store/services_table.h"
#include "store/staff_file.h"
#include "store/staff_file_testing.h"

namespace payroll {
namespace {

// getline drops the line end and gives no extra empty line after the last one, so the size of the
// result is the number of lines written, and an empty text gives none.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class EmployeeExportTest : public ::testing::Test {
 protected:
  // The installation gets its teaching folder and services list but no payroll file. A test that
  // does not call write_staff therefore meets a known service whose file is missing, which
  // BadRequestsWriteNothing relies on.
  EmployeeExportTest() {
    std::filesystem::create_directories(root_.path() / "sxoleia" / "mhtr");
    ServicesTable table;
    for (const ServicesRecord& r : demo_services(StaffKind::teaching)) table.append(r);
    TempWorkingFolder::write_bytes(root_.path() / "sxoleia" / "sxoleia.dat", table.file_bytes());
  }
  // `extra` goes after the whole records: any length that is not a multiple of the record size
  // leaves a partial tail.
  void write_staff(const std::string& code, const std::vector<EmployeeRecord>& staff,
                   std::string extra = "") {
    TempWorkingFolder::write_bytes(root_.path() / "sxoleia" / (code + ".eap"),
                                   employee_file_bytes(staff) + extra);
  }
  // Both streams are emptied first, so that after several runs in one test the texts belong to the
  // last run alone.
  int run(const std::vector<std::string>& args) {
    out_.str("");
    err_.str("");
    return employee_export(args, Program::permpay, out_, err_, root_.path());
  }

  TempWorkingFolder root_;
  std::ostringstream out_, err_;
};

// A record whose set fields are easy to tell apart in the output. The branch "ΠΕ2" and the two
// membership flags of 1 that the tests expect are not set here: they come from new_record().
EmployeeRecord sample() {
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_list_order(2);
  r.set_record_no(1);
  r.set_surname("ΠΑΠΑΣ"_cp);
  r.set_first_name("ΓΙΑΝΝΗΣ"_cp);
  // The highest value of a byte: read as a signed one it would be listed as -1.
  r.set_pay_grade(255);
  r.set_family_allowance(35.5);
  // This slot is the sixth of the eight in record order, so the tests look for it as the sixth
  // entry of "loans" and, in CSV, as a filled group among empty ones.
  r.set_loan(LoanSlot::teady, {85.4, {30, 6, 2027}, std::string("ΤΕ1"_cp)});
  r.set_special_cases("κ"_cp);
  r.set_garnishment(-12.3);
  return r;
}

TEST(EmployeeExportLine, JsonHasEveryFieldInRecordOrder) {
  const std::string empty_loan = R"({"amount":0.00,"end_date":"","loan_code":""})";
  std::string loans = "[";
  // A slot without a loan is still listed, with amount 0.00 and empty texts, so the list has eight
  // entries whatever the employee owes. Only slot 6 is filled in sample().
  for (int slot = 1; slot <= 8; ++slot) {
    if (slot > 1) loans += ",";
    loans +=
        slot == 6 ? R"({"amount":85.40,"end_date":"30/06/2027","loan_code":"ΤΕ1"})" : empty_loan;
  }
  loans += "]";
  const std::string expected =
      R"({"position":3,"list_order":2,"register_no":"","bank_account":"","record_no":1,)"
      R"("tax_id":"","tax_office":"","surname":"ΠΑΠΑΣ","first_name":"ΓΙΑΝΝΗΣ","father_name":"",)"
      R"("branch":"ΠΕ2","pay_grade":255,"family_allowance":35.50,"personal_difference":0.00,)"
      R"("postgraduate_allowance":0.00,"position_allowance":0.00,"innovation_allowance":0.00,)"
      R"("executive_allowance":0.00,"remote_area_allowance":0.00,"income_tax":0.00,)"
      R"("mtpy_new_entrant":0.00,"teady_new_entrant":0.00,"pension_fund_amount":0.00,)"
      R"("mtpy_member":1,"teach_member":0,"teady_member":1,"teady_buyback":0,"unpaid_leave":0,)"
      R"("deduction_kind":0,"loans":)" +
      loans +
      R"(,"special_cases":"κ","special_education_allowance":0.00,"address":"","phone":"",)"
      R"("iban":"","id_card_no":"","amka":"","alimony":0.00,"garnishment":-12.30})";
  // The whole line is compared, so a field that is added, renamed, moved or formatted in another
  // way fails here.
  EXPECT_EQ(employee_json(3, sample()), expected);
}

TEST(EmployeeExportLine, CsvHasTheSameColumnsUnderAHeader) {
  const std::string header = employee_csv_header(Program::permpay);
  EXPECT_TRUE(header.starts_with("position,list_order,register_no,bank_account,record_no,"))
      << header;
  // The loans have no nested form in CSV: each slot becomes three columns numbered from 1, in the
  // place where JSON has its list.
  EXPECT_NE(
      header.find(",deduction_kind,loan1_amount,loan1_end_date,loan1_loan_code,loan2_amount,"),
      std::string::npos);
  EXPECT_TRUE(
      header.ends_with(",loan8_loan_code,special_cases,special_education_allowance,address,"
                       "phone,iban,id_card_no,amka,alimony,garnishment"));
  const std::string line = employee_csv(3, sample());
  // Texts are quoted even when empty, while numbers stand bare: the two empty quoted cells after 2
  // are register_no and bank_account, and the bare 1 is record_no.
  EXPECT_TRUE(line.starts_with(R"(3,2,"","",1,"","","ΠΑΠΑΣ","ΓΙΑΝΝΗΣ","","ΠΕ2",255,35.50,0.00,)"))
      << line;
  EXPECT_NE(line.find(R"(,85.40,"30/06/2027","ΤΕ1",)"), std::string::npos) << line;
  EXPECT_TRUE(line.ends_with(R"(,"","",0.00,-12.30)")) << line;
  // No text of sample() holds a comma and amounts use a point, so equal comma counts mean equal
  // numbers of columns. With a comma inside a quoted text this count would not hold.
  auto commas = [](const std::string& s) { return std::count(s.begin(), s.end(), ','); };
  EXPECT_EQ(commas(line), commas(header));
}

TEST(EmployeeExportLine, QuotesInTextsAreEscaped) {
  EmployeeRecord r = sample();
  // The two formats escape differently: JSON puts a backslash before both the quote and the
  // backslash, while CSV doubles the quote and leaves the backslash alone.
  r.set_address(R"(Α"Β\Γ)"_cp);
  EXPECT_NE(employee_json(1, r).find(R"("address":"Α\"Β\\Γ")"), std::string::npos);
  EXPECT_NE(employee_csv(1, r).find(R"(,"Α""Β\Γ",)"), std::string::npos);
}

TEST(EmployeeExportLine, CsvTextsThatASpreadsheetWouldRunAsFormulasGetAnApostrophe) {
  // The apostrophe goes inside the quotes, before any doubled quote. The last three cases need
  // none, since only the first character counts: a letter, a space or an apostrophe there leaves
  // the text unchanged even with "=" right after it.
  struct Case {
    const char* address;
    const char* csv;
  } cases[] = {
      {"=1+2", R"(,"'=1+2",)"},
      {"+30 210", R"(,"'+30 210",)"},
      {"-Α", R"(,"'-Α",)"},
      {"@A1", R"(,"'@A1",)"},
      {"\tx", ",\"'\tx\","},
      {"\rx", ",\"'\rx\","},
      {"=\"x\"", R"(,"'=""x""",)"},
      {"Α=1", R"(,"Α=1",)"},
      {" =1", R"(," =1",)"},
      {"'=1", R"(,"'=1",)"},
  };
  for (const Case& c : cases) {
    EmployeeRecord r = sample();
    r.set_address(utf8_to_cp737(c.address));
    EXPECT_NE(employee_csv(1, r).find(c.csv), std::string::npos) << c.address;
    // The expected JSON is made from the address as set, so an apostrophe added there too would
    // fail.
    EXPECT_NE(employee_json(1, r).find("\"address\":" + json_text(utf8_to_cp737(c.address))),
              std::string::npos)
        << c.address;
  }
  // Amounts are numbers, not texts: a negative one stays as it is.
  EXPECT_TRUE(employee_csv(1, sample()).ends_with(",-12.30"));
}

TEST_F(EmployeeExportTest, DemoServiceListsEveryRecordWithItsGreekText) {
  const std::vector<EmployeeRecord> staff = demo_staff(StaffKind::teaching, 0);
  write_staff("DIM1VOL", staff);
  // The code is given in small letters although the file is DIM1VOL.eap, and the CSV run below
  // gives the flags in the other order: neither may matter.
  ASSERT_EQ(run({"--service", "dim1vol", "--format", "json"}), 0) << err_.str();
  const std::vector<std::string> lines = lines_of(out_.str());
  ASSERT_EQ(lines.size(), staff.size());
  // Positions are 1-based, so staff[p] is listed with p + 1. The surname is also looked for by
  // itself, converted to UTF-8 outside employee_json, so that the check does not rest on that
  // function alone.
  for (std::size_t p = 0; p < staff.size(); ++p) {
    EXPECT_EQ(lines[p], employee_json(p + 1, staff[p]));
    EXPECT_NE(lines[p].find("\"surname\":\"" + cp737_to_utf8(staff[p].surname()) + "\""),
              std::string::npos);
  }
  int deleted = 0;
  // A list order of 0 marks a deleted record. The demo staff has one, and finding it shows that
  // deleted records are not skipped, which would also shift the positions after them.
  for (const std::string& line : lines)
    deleted += line.find("\"list_order\":0,") != std::string::npos;
  EXPECT_EQ(deleted, 1);

  ASSERT_EQ(run({"--format", "csv", "--service", "DIM1VOL"}), 0);
  const std::vector<std::string> csv = lines_of(out_.str());
  ASSERT_EQ(csv.size(), staff.size() + 1);
  EXPECT_EQ(csv[0], employee_csv_header(Program::permpay));
  EXPECT_EQ(csv[5], employee_csv(5, staff[4]));
}

TEST_F(EmployeeExportTest, ListsAnEmployeeFileThatCannotBeWritten) {
  write_staff("DIM1VOL", {sample()});
  // Listing must not need write access to the payroll file. Where the protection does not hold,
  // for whatever reason, the run would prove nothing and the test is skipped.
  const testing::WriteProtectedFile eap(
      (root_.path() / "sxoleia" / "DIM1VOL.eap").string());
  if (!eap.holds()) GTEST_SKIP() << testing::kCannotWriteProtect;
  ASSERT_EQ(run({"--service", "DIM1VOL", "--format", "json"}), 0) << err_.str();
  EXPECT_EQ(out_.str(), employee_json(1, sample()) + "\n");
}

TEST_F(EmployeeExportTest, DamagedFileListsItsWholeRecordsAndSaysSo) {
  // One record of 514 bytes and 10 more make 524: one whole record is listed, the remainder of 10
  // is named on err, and the status is still 0.
  write_staff("DIM1VOL", {sample()}, std::string(10, 'x'));
  ASSERT_EQ(run({"--service", "DIM1VOL", "--format", "json"}), 0);
  EXPECT_EQ(lines_of(out_.str()).size(), 1u);
  EXPECT_NE(err_.str().find("10 bytes"), std::string::npos) << err_.str();
}

TEST_F(EmployeeExportTest, BadRequestsWriteNothing) {
  struct Case {
    std::vector<std::string> args;
    int status;
  } cases[] = {
      {{"--service", "DIM1VOL"}, 2},
      {{"--service", "DIM1VOL", "--format", "xml"}, 2},
      {{"--service", "NOSUCH", "--format", "json"}, 2},
      {{"--service", "DIM1VOL", "--format", "json", "--extra"}, 2},
      {{"--service", "DIM1VOL", "--format", "json"}, 1},             // the payroll file is missing
      {{"--service", "DIM1VOL", "--format", "json", "--admin"}, 1},  // no administrative folder
  };
  // The first four requests are wrong in themselves and must give 2 although the payroll file is
  // missing as well; the fifth is correct and gets as far as the missing file, which gives 1.
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.args), c.status) << ::testing::PrintToString(c.args);
    EXPECT_EQ(out_.str(), "");
    EXPECT_FALSE(err_.str().empty());
  }
}

// subpay's 400-byte records from its own working folder, the office's padded texts as they
// are stored: every field in record order, the two dates, the ΙΚΑ package and the hours.
TEST(SubstitutesExport, JsonHasEveryFieldOfTheSubstitutesRecordInRecordOrder) {
  testing::TempFolder root;
  testing::write_substitutes_office(root);
  std::ostringstream out, err;
  ASSERT_EQ(employee_export({"--service", "ana1", "--format", "json"}, Program::subpay, out, err,
                            root.path()),
            0)
      << err.str();
  const std::vector<std::string> lines = lines_of(out.str());
  ASSERT_EQ(lines.size(), 3u);
  // Padded texts keep their trailing spaces, as in the surname filled up to 20 characters. Numbers
  // are not padded, and the hours have two decimals like the amounts.
  EXPECT_EQ(lines[0],
            R"({"position":1,"list_order":1,"register_no":"4711     ","bank_account":"012345678901234",)"
            R"("record_no":1,"appointment_date":"15/09/2025","release_date":"21/06/2026",)"
            R"("tax_id":"123456783","tax_office":"Α' ΑΘΗΝΩΝ  ","surname":"ΝΙΚΑ                ",)"
            R"("first_name":"ΜΑΡΙΑ         ","father_name":"ΓΕΩΡΓΙΟΣ  ","branch":"ΠΕ70  ",)"
            R"("pay_grade":17,"contribution_reduction":1,"deduction_kind":0,"family_allowance":18.00,)"
            R"("personal_difference":0.00,"postgraduate_allowance":0.00,"position_allowance":0.00,)"
            R"("executive_allowance":0.00,"remote_area_allowance":0.00,"hazard_allowance":0.00,)"
            R"("teach_member":0,"ika_insured":1,"unpaid_leave":0,"income_tax":12.34,)"
            R"("pension_fund_amount":0.00,"postal_savings_loan":0.00,"deposits_loan":25.00,)"
            R"("overpayment_recovery":0.00,"special_cases":"  ","insurance_package":103,)"
            R"("special_education_allowance":0.00,"address":"ΟΔΟΣ 1              ",)"
            R"("phone":"2101234567","working_hours":16.50,"iban":"1601101250000000012300695",)"
            R"("id_card_no":"ΑΒ123456  ","amka":"01017012345"})");
  // The second record is a deleted one: it keeps its place in the file, so its position is 2 while
  // its list order is 0.
  EXPECT_TRUE(lines[1].starts_with(R"({"position":2,"list_order":0,)")) << lines[1];
  EXPECT_NE(lines[1].find(R"("release_date":"",)"), std::string::npos) << lines[1];
  // The permpay record's loans and court orders are not a substitute's.
  EXPECT_EQ(out.str().find("\"loans\""), std::string::npos);
  EXPECT_EQ(out.str().find("garnishment"), std::string::npos);
}

// The CSV as a spreadsheet's reader takes it: Python's csv module, the header's 40 columns
// on every row.
TEST(SubstitutesExport, CsvReadsBackInPythonsCsvModule) {
  // The shell's status is not 0 when python3 or its csv module is absent; the test is then
  // skipped, not failed.
  if (std::system("python3 -c 'import csv' 2>/dev/null") != 0) GTEST_SKIP() << "no python3";
  testing::TempFolder root;
  testing::write_substitutes_office(root);
  std::ostringstream out, err;
  ASSERT_EQ(employee_export({"--format", "csv", "--service", "ANA1"}, Program::subpay, out, err,
                            root.path()),
            0)
      << err.str();
  root.write("staff.csv", out.str());
  // DictReader names the cells by the header. Cells beyond the header would go under one extra key
  // and give a row of 41, and a column name used twice would give fewer than 40. Unpacking into
  // three names also needs exactly three rows.
  root.write("read.py",
             "import csv\n"
             "rows = list(csv.DictReader(open('" + (root / "staff.csv") + "', encoding='utf-8', newline='')))\n"
             "assert len(rows) == 3, rows\n"
             "assert all(len(r) == 40 for r in rows), [len(r) for r in rows]\n"
             "nika, papas, eleni = rows\n"
             "assert nika['surname'] == 'ΝΙΚΑ' + ' ' * 16, nika\n"
             "assert nika['appointment_date'] == '15/09/2025' and nika['release_date'] == '21/06/2026', nika\n"
             "assert nika['working_hours'] == '16.50' and nika['insurance_package'] == '103', nika\n"
             "assert nika['tax_office'] == \"Α' ΑΘΗΝΩΝ  \" and nika['amka'] == '01017012345', nika\n"
             "assert papas['list_order'] == '0' and papas['release_date'] == '', papas\n"
             "assert eleni['position'] == '3' and eleni['ika_insured'] == '1', eleni\n");
  // A failed assert ends Python with a status other than 0, and its message shows the row at
  // fault.
  EXPECT_EQ(std::system(("python3 " + (root / "read.py")).c_str()), 0);
}

}  // namespace
}  // namespace payroll
