/*
 * Runs the three exports on small payroll and register files and checks the text that comes out,
 * down to padding and line ends. Records are built in memory, written as raw bytes into a
 * temporary folder, opened again as RecordFile and read through TaxRecords, and TaxFileWriter puts
 * its lines into a string. An employee and his register have to stand at the same place in their
 * files, because only the record number ties them together. The substitute tests take the same
 * path with the subpay record sizes.
 */
#include "reports/tax/tax_export.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "core/records/record_file.h"
#include "platform/testing_temp_folder.h"
#include "store/program_traits.h"
#include "variants/subpay/subpay_record.h"

namespace payroll {
namespace {

// Copies the range and not a C string, so zero bytes inside a record are kept and it reaches the
// file at its full size.
std::string bytes_of(std::span<const std::uint8_t> b) { return std::string(b.begin(), b.end()); }

// List order 0 is what marks an employee as deleted; his other fields stay filled in.
EmployeeRecord teacher(std::uint16_t order, std::string_view tax_id, std::string_view surname) {
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_list_order(order);
  r.set_tax_id(tax_id);
  r.set_surname(surname);
  r.set_first_name("ΝΙΚΟΣ"_cp);
  r.set_father_name("ΓΕΩΡΓΙΟΣ"_cp);
  r.set_pay_grade(12);
  return r;
}

// Today lies in 2010 and the earnings in 2009, so a test can tell which of the two a field came
// from: the ΦΜΥ header shows 20100205 and then 2009.
TaxFileRequest request(TaxFile file, bool headings = true, int year = 2009) {
  TaxFileRequest r;
  r.file = file;
  r.headings = headings;
  r.year = year;
  r.today = {5, 2, 2010};
  r.service_title = "ΣΧΟΛΕΙΟ"_cp;
  return r;
}

// The mark makes slot 1 count as written, without which the month file has no line for it. Item 42
// takes gross less tax: 1000.00 and 98.50 give 901.50.
RegisterRecord january(double gross, double tax) {
  RegisterRecord r;
  r.set_slot_mark(1, 1);
  r.set_amount(1, 14, gross);
  r.set_amount(1, 15, tax);
  r.set_amount(1, 42, gross - tax);
  return r;
}

// A service of two employees, the second deleted and with an empty register record.
struct TaxExportTest : ::testing::Test {
  void write_files(const std::string& employees, const std::string& registers) {
    folder.write("SCH1.eap", employees);
    folder.write("SCH1.mtr", registers);
  }
  void write_permanent(const RegisterRecord& second = RegisterRecord()) {
    write_files(bytes_of(teacher(1, "111111111", "ΠΑΠΑΣ"_cp).bytes()) +
                    bytes_of(teacher(0, "222222222", "ΑΛΦΑ"_cp).bytes()),
                bytes_of(january(1000.00, 98.50).bytes()) + bytes_of(second.bytes()));
  }
  // The record sizes come from the program's traits, so the files must hold that program's
  // records. TaxRecords keeps a reference to the employee file, so both files are declared before
  // it and outlive it.
  std::string run(TaxFileRequest request, int slot, Program program = Program::permpay) {
    request.program = program;
    const auto& t = traits(program);
    RecordFile employees(BinaryFile::open(folder / "SCH1.eap"), t.employee_record_size);
    RecordFile registers(BinaryFile::open(folder / "SCH1.mtr"), t.register_record_size);
    TaxRecords records(employees, registers, program, request.year);
    // A new output for each run, made before the writer, which writes the file's opening as soon
    // as it is constructed.
    out.emplace();
    TaxFileWriter writer(*out, request);
    lines = 0;
    for (const std::size_t n : every_record(records))
      if (writer.write(records, n, slot)) ++lines;
    return out->text();
  }
  testing::TempFolder folder;
  std::optional<StringOutput> out;  // what the last run wrote, also when it failed
  // Counts employee lines only; the heading and the ΦΜΥ opening records are not in it.
  std::size_t lines = 0;
};

TEST_F(TaxExportTest, YearFileHasEveryRecordDeletedIncluded) {
  write_permanent();
  // The tax due is 98.50 / 0.985 = 100.00. Only the gross is padded, to nine characters. The
  // deleted ΑΛΦΑ has an empty register and still gets 365 days.
  const std::string t = run(request(TaxFile::year), 1);
  EXPECT_EQ(lines, 2u);
  EXPECT_EQ(t, "111111111\t" + std::string("ΠΑΠΑΣ\tΝΙΚΟΣ\tΓΕΩΡΓΙΟΣ"_cp) +
                   "\t\t\t\t\t10\t  1000,00\t0\t0\t0,00\t1000,00\t98,50\t100,00\t \t365\t0\t0\r\n" +
                   "222222222\t" + std::string("ΑΛΦΑ\tΝΙΚΟΣ\tΓΕΩΡΓΙΟΣ"_cp) +
                   "\t\t\t\t\t10\t     0,00\t0\t0\t0,00\t0,00\t0,00\t0,00\t \t365\t0\t0\r\n");
}

TEST_F(TaxExportTest, FmyFileHasItsThreeOpeningRecordsAndOnePerEmployee) {
  write_permanent();
  const std::string t = run(request(TaxFile::fmy), 1);
  // A record is 172 bytes with its line end, so record k starts at 172 * k: the opening records at
  // 0, 172 and 344, the employees at 516 and 688.
  ASSERT_EQ(t.size(), 5u * 172);
  EXPECT_EQ(t.substr(0, 21), "0JL10    201002052009");
  EXPECT_EQ(t.substr(172, 5), "12009");
  EXPECT_EQ(t.substr(344, 1), "2");
  EXPECT_EQ(t.substr(516, 10), "3111111111");
  EXPECT_EQ(t.substr(516 + 79, 10), "0000100000");  // gross 1000.00 in cents
  EXPECT_EQ(t.substr(688, 10), "3222222222");
  EXPECT_EQ(t.substr(688 + 79, 10), "0000000000");
}

TEST_F(TaxExportTest, MonthFileLeavesOutEmptySlotsAndHeadsWhenAsked) {
  write_permanent();
  const std::string with = run(request(TaxFile::month), 1);
  EXPECT_EQ(lines, 1u);
  const std::size_t heading_end = with.find("\r\n") + 2;
  EXPECT_TRUE(with.starts_with("ΑΦΜ\tΕπωνυμο\t"_cp));
  EXPECT_TRUE(with.substr(heading_end).starts_with("111111111\t" + std::string("ΠΑΠΑΣ"_cp)));
  // The last field is the number of the slot asked for.
  EXPECT_TRUE(with.ends_with("\t1\r\n"));
  EXPECT_EQ(with.find("222222222"), std::string::npos);

  EXPECT_TRUE(run(request(TaxFile::month, false), 1).starts_with("111111111\t"));
  // Nobody has slot 2 written, and without the heading nothing is left to output.
  EXPECT_TRUE(run(request(TaxFile::month, false), 2).empty());
}

TEST_F(TaxExportTest, SubstituteDaysCountInTheYearOfTheEarnings) {
  SubpayRecord r = SubpayRecord::new_record(2009);  // 1/9/2009 to 21/6/2010
  r.set_list_order(1);
  r.set_tax_id("333333333");
  // The file is opened with the subpay record size, so the register record must be made with the
  // subpay item count.
  RegisterRecord reg(kSubpayItemCount);
  // These 22 days do not reach the days column, which is worked out from the dates of service.
  reg.set_slot_mark(9, 22);
  reg.set_amount(9, 15, 800.00);
  write_files(bytes_of(r.bytes()), bytes_of(reg.bytes()));
  const std::string t = run(request(TaxFile::year), 1, Program::subpay);
  // 30 days of September and 92 of October to December
  EXPECT_NE(t.find("\t10\t   800,00\t0\t0\t0,00\t800,00\t0,00\t0,00\t \t122\t0\t0\r\n"), std::string::npos) << t;
}

TEST_F(TaxExportTest, ShortRegisterIsAFileError) {
  // The register file exists but has no record 0 to go with the employee's.
  write_files(bytes_of(teacher(1, "1", "Α"_cp).bytes()), "");
  try {
    run(request(TaxFile::year), 1);
    FAIL() << "no IoError";
  } catch (const IoError& e) {
    EXPECT_EQ(e.code, 100);
  }
}

// A difference paid back in slot 21 leaves the second employee's year below 0.
TEST_F(TaxExportTest, TheYearFileWritesNegativeFiguresWithTheirSign) {
  // Slot 21 has no mark and is summed all the same. Nothing is deducted, so the net is -5.00 like
  // the gross.
  RegisterRecord negative;
  negative.set_amount(21, 14, -5.00);
  write_permanent(negative);
  const std::string t = run(request(TaxFile::year), 1);
  EXPECT_TRUE(t.ends_with("222222222\t" + std::string("ΑΛΦΑ\tΝΙΚΟΣ\tΓΕΩΡΓΙΟΣ"_cp) +
                          "\t\t\t\t\t10\t    -5,00\t0\t0\t0,00\t-5,00\t0,00\t0,00\t \t365\t0\t0\r\n"))
      << t;
}

TEST_F(TaxExportTest, TheFmyCheckNamesTheFirstEmployeeItCannotHold) {
  RegisterRecord negative;
  negative.set_amount(21, 16, -0.01);  // a deduction paid back: the deductions are -0.01
  write_permanent(negative);
  const auto& t = traits(Program::permpay);
  RecordFile employees(BinaryFile::open(folder / "SCH1.eap"), t.employee_record_size);
  RecordFile registers(BinaryFile::open(folder / "SCH1.mtr"), t.register_record_size);
  TaxRecords records(employees, registers, Program::permpay, 2009);
  // Only the records handed in are looked at: record 1 is negative, yet taking record 0 alone
  // passes.
  EXPECT_NO_THROW(check_fmy_records(records, {0}));
  try {
    check_fmy_records(records, {0, 1});
    FAIL() << "no refusal";
  } catch (const RecordRefused& refusal) {
    // The number in the text is the place in the file, record 1 + 1 = 2; the list order of this
    // employee is 0.
    EXPECT_EQ(std::string(refusal.what()), "Υπάρχουν αρνητικά ποσά: α/α 2 ΑΛΦΑ ΝΙΚΟΣ"_cp);
  }
}

// Two substitutes of the school year 2009-10: ΠΑΠΑΣ with September (16 days) and December
// posted, ΑΛΦΑ appointed on 15/9 with nothing posted.
struct SubstituteTaxFiles : TaxExportTest {
  // The base fixture is complete before this body runs, so its folder can already be written to.
  SubstituteTaxFiles() {
    SubpayRecord papas = SubpayRecord::new_record(2009);  // 1/9/2009 to 21/6/2010
    papas.set_list_order(1);
    papas.set_tax_id("012345678");
    papas.set_surname("ΠΑΠΑΣ"_cp);
    papas.set_first_name("ΝΙΚΟΣ"_cp);
    papas.set_father_name("ΓΕΩΡΓΙΟΣ"_cp);
    papas.set_bank_account("12345");
    SubpayRecord alfa = SubpayRecord::new_record(2009);
    alfa.set_list_order(2);
    alfa.set_tax_id("111111111");
    alfa.set_surname("ΑΛΦΑ"_cp);
    alfa.set_first_name("ΒΗΤΑ"_cp);
    alfa.set_appointment_date({15, 9, 2009});
    RegisterRecord reg(kSubpayItemCount);
    reg.set_slot_mark(9, 16);
    for (auto [item, value] : {std::pair{subpay_item::basic_salary, 400.00}, {subpay_item::gross, 490.50},
                               {subpay_item::income_tax, 10.00}, {subpay_item::mtpy, 4.20},
                               {subpay_item::tpdy, 4.20}, {subpay_item::ika_total, 110.40}})
      reg.set_amount(9, item, value);
    reg.set_slot_mark(12, 30);
    for (auto [item, value] : {std::pair{subpay_item::gross, 1000.00}, {subpay_item::income_tax, 21.88},
                               {subpay_item::strike, 25.00}, {subpay_item::ika_total, 200.00}})
      reg.set_amount(12, item, value);
    // ΑΛΦΑ needs a register record even with nothing posted; without it, reading record 1 would be
    // a file error.
    write_files(bytes_of(papas.bytes()) + bytes_of(alfa.bytes()),
                bytes_of(reg.bytes()) + bytes_of(RegisterRecord(kSubpayItemCount).bytes()));
  }
};

// Gross 490.50 + 1000.00; deductions ΜΤΠΥ 4.20, ΤΠΔΥ 4.20, strike 25.00 and the ΙΚΑ totals
// 110.40 + 200.00 = 343.80; net 1146.70; withheld 31.88, due 31.88 / 0.985 = 32.37, in
// whole euro 32.00; the days of 2009 in service: 122 from 1/9, 108 from 15/9.
TEST_F(SubstituteTaxFiles, YearFileWithTheDaysOfService) {
  // ΑΛΦΑ has no father's name, but the field keeps its tab. His 108 days are 16 of September and
  // 92 of October to December.
  EXPECT_EQ(run(request(TaxFile::year), 1, Program::subpay),
            "012345678\t" + std::string("ΠΑΠΑΣ\tΝΙΚΟΣ\tΓΕΩΡΓΙΟΣ"_cp) +
                "\t\t\t\t\t10\t  1490,50\t0\t0\t343,80\t1146,70\t31,88\t32,00\t \t122\t0\t0\r\n" +
                "111111111\t" + std::string("ΑΛΦΑ\tΒΗΤΑ\t"_cp) +
                "\t\t\t\t\t10\t     0,00\t0\t0\t0,00\t0,00\t0,00\t0,00\t \t108\t0\t0\r\n");
}

TEST_F(SubstituteTaxFiles, FmyRecordOfASubstitute) {
  const std::string t = run(request(TaxFile::fmy), 1, Program::subpay);
  ASSERT_EQ(t.size(), 5u * 172);
  // ΠΑΠΑΣ, ΝΙΚΟΣ and ΓΕΩ in Windows-1253.
  const std::string expected = "3012345678 " + std::string("\xD0\xC1\xD0\xC1\xD3") + std::string(13, ' ') +
                               "\xCD\xC9\xCA\xCF\xD3" + std::string(4, ' ') + "\xC3\xC5\xD9" +
                               std::string(36, ' ') + "10" + "0000149050" + std::string(15, '0') +
                               "000034380" + "0000114670" + "000003188" + "000003200" + "      122" +
                               std::string(16, '0') + std::string(4, ' ') + "\r\n";
  // The first employee follows three opening records. The surname is filled to 18 characters and
  // the first name to 9, and the father's name is cut to 3. Amounts are in cents with leading
  // zeros, 1490.50 as 0000149050, while the days are filled with spaces.
  EXPECT_EQ(t.substr(3 * 172, 172), expected);
  // The days field starts at byte 141 of the record and is nine characters wide.
  EXPECT_EQ(t.substr(4 * 172 + 141, 9), "      108");
}

// The month file as a spreadsheet's reader takes it: Python's csv module with TAB between
// the fields, in code page 737.
TEST_F(SubstituteTaxFiles, MonthFileReadsBackInPythonsCsvModule) {
  if (std::system("python3 -c 'import csv' 2>/dev/null") != 0) GTEST_SKIP() << "no python3";
  // Only ΠΑΠΑΣ has slot 9 written, hence a heading and one row. The amounts are those of the slot,
  // 490.50 and not the yearly 1490.50.
  folder.write("month.txt", run(request(TaxFile::month), 9, Program::subpay));
  // The gross, item 15, is read at field 5 + 15 and the ΙΚΑ total, item 35, at 5 + 35. With
  // newline='' the csv module sees the line ends as they are in the file.
  const std::string script =
      "import csv, sys\n"
      "rows = list(csv.reader(open('" + (folder / "month.txt") + "', encoding='cp737', newline=''), delimiter='\\t'))\n"
      "assert len(rows) == 2, rows\n"
      "head, papas = rows\n"
      "assert len(head) == 46 and len(papas) == 46, (len(head), len(papas))\n"
      "assert head[:6] == ['ΑΦΜ', 'Επωνυμο', 'Ονομα', 'Πατρώνυμο', 'ΜΚ', 'ΜΙΣΘΟΣ ΚΛΙΜΑΚΙΟΥ'], head\n"
      "assert head[43:] == ['Β\\' ΔΕΚΑΠΕΝΘΗΜΕΡΟ', ' Αρ. Λογαριασμού', 'Κωδικός Μήνα'], head\n"
      "assert papas[:6] == ['012345678', 'ΠΑΠΑΣ', 'ΝΙΚΟΣ', 'ΓΕΩΡΓΙΟΣ', '18', '   400,00'], papas\n"
      "assert papas[5 + 15] == '   490,50' and papas[5 + 35] == '   110,40', papas\n"
      "assert papas[44:] == ['12345', '9'], papas\n";
  folder.write("read.py", script);
  // A failed assert ends Python with a status other than 0 and prints the rows it read.
  EXPECT_EQ(std::system(("python3 " + (folder / "read.py")).c_str()), 0);
}

}  // namespace
}  // namespace payroll
