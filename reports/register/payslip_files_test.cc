/*
 * Runs write_payslips from start to end, with employees and registers held in memory and the
 * output going to a test installation's folder. The PDFs are read back for their page count and
 * text, and the folder is checked for files that should not be there. Employee n and register
 * record n belong together, so the fixture adds both in one loop. The cases cover separate files,
 * one shared file, name clashes, a run with nobody, a read that fails midway and a subpay record.
 */
#include "reports/register/payslip_files.h"

#include <gtest/gtest.h>

#include <regex>

#include "core/base/failure.h"
#include "pdf/pdf_testing.h"
#include "reports/register/register_printouts_testing.h"
#include "store/installation_testing.h"
#include "variants/subpay/subpay_catalogue.h"

namespace payroll {
namespace {

namespace fs = std::filesystem;

// An employee file of either program's records in memory, read as the payslips read it.
template <class Record>
struct MemoryPayslipEmployees : PayslipEmployees {
  std::vector<Record> records;
  // at() throws for a position past the end, so a wrong index fails the test instead of reading
  // stray memory.
  PayslipEmployee read(std::size_t n) override { return payslip_employee(records.at(n)); }
};

// Three employees: ΑΛΦΑ and ΓΑΜΜΑ paid in January, ΒΗΤΑ with nothing posted.
struct PayslipFilesTest : ::testing::Test {
  PayslipFilesTest() {
    service.set_title("ΠΡΩΤΟ"_cp);
    service.set_file_name("SCH1");
    const std::vector<std::pair<const char*, const char*>> people = {
        {"ΑΛΦΑ", "111111111"}, {"ΒΗΤΑ", "222222222"}, {"ΓΑΜΜΑ", "333333333"}};
    for (const auto& [name, tax_id] : people) {
      EmployeeRecord e = testing::person(name, "Α");
      e.set_tax_id(tax_id);
      employees.records.push_back(e);
      // A blank register record for every employee keeps the positions equal; the posts below then
      // fill records 0 and 2 and leave record 1 with slot 1 unwritten.
      register_file.records.emplace_back();
    }
    // Items 0, 14 and 42 are the basic salary, the gross and the net, 43 and 44 the two
    // instalments: 600 + 600 = 1200.
    testing::post(register_file.records[0], 1, {{0, 1200}, {14, 1200}, {42, 1200}, {43, 600}, {44, 600}});
    testing::post(register_file.records[2], 1, {{0, 987.65}, {14, 987.65}, {42, 987.65}});
  }
  RunSummary write(bool one_file) {
    // A run draws the picker to its end, so each call makes a new one and a test may write several
    // times.
    AllRecords all(employees.records.size());
    return write_payslips(inst.files, {employees, register_file, all, "ΥΠΟΥΡΓΕΙΟ"_cp, service, catalogue},
                          {1, 2027, one_file});
  }
  // The writer asks for the folder as "PRINTS\"; on the host it is the lower-case "prints".
  std::string pdf(const std::string& name) { return inst.in_folder("prints/" + name).string(); }

  TestInstallation inst;
  ServicesRecord service;
  MemoryPayslipEmployees<EmployeeRecord> employees;
  testing::MemoryRegister register_file;
  PayItemsCatalogue catalogue = permpay_catalogue({});
};

TEST_F(PayslipFilesTest, OnePdfPerEmployeeWithTheMonthWritten) {
  const RunSummary summary = write(false);
  EXPECT_EQ(summary.employees, 2u);
  ASSERT_EQ(summary.files.size(), 2u);
  EXPECT_EQ(summary.files[0].shown, "prints\\111111111-2027-01.pdf");
  // The second file belongs to the third employee: the one between has no payslip and takes no
  // place in the summary.
  EXPECT_EQ(summary.files[1].shown, "prints\\333333333-2027-01.pdf");
  EXPECT_EQ(testing::pdf_info(pdf("111111111-2027-01.pdf")).pages, 1);
  const std::string text = testing::pdf_text(pdf("333333333-2027-01.pdf"));
  for (const char* shown : {"ΓΑΜΜΑ Α", "333333333", "ΙΑΝΟΥΑΡΙΟΣ 2027", "ΒΑΣΙΚΟΣ ΜΙΣΘΟΣ", "987.65"})
    EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
  EXPECT_EQ(text.find("ΑΛΦΑ"), std::string::npos);
  EXPECT_FALSE(fs::exists(pdf("222222222-2027-01.pdf")));
}

TEST_F(PayslipFilesTest, OneFileForTheServiceAPageEach) {
  const RunSummary summary = write(true);
  ASSERT_EQ(summary.files.size(), 1u);
  EXPECT_EQ(summary.files[0].shown, "prints\\SCH1-2027-01.pdf");
  EXPECT_EQ(testing::pdf_info(pdf("SCH1-2027-01.pdf")).pages, 2);
  const std::string text = testing::pdf_text(pdf("SCH1-2027-01.pdf"));
  // pdf_text puts a form feed between pages, so a name before the first one stands on page 1 and a
  // name after it on a later page.
  EXPECT_LT(text.find("ΑΛΦΑ Α"), text.find('\f'));
  EXPECT_GT(text.find("ΓΑΜΜΑ Α"), text.find('\f'));
  EXPECT_NE(text.find("1200.00"), std::string::npos);
}

// Two records with one tax number keep two files; a record without one is named by its
// register number; a slot nobody has leaves no file.
TEST_F(PayslipFilesTest, ATaxNumberTwiceOneMissingAndNobody) {
  // The third record now shares the first one's tax number. Its position is 2, counted from 0, so
  // the name gets "-3".
  employees.records[2].set_tax_id("111111111");
  const RunSummary summary = write(false);
  ASSERT_EQ(summary.files.size(), 2u);
  EXPECT_EQ(summary.files[1].shown, "prints\\111111111-2027-01-3.pdf");
  EXPECT_NE(testing::pdf_text(pdf("111111111-2027-01-3.pdf")).find("ΓΑΜΜΑ"), std::string::npos);
  // The files are removed after each run, since the last check of this test expects an empty
  // folder.
  for (const char* name : {"111111111-2027-01.pdf", "111111111-2027-01-3.pdf"}) fs::remove(pdf(name));

  employees.records[2].set_tax_id("");
  employees.records[2].set_register_no("565308");
  EXPECT_EQ(write(false).files[1].shown, "prints\\ΑΜ565308-2027-01.pdf"_cp);
  EXPECT_TRUE(fs::exists(pdf("ΑΜ565308-2027-01.pdf")));  // the host name in UTF-8
  for (const char* name : {"111111111-2027-01.pdf", "ΑΜ565308-2027-01.pdf"}) fs::remove(pdf(name));

  // Blank registers leave slot 1 unwritten for everybody. The run asks for the shared file, which
  // must not appear as an empty PDF.
  for (RegisterRecord& r : register_file.records) r = RegisterRecord();
  const RunSummary nobody = write(true);
  EXPECT_TRUE(nobody.nobody());
  EXPECT_TRUE(nobody.files.empty());
  EXPECT_TRUE(fs::is_empty(inst.in_folder("prints")));
}

// A register shorter than the employee file fails the run at the third employee, after the
// first payslip was written: none is left.
TEST_F(PayslipFilesTest, ARunThatFailsLeavesNoPayslip) {
  struct ShortRegister : testing::MemoryRegister {
    RegisterRecord read(std::size_t n) override {
      if (n >= records.size()) throw IoError{100, "SCH1.mtr"};
      return records[n];
    }
  } short_register;
  // Two register records stand against three employees: the picker still gives position 2, and the
  // read there throws. By then the first employee's file is written and waits under its temporary
  // name.
  short_register.records = {register_file.records[0], register_file.records[1]};
  AllRecords all(employees.records.size());
  try {
    write_payslips(inst.files, {employees, short_register, all, "ΥΠΟΥΡΓΕΙΟ"_cp, service, catalogue}, {1, 2027, false});
    FAIL();
  } catch (const IoError& e) {
    EXPECT_EQ(e.code, 100);
  }
  // An empty folder rules out a placed payslip and a leftover temporary file alike.
  EXPECT_TRUE(fs::is_empty(inst.in_folder("prints")));
}

// A substitute's payslip over subpay's 39 items as the PDF gives it back: the days of
// service of the mark, the ΙΚΑ part and the amount paid.
TEST_F(PayslipFilesTest, ASubstitutesPayslipReadBackFromItsPdf) {
  namespace si = subpay_item;
  MemoryPayslipEmployees<SubpayRecord> substitutes;
  SubpayRecord s = SubpayRecord::new_record(2026);
  s.set_list_order(1);
  s.set_surname("ΓΑΜΜΑ"_cp);
  s.set_first_name("ΔΕΛΤΑ"_cp);
  s.set_register_no("123456789");
  s.set_tax_id("098765432");
  substitutes.records.push_back(s);
  testing::MemoryRegister substitute_register;
  // The record must be made with subpay's item count, since its items are numbered by subpay_item
  // and not by permpay's list.
  RegisterRecord& r = substitute_register.records.emplace_back(kSubpayItemCount);
  // The amounts agree with one another: 850 + 242.76 = 1092.76 gross, less 57.75 = 1035.01 net,
  // less 242.76 + 140.25 = 383.01 gives 652 paid, or twice 326.
  testing::post(r, 10, {{si::basic_salary, 850}, {si::ika_employer_earning, 242.76}, {si::gross, 1092.76},
                        {si::deductions_total, 57.75}, {si::net, 1035.01}, {si::ika_employer, 242.76},
                        {si::ika_employee, 140.25}, {si::ika_total, 383.01}, {si::to_beneficiary, 652},
                        {si::first_instalment, 326}, {si::second_instalment, 326}});
  r.set_slot_mark(10, 22);
  AllRecords all(1);
  const PayItemsCatalogue names = subpay_catalogue(false);
  const RunSummary summary =
      write_payslips(inst.files,
                     {substitutes, substitute_register, all, "ΥΠΟΥΡΓΕΙΟ"_cp, service, names, Program::subpay},
                     {10, 2026, false});
  ASSERT_EQ(summary.files.size(), 1u);
  EXPECT_EQ(summary.files[0].shown, "prints\\098765432-2026-10.pdf");
  const std::string path = pdf("098765432-2026-10.pdf");
  EXPECT_EQ(testing::pdf_info(path).pages, 1);
  const std::string text = testing::pdf_text(path);
  for (const char* shown :
       {"ΓΑΜΜΑ ΔΕΛΤΑ", "123456789", "ΟΚΤΩΒΡΙΟΣ 2026", "ΜΙΣΘΟΣ ΚΛΙΜΑΚΙΟΥ", "1092.76",
        "ΚΑΘΑΡΑ", "1035.01", "ΙΚΑ ΑΣΦΑΛΙΣΜΕΝΟΥ", "ΣΥΝΟΛΟ ΙΚΑ", "383.01", "ΣΤΟ ΔΙΚΑΙΟΥΧΟ", "652.00", "326.00"})
    EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
  // Text read back from a PDF need not keep the column spacing, so the pattern takes any run of
  // blanks; the line end after 22 keeps a longer number from matching.
  EXPECT_TRUE(std::regex_search(text, std::regex("Ημέρες υπηρεσίας +: +22\n"))) << text;
}

}  // namespace
}  // namespace payroll
