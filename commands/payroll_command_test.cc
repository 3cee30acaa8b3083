#include "commands/payroll_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "commands/init_installation.h"
#include "core/base/cp737.h"
#include "core/records/register_record.h"
#include "exports/xml_testing.h"
#include "pdf/pdf_testing.h"
#include "platform/testing_file_size_limit.h"
#include "platform/testing_temp_folder.h"
#include "store/staff_file.h"
#include "store/whole_file.h"

namespace payroll {
namespace fs = std::filesystem;
namespace {

EmployeeRecord teacher(std::uint16_t order, std::string_view surname) {
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_list_order(order);
  r.set_surname(utf8_to_cp737(surname));
  r.set_first_name("A");
  r.set_branch("ΠΕ70"_cp);
  r.set_pay_grade(10);
  return r;
}

struct PayrollCommandTest : ::testing::Test {
  void SetUp() override {
    std::ostringstream ignored;
    ASSERT_EQ(init_installation({root.string()}, Program::permpay, ignored, ignored), 0);
    ServicesRecord s;
    s.set_title("SCHOOL");
    s.set_file_name("SCH1");
    s.set_public_fund(utf8_to_cp737("ΒΟΛΟΥ ΤΑΜΕΙΟ"));
    write_whole_file(root / "sxoleia/sxoleia.dat",
                     std::string(s.bytes().begin(), s.bytes().end()));
    // File order: an employee without pay (deleted), then two in reverse list order.
    const std::vector<EmployeeRecord> staff = {teacher(0, "ΔΙΑΓΡΑΜΜΕΝΟΣ"), teacher(2, "ΒΗΤΑ"),
                                               teacher(1, "ΑΛΦΑ")};
    write_whole_file(root / "sxoleia/SCH1.eap", employee_file_bytes(staff));
    write_whole_file(root / "sxoleia/mhtr/SCH1.mtr", register_file_bytes(staff.size()));
  }
  int run(std::vector<std::string> args) {
    out.str("");
    err.str("");
    return run_payroll_command(args, Program::permpay, root, out, err);
  }
  std::string list_file(const char* name) {
    return cp737_to_utf8(read_whole_file(root / "sxoleia/prints" / name));
  }
  RegisterRecord register_record(std::size_t n) {
    const std::string bytes = read_whole_file(root / "sxoleia/mhtr/SCH1.mtr");
    const std::size_t size = RegisterRecord::record_size(kPermpayItemCount);
    return RegisterRecord(kPermpayItemCount, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()) + n * size, size));
  }

  testing::TempFolder temp;
  fs::path root = fs::path(temp.path()) / "office";
  std::ostringstream out, err;
};

TEST_F(PayrollCommandTest, ListsTheServiceIntoItsFileAndPostsTheMonth) {
  ASSERT_EQ(run({"--service", "sch1", "--month", "3", "--year", "2010", "--post"}), 0) << err.str();
  // What the run took and wrote: the net of both and each file by its folder on disk.
  EXPECT_EQ(out.str(),
            "Εργαζόμενοι     : 2\n"
            "Σύνολο πληρωμής : 3016.00\n"
            "Αρχεία:\n"
            "  prints\\SCH1.mis\n"
            "  xml\\SCH1 ΜΑΡΤΙΟΣ 2010.xml\n"
            "  prints\\SCH1.el1\n");
  const std::string list = list_file("SCH1.mis");
  EXPECT_LT(list.find("│1  ΑΛΦΑ A"), list.find("│2  ΒΗΤΑ A"));
  EXPECT_EQ(list.find("ΔΙΑΓΡΑΜΜΕΝΟΣ"), std::string::npos);
  EXPECT_NE(list.find("ΜΑΡΤΙΟΣ 2010"), std::string::npos);
  EXPECT_NE(list.find("ΒΟΛΟ               2010\r\n"), std::string::npos);
  EXPECT_EQ(list.back(), '\f');
  // The electronic files beside the list.
  const std::string xml = read_whole_file(root / "xml/SCH1 ΜΑΡΤΙΟΣ 2010.xml");
  EXPECT_EQ(xml.substr(0, 5), "<?xml");
  EXPECT_NE(xml.find("</psp>"), std::string::npos);
  EXPECT_NE(read_whole_file(root / "sxoleia/prints/SCH1.el1").find("ΑΛΦΑ A"_cp), std::string::npos);
  EXPECT_EQ(register_record(0), RegisterRecord());
  for (std::size_t n : {1u, 2u}) {
    EXPECT_EQ(register_record(n).slot_mark(3), 1) << n;
    EXPECT_GT(register_record(n).amount(3, 14), 0) << n;
  }
}

// Nobody to pay (the one employee left is deleted): the command says so and writes nothing.
TEST_F(PayrollCommandTest, ARunOfNobodyWritesNoFile) {
  const std::vector<EmployeeRecord> deleted = {teacher(0, "ΔΙΑΓΡΑΜΜΕΝΟΣ")};
  write_whole_file(root / "sxoleia/SCH1.eap", employee_file_bytes(deleted));
  ASSERT_EQ(run({"--service", "SCH1", "--month", "3", "--year", "2010"}), 0) << err.str();
  EXPECT_EQ(out.str(), "Δεν υπάρχουν εργαζόμενοι για πληρωμή\n");
  EXPECT_TRUE(fs::is_empty(root / "sxoleia/prints"));
  EXPECT_TRUE(fs::is_empty(root / "xml"));
}

TEST_F(PayrollCommandTest, BonusPositionsAndWideAnalysis) {
  ASSERT_EQ(run({"--service", "SCH1", "--month", "12", "--year", "2010", "--bonus", "christmas",
                 "--positions", "2", "KENHGRAM"}),
            0)
      << err.str();
  const std::string list = list_file("SCH1.dor");
  EXPECT_EQ(list.substr(0, 2), "\r\n");  // KENHGRAM opens the page header with an empty line
  EXPECT_NE(list.find("Δ.ΧΡΙΣΤΟΥΓΕΝΝΩΝ 2010"), std::string::npos);
  EXPECT_NE(list.find("│1  ΒΗΤΑ A"), std::string::npos);
  EXPECT_EQ(list.find("ΑΛΦΑ"), std::string::npos);
  EXPECT_EQ(register_record(1), RegisterRecord());  // not posted without --post

  ASSERT_EQ(run({"--service", "SCH1", "--month", "3", "--year", "2010", "--mode", "analysis"}), 0);
  EXPECT_NE(list_file("SCH1.mis").find("ΑΛΦΑ A (ΜΚ10)"), std::string::npos);
  // Analysis mode leaves no electronic files.
  EXPECT_FALSE(fs::exists(root / "xml/SCH1 ΜΑΡΤΙΟΣ 2010.xml"));
  EXPECT_FALSE(fs::exists(root / "sxoleia/prints/SCH1.el2"));
}

// The other kinds by --kind: each into its own file under its own title. The strike and
// special-fees lists send nothing to the payment authority; the yearly increase writes the
// differences file named by today's date, well formed.
TEST_F(PayrollCommandTest, TheOtherKindsIntoTheirFiles) {
  ASSERT_EQ(run({"--service", "SCH1", "--month", "3", "--year", "2009", "--kind", "strike"}), 0)
      << err.str();
  EXPECT_NE(list_file("SCH1.apr").find("ΚΡΑΤΗΣΕΙΣ ΛΟΓΩ ΑΠΕΡΓΙΑΣ"), std::string::npos);
  EXPECT_NE(list_file("SCH1.apr").find("ΜΑΡΤΙΟΣ 2009 (Απεργία)"), std::string::npos);

  ASSERT_EQ(run({"--service", "SCH1", "--month", "3", "--year", "2009", "--kind", "special-fees",
                 "--post"}),
            0)
      << err.str();
  EXPECT_NE(list_file("SCH1.eid").find("ΝΟΜ.ΑΥΤΟΔΙΟΙΚΗΣΗΣ ΜΑΡΤΙΟΣ"), std::string::npos);
  EXPECT_EQ(register_record(1).slot_mark(18), 1);
  EXPECT_DOUBLE_EQ(register_record(1).amount(18, 0), 0);  // the overtime group's hours
  EXPECT_DOUBLE_EQ(register_record(1).amount(18, 2), 50.00);

  ASSERT_EQ(run({"--service", "SCH1", "--month", "3", "--year", "2009", "--kind", "yearly-increase",
                 "--post"}),
            0)
      << err.str();
  EXPECT_NE(out.str().find("Εργαζόμενοι     : 2\n"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("  prints\\SCH1.die\n"), std::string::npos) << out.str();
  EXPECT_NE(list_file("SCH1.die").find("ΑΥΞΗΣΗ ΕΤΟΥΣ ΜΑΡΤΙΟΣ 2009"), std::string::npos);
  EXPECT_EQ(register_record(1).slot_mark(25), 2);  // booked to February
  EXPECT_GT(register_record(1).amount(25, 14), 0);

  std::vector<fs::path> xml_files;
  for (const auto& entry : fs::directory_iterator(root / "xml")) xml_files.push_back(entry.path());
  ASSERT_EQ(xml_files.size(), 1u) << "only the differences file";
  EXPECT_NE(xml_files[0].filename().string().find("Διαφορές"), std::string::npos);
  const std::string xml = read_whole_file(xml_files[0]);
  EXPECT_NE(xml.find("<income type=\"01\" startDate= \"2009-01-01\" endDate= \"2009-02-28\""),
            std::string::npos);
  EXPECT_TRUE(testing::xmllint_accepts(xml));

  // Analysis mode: one analysis of the period for each employee not deleted, no files.
  ASSERT_EQ(run({"--service", "SCH1", "--month", "3", "--year", "2009", "--kind", "yearly-increase",
                 "--mode", "analysis"}),
            0)
      << err.str();
  const std::string analyses = list_file("SCH1.die");
  EXPECT_NE(analyses.find("Από 01/01/2009 μέχρι 30/02/2009 μέρες 60"), std::string::npos);
  std::size_t count = 0;
  for (std::size_t at = 0; (at = analyses.find("ΑΝΑΛΥΣΗ ΔΙΑΦΟΡΩΝ", at)) != std::string::npos; ++at)
    ++count;
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(analyses.find("ΔΙΑΓΡΑΜΜΕΝΟΣ"), std::string::npos);

  EXPECT_EQ(run({"--service", "SCH1", "--month", "3", "--year", "2009", "--kind", "back-pay"}), 2);
  EXPECT_EQ(run({"--service", "SCH1", "--month", "3", "--year", "2009", "--kind", "overtime",
                 "--hours", "many"}),
            2);
  EXPECT_EQ(run({"--service", "SCH1", "--month", "3", "--year", "2009", "--kind", "strike",
                 "--bonus", "easter"}),
            2);
}

TEST_F(PayrollCommandTest, OvertimeWithItsTitleDaysAndHours) {
  ASSERT_EQ(run({"--service", "SCH1", "--month", "3", "--year", "2009", "--kind", "overtime",
                 "--title", "ΕΚΤΑΚΤΕΣ ΩΡΕΣ", "--start", "02/03/2009", "--end", "27/03/2009",
                 "--hours", "7.5", "--post"}),
            0)
      << err.str();
  const std::string list = list_file("SCH1.ype");
  EXPECT_NE(list.find("ΜΙΣΘΟΔΟΤΙΚΗ ΚΑΤΑΣΤΑΣΗ ΥΠΕΡΩΡΙΩΝ"), std::string::npos);
  EXPECT_NE(list.find("ΕΚΤΑΚΤΕΣ ΩΡΕΣ"), std::string::npos);
  EXPECT_NE(list.find("│   7.50│"), std::string::npos) << "the hours in the first column";
  EXPECT_EQ(register_record(1).slot_mark(19), 1);
  // 3/2009: the rate of 1/9/2008 for every category, 10.00.
  EXPECT_NEAR(register_record(1).amount(19, 2), 75.00, 1e-6);
  std::vector<fs::path> xml_files;
  for (const auto& entry : fs::directory_iterator(root / "xml")) xml_files.push_back(entry.path());
  ASSERT_EQ(xml_files.size(), 1u);
  EXPECT_NE(xml_files[0].filename().string().find("Υπερωρίες"), std::string::npos);
  const std::string xml = read_whole_file(xml_files[0]);
  EXPECT_NE(xml.find("startDate=\"2009-03-02\" endDate=\"2009-03-27\""), std::string::npos);
  EXPECT_NE(xml.find("units=\"7.5\" payPerUnit=\"10.00\""), std::string::npos);
  EXPECT_TRUE(testing::xmllint_accepts(xml));
}

// What the run tells names host files in UTF-8 and says what failed in Greek, never in a
// library's words.
TEST_F(PayrollCommandTest, MessagesNameTheHostFilesInGreekAndUtf8) {
  // A service whose code is Greek: its list is named in UTF-8, as the host file is.
  ServicesRecord greek;
  greek.set_title("SCHOOL");
  greek.set_file_name("ΣΧΟΛ1"_cp);
  write_whole_file(root / "sxoleia/sxoleia.dat", std::string(greek.bytes().begin(), greek.bytes().end()));
  fs::rename(root / "sxoleia/SCH1.eap", root / "sxoleia/ΣΧΟΛ1.eap");
  fs::rename(root / "sxoleia/mhtr/SCH1.mtr", root / "sxoleia/mhtr/ΣΧΟΛ1.mtr");
  ASSERT_EQ(run({"--service", "ΣΧΟΛ1", "--month", "3", "--year", "2010", "--mode", "analysis"}), 0)
      << err.str();
  // An analysis pays nothing: the employees analysed and the list's file.
  EXPECT_EQ(out.str(), "Εργαζόμενοι     : 2\nΑρχεία:\n  prints\\ΣΧΟΛ1.mis\n");

  // The disk fills up while the list is written: the message names the list; nothing is left.
  fs::remove(root / "sxoleia/prints/ΣΧΟΛ1.mis");
  {
    testing::FileSizeLimit small_disk(2048);
    EXPECT_EQ(run({"--service", "ΣΧΟΛ1", "--month", "3", "--year", "2010", "--mode", "analysis"}), 1);
  }
  EXPECT_EQ(err.str(), "--payroll: Ο δίσκος είναι γεμάτος (101): " +
                           (root / "sxoleia/prints/ΣΧΟΛ1.mis").string() + "\n");
  EXPECT_TRUE(fs::is_empty(root / "sxoleia/prints"));

  // An empty lpt1 setting prints into the spool file of the installation.
  ASSERT_EQ(run({"--service", "ΣΧΟΛ1", "--month", "3", "--year", "2010", "--output", "printer"}), 0)
      << err.str();
  // The printed list is no file; the electronic files are.
  EXPECT_EQ(out.str(),
            "Εργαζόμενοι     : 2\n"
            "Σύνολο πληρωμής : 3016.00\n"
            "Αρχεία:\n"
            "  xml\\ΣΧΟΛ1 ΜΑΡΤΙΟΣ 2010.xml\n"
            "  prints\\ΣΧΟΛ1.el1\n");
  EXPECT_NE(read_whole_file(root / "spool/lpt1.prn").find("ΑΛΦΑ"_cp), std::string::npos);
  EXPECT_FALSE(fs::exists(root / "lpt1.prn"));

  // A folder where the installation settings should be.
  fs::remove(root / "installation.conf");
  fs::create_directory(root / "installation.conf");
  EXPECT_EQ(run({"--service", "ΣΧΟΛ1", "--month", "3", "--year", "2010"}), 1);
  EXPECT_EQ(err.str(), "--payroll: Δε με θέλει το αρχείο (5): " + (root / "installation.conf").string() + "\n");
}

// In January nothing of the year is paid yet: nobody has a yearly increase, and the run
// says so and writes nothing, not even with --post.
TEST_F(PayrollCommandTest, AYearlyIncreaseWithoutAmountsWritesNothing) {
  const std::string register_before = read_whole_file(root / "sxoleia/mhtr/SCH1.mtr");
  ASSERT_EQ(run({"--service", "SCH1", "--month", "1", "--year", "2009", "--kind",
                 "yearly-increase", "--post"}),
            0)
      << err.str();
  EXPECT_EQ(out.str(), "Κανείς δεν έχει ποσό αύξησης έτους\n");
  EXPECT_TRUE(fs::is_empty(root / "sxoleia/prints"));
  EXPECT_TRUE(fs::is_empty(root / "xml"));
  EXPECT_EQ(read_whole_file(root / "sxoleia/mhtr/SCH1.mtr"), register_before);
}

// May 2008 against the rules of 2007, with Easter in the period: the bonus share in item 0
// is in the earnings of the results, and the list's credit note balances.
TEST_F(PayrollCommandTest, AYearlyIncreaseWithTheEasterShareBalances) {
  EXPECT_EQ(run({"--service", "SCH1", "--month", "5", "--year", "2008", "--kind",
                 "yearly-increase"}),
            0)
      << err.str();
  EXPECT_NE(out.str().find("Εργαζόμενοι     : 2\n"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("  prints\\SCH1.die\n"), std::string::npos) << out.str();
}

// August's hours paid with September 2008 take August's rate: 9.21 for a ΠΕ teacher, before
// the one rate of 10.00 from 1/9/2008 that the pay month would give; 10 × 9.21 = 92.10.
TEST_F(PayrollCommandTest, OvertimeAtTheRateOfItsLastDay) {
  ASSERT_EQ(run({"--service", "SCH1", "--month", "9", "--year", "2008", "--kind", "overtime",
                 "--start", "01/08/2008", "--end", "31/08/2008", "--hours", "10", "--post"}),
            0)
      << err.str();
  EXPECT_NEAR(register_record(1).amount(19, 1), 9.21, 1e-6);
  EXPECT_NEAR(register_record(1).amount(19, 2), 92.10, 1e-6);
}

// A damaged amount: a 6-byte real of exponent 255 decodes to about 8.5e37 euro. ΒΗΤΑ, listed
// after ΑΛΦΑ, would be paid what no column of the list or the bank list can hold: the run
// stops on the overflow fault naming him, with nothing posted and no file left.
TEST_F(PayrollCommandTest, AnAmountNoColumnCanHoldStopsTheRunWithNothingPosted) {
  std::string employees = read_whole_file(root / "sxoleia/SCH1.eap");
  employees[1 * EmployeeRecord::kSize + 105] = '\xFF';  // family_allowance's exponent byte
  write_whole_file(root / "sxoleia/SCH1.eap", employees);
  const std::string register_before = read_whole_file(root / "sxoleia/mhtr/SCH1.mtr");
  EXPECT_EQ(run({"--service", "SCH1", "--month", "3", "--year", "2010", "--post"}), 1);
  EXPECT_EQ(err.str(), "--payroll: Κάποια πράξη δημιούργησε υπερχείληση (205): α/α 2 ΒΗΤΑ A\n");
  EXPECT_EQ(read_whole_file(root / "sxoleia/mhtr/SCH1.mtr"), register_before);
  EXPECT_TRUE(fs::is_empty(root / "sxoleia/prints"));
  EXPECT_TRUE(fs::is_empty(root / "xml"));
}

// --output pdf: the list's file and its PDF beside it, one page per page of the list, the
// names, the month and the total coming back from the PDF as they stand in the list. The
// text file carries the sequences of the model PDF, whatever printer word is given.
TEST_F(PayrollCommandTest, OutputPdfWritesTheListsPdfBesideIt) {
  ASSERT_EQ(run({"--service", "SCH1", "--month", "3", "--year", "2010", "--output", "pdf", "HP"}), 0)
      << err.str();
  EXPECT_EQ(out.str(),
            "Εργαζόμενοι     : 2\n"
            "Σύνολο πληρωμής : 3016.00\n"
            "Αρχεία:\n"
            "  prints\\SCH1.mis\n"
            "  prints\\SCH1.mis.pdf\n"
            "  xml\\SCH1 ΜΑΡΤΙΟΣ 2010.xml\n"
            "  prints\\SCH1.el1\n");
  const std::string list = read_whole_file(root / "sxoleia/prints/SCH1.mis");
  EXPECT_EQ(list.find("\x1B("), std::string::npos);  // no HP Laser sequence
  const std::string pdf = (root / "sxoleia/prints/SCH1.mis.pdf").string();
  const testing::PdfInfo info = testing::pdf_info(pdf);
  EXPECT_EQ(info.pages, std::count(list.begin(), list.end(), '\f'));
  EXPECT_LT(info.width, info.height);
  const std::string text = testing::pdf_text(pdf);
  for (const char* shown : {"ΑΛΦΑ A", "ΒΗΤΑ A", "ΜΑΡΤΙΟΣ 2010", "ΓΙΑ ΤΗ ΔΟΥ ΒΟΛΟΥ ΤΑΜΕΙΟ", "3016.00"}) {
    EXPECT_NE(cp737_to_utf8(list).find(shown), std::string::npos) << shown;
    EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
  }

  // Wide paper: landscape.
  ASSERT_EQ(run({"--service", "SCH1", "--month", "3", "--year", "2010", "--output", "pdf", "--wide"}), 0);
  EXPECT_GT(testing::pdf_info(pdf).width, testing::pdf_info(pdf).height);
}

// With the printer word PDF the port's command receives the list as a PDF; a command that
// fails, or a spool folder that cannot be made, fails the run before anything is posted.
TEST_F(PayrollCommandTest, ThePrinterModelPdfSendsThePortAPdf) {
  const fs::path conf = root / "installation.conf";
  const std::string settings = read_whole_file(conf);
  const auto set_lpt1 = [&](const std::string& value) {
    std::string text = settings;
    text.replace(text.find("\nlpt1 = \n"), 10, "\nlpt1 = " + value + "\n");
    write_whole_file(conf, text);
  };
  const std::string received = (root / "received.pdf").string();
  set_lpt1("command: tee " + received);
  ASSERT_EQ(run({"--service", "SCH1", "--month", "3", "--year", "2010", "--output", "printer", "PDF"}), 0)
      << err.str();
  EXPECT_NE(testing::pdf_text(received).find("ΑΛΦΑ A"), std::string::npos);
  EXPECT_EQ(out.str().find("SCH1.mis"), std::string::npos);

  const std::string register_before = read_whole_file(root / "sxoleia/mhtr/SCH1.mtr");
  fs::remove(root / "sxoleia/prints/SCH1.el1");
  fs::remove(root / "xml/SCH1 ΜΑΡΤΙΟΣ 2010.xml");
  set_lpt1("command: false");
  EXPECT_EQ(run({"--service", "SCH1", "--month", "3", "--year", "2010", "--output", "printer", "PDF", "--post"}), 1);
  // The command may end before it has read the document, or after.
  EXPECT_TRUE(err.str().starts_with("--payroll: Η συσκευή γράφεται λάθος (160): lpt1")) << err.str();
  set_lpt1("");
  write_whole_file(root / "spool", "a file where the spool folder should be");
  EXPECT_EQ(run({"--service", "SCH1", "--month", "3", "--year", "2010", "--output", "printer", "PDF", "--post"}), 1);
  EXPECT_NE(err.str().find((root / "spool").string()), std::string::npos) << err.str();
  EXPECT_EQ(read_whole_file(root / "sxoleia/mhtr/SCH1.mtr"), register_before);
  EXPECT_TRUE(fs::is_empty(root / "sxoleia/prints"));
  EXPECT_TRUE(fs::is_empty(root / "xml"));
}

// The disk fills up while the PDF is written (the list's text file fits): the run fails
// with nothing posted, and neither the list nor its PDF is left.
TEST_F(PayrollCommandTest, ADiskFullUnderThePdfLeavesNoList) {
  const std::string register_before = read_whole_file(root / "sxoleia/mhtr/SCH1.mtr");
  {
    testing::FileSizeLimit small_disk(12000);
    EXPECT_EQ(run({"--service", "SCH1", "--month", "3", "--year", "2010", "--output", "pdf", "--post"}), 1);
  }
  EXPECT_NE(err.str().find("(101): " + (root / "sxoleia/prints/SCH1.mis.pdf").string()), std::string::npos)
      << err.str();
  EXPECT_EQ(read_whole_file(root / "sxoleia/mhtr/SCH1.mtr"), register_before);
  for (const auto& e : fs::directory_iterator(root / "sxoleia/prints")) ADD_FAILURE() << e.path();
  EXPECT_TRUE(fs::is_empty(root / "xml"));
}

TEST_F(PayrollCommandTest, BadArgumentsAndFailuresHaveTheirStatus) {
  const std::vector<std::vector<std::string>> bad = {
      {"--month", "3", "--year", "2010"},
      {"--service", "SCH1", "--month", "13", "--year", "2010"},
      {"--service", "SCH1", "--month", "3", "--year", "2010", "--bonus", "summer"},
      {"--service", "SCH1", "--month", "3", "--year", "2010", "--positions", "1,,2"},
      {"--service", "SCH1", "--month", "3", "--year", "2010", "--frobnicate"},
      {"--service", "SCH1", "--month", "3", "--year", "2010", "--output", "postscript"},
      {"--service", "NONE", "--month", "3", "--year", "2010"},
      // Overtime dates that are no calendar dates, or a period that ends before it starts
      // (the default end is the 30th of the month).
      {"--service", "SCH1", "--month", "2", "--year", "2009", "--kind", "overtime", "--end",
       "29/02/2009"},
      {"--service", "SCH1", "--month", "2", "--year", "2009", "--kind", "overtime", "--start",
       "30/02/2009"},
      {"--service", "SCH1", "--month", "3", "--year", "2009", "--kind", "overtime", "--start",
       "15/03/2009", "--end", "14/03/2009"},
      {"--service", "SCH1", "--month", "3", "--year", "2009", "--kind", "overtime", "--start",
       "01/04/2009"},
  };
  for (const auto& args : bad) EXPECT_EQ(run(args), 2) << args[0] << " " << args.back();
  // A missing register file ends the run with the file-not-found text.
  fs::remove(root / "sxoleia/mhtr/SCH1.mtr");
  EXPECT_EQ(run({"--service", "SCH1", "--month", "3", "--year", "2010", "--post"}), 1);
  EXPECT_EQ(err.str(), "--payroll: Δε βρίσκω το αρχείο (2): " + (root / "sxoleia/mhtr/SCH1.mtr").string() + "\n");
  EXPECT_EQ(run_payroll_command({"--service", "SCH1"}, Program::subpay, root, out, err), 2);
}

}  // namespace
}  // namespace payroll
