/*
 * Runs the payslips command against real installations built in a temporary folder, one for
 * permpay and one for subpay, and checks the status, the texts on both streams and the PDFs left
 * in the prints folder. Each fixture prepares an office with a posted register first, because the
 * command only reads what posting has stored. A fixed clock makes the default year predictable.
 * The PDFs are read back as text and page counts, so the tests cover their content as well as
 * their names.
 */
#include "commands/payslips_command.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <tuple>

#include "commands/init_installation.h"
#include "commands/payroll_command.h"
#include "core/base/cp737.h"
#include "core/records/register_record.h"
#include "pdf/pdf_testing.h"
#include "platform/clock.h"
#include "platform/testing_temp_folder.h"
#include "platform/testing_write_protect.h"
#include "store/services_table.h"
#include "variants/subpay/subpay_record.h"

namespace payroll {
namespace fs = std::filesystem;
namespace {

// The demo office with January 2027 posted for DIM1VOL, as `make run`'s office gets it:
// --payroll --post, then --payslips.
struct PayslipsCommandTest : ::testing::Test {
  // The order matters: the first command creates the office that the second one posts into. The
  // fatal assertions stop the set-up at the first failure, so a test body never runs on a
  // half-built office.
  void SetUp() override {
    std::ostringstream ignored;
    ASSERT_EQ(init_installation({root.string(), "--demo"}, Program::permpay, ignored, ignored), 0);
    ASSERT_EQ(run_payroll_command({"--service", "DIM1VOL", "--month", "1", "--year", "2027", "--post"},
                                  Program::permpay, root, ignored, ignored),
              0);
  }
  // Both streams are emptied first, so what a test reads afterwards comes from the latest run
  // alone.
  int run(std::vector<std::string> args) {
    out.str("");
    err.str("");
    return run_payslips_command(args, Program::permpay, root, out, err, clock);
  }
  fs::path prints() const { return root / "sxoleia/prints"; }
  std::vector<std::string> pdfs() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(prints()))
      if (e.path().extension() == ".pdf") names.push_back(e.path().filename().string());
    // A directory iterator promises no order, so the names are sorted to make comparisons stable.
    std::sort(names.begin(), names.end());
    return names;
  }

  testing::TempFolder temp;
  // Built from `temp`, which must therefore stay declared above it: members are initialised in the
  // order of declaration.
  fs::path root = fs::path(temp.path()) / "office";
  FixedClock clock{DateTime{{15, 12, 2026}, 9, 0, 0}};  // the payroll year starts as 2027
  std::ostringstream out, err;
};

TEST_F(PayslipsCommandTest, TheServicesPayslipsOfThePostedMonth) {
  // Two positions in descending order must give two files; the names are compared without regard
  // to the order of printing.
  ASSERT_EQ(run({"--service", "DIM1VOL", "--slot", "1", "--positions", "2,1"}), 0) << err.str();
  const std::vector<std::string> names = pdfs();
  ASSERT_EQ(names.size(), 2u);
  EXPECT_TRUE(out.str().starts_with("Εργαζόμενοι     : 2\nΑρχεία:\n  prints\\")) << out.str();
  for (const std::string& name : names) {
    EXPECT_TRUE(name.ends_with("-2027-01.pdf")) << name;
    EXPECT_NE(out.str().find("  prints\\" + name + "\n"), std::string::npos) << out.str();
    const std::string text = testing::pdf_text((prints() / name).string());
    EXPECT_EQ(testing::pdf_info((prints() / name).string()).pages, 1);
    // The tax number of the name is the one on the payslip.
    EXPECT_NE(text.find("Α.Φ.Μ. : " + name.substr(0, name.find('-'))), std::string::npos) << text;
    for (const char* shown : {"ΕΚΚΑΘΑΡΙΣΤΙΚΟ ΣΗΜΕΙΩΜΑ", "ΙΑΝΟΥΑΡΙΟΣ 2027", "ΑΚΑΘΑΡΙΣΤΑ", "ΚΑΘΑΡΑ",
                              "Α' ΔΕΚΑΠΕΝΘΗΜΕΡΟ", "Λογαριασμός"})
      EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
  }
}

TEST_F(PayslipsCommandTest, OneFileForTheServiceAndAMonthNotPosted) {
  ASSERT_EQ(run({"--service", "DIM1VOL", "--slot", "1", "--one-file"}), 0) << err.str();
  EXPECT_EQ(pdfs(), std::vector<std::string>{"DIM1VOL-2027-01.pdf"});
  const std::string path = (prints() / "DIM1VOL-2027-01.pdf").string();
  const std::string employees = out.str().substr(0, out.str().find('\n'));
  EXPECT_EQ(employees, "Εργαζόμενοι     : 23");  // the list's employees, as the run summary said
  // One page per employee, matching the 23 that the summary counts.
  EXPECT_EQ(testing::pdf_info(path).pages, 23);

  // The first run's file is removed so that the empty folder checked below can only mean that the
  // second run wrote nothing.
  fs::remove(path);
  // Slot 2 was not posted. That is no error: the status stays 0, a sentence replaces the summary
  // and no PDF appears, even with --one-file.
  ASSERT_EQ(run({"--service", "DIM1VOL", "--slot", "2", "--one-file"}), 0) << err.str();
  EXPECT_EQ(out.str(), "Δεν υπάρχουν εργαζόμενοι με καταχώρηση στο μητρώο\n");
  EXPECT_TRUE(pdfs().empty());
}

TEST_F(PayslipsCommandTest, BadArgumentsAnUnwritableFolderAndAMissingOne) {
  // In turn: no service, no slot, a slot past 25, an unknown service, a position past the end of
  // the file and an unknown flag. The usage check after the loop sees the last case's text, since
  // each run clears the streams.
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"--slot", "1"}, {"--service", "DIM1VOL"}, {"--service", "DIM1VOL", "--slot", "26"},
        {"--service", "NONE", "--slot", "1"}, {"--service", "DIM1VOL", "--slot", "1", "--positions", "999"},
        {"--service", "DIM1VOL", "--slot", "1", "--pdf"}})
    EXPECT_EQ(run(bad), 2) << bad.back();
  EXPECT_NE(err.str().find("usage: permpay --payslips"), std::string::npos);
  {
    // A folder no one may write in, root included: nothing written, the folder named.
    const testing::WriteProtectedFile locked(prints().string());
    // If the probe can be created, the protection does not hold for this user or system and the
    // expected failure could not occur. The probe is then deleted and the test skipped.
    if (std::ofstream(prints() / "probe")) {
      fs::remove(prints() / "probe");
      GTEST_SKIP() << testing::kCannotWriteProtect;
    }
    EXPECT_EQ(run({"--service", "DIM1VOL", "--slot", "1"}), 1);
    EXPECT_NE(err.str().find("(5): " + prints().string()), std::string::npos) << err.str();
  }
  fs::permissions(prints(), fs::perms::owner_all);  // the protection leaves it 0644
  EXPECT_TRUE(pdfs().empty());
  // With the folder gone the command must fail rather than create it again.
  fs::remove_all(prints());
  EXPECT_EQ(run({"--service", "DIM1VOL", "--slot", "1"}), 1);
  // The DOS name PRINTS\ of a folder that is not there.
  EXPECT_NE(err.str().find("(3): " + (root / "sxoleia/PRINTS/").string()), std::string::npos) << err.str();
}

// subpay's payslips over its own folder "anapl": two substitutes, September posted for
// both with the days of service in the mark, the second one deleted since.
struct SubpayPayslipsCommandTest : ::testing::Test {
  // Writes the data files byte by byte instead of posting through a command, which lets the test
  // fix the slot mark and the amounts exactly.
  void SetUp() override {
    std::ostringstream ignored;
    ASSERT_EQ(init_installation({root.string()}, Program::subpay, ignored, ignored), 0);
    ServicesTable services;
    ServicesRecord service;
    service.set_title("ΑΝΑΠΛΗΡΩΤΕΣ"_cp);
    service.set_file_name("ANA1");
    services.append(service);
    write(folder() / "sxoleia.dat", services.file_bytes());

    std::string staff, register_bytes;
    // The list order tells the two apart: 1 for the employee still listed, 0 for the deleted one,
    // who keeps a record and a posted slot but must get no payslip.
    for (const auto& [surname, tax_id, list_order] :
         {std::tuple{"ΑΛΦΑ", "111111111", 1}, std::tuple{"ΒΗΤΑ", "222222222", 0}}) {
      SubpayRecord s = SubpayRecord::new_record(2026);
      s.set_list_order(static_cast<std::uint16_t>(list_order));
      s.set_surname(utf8_to_cp737(surname));
      s.set_first_name("ΑΝΝΑ"_cp);
      s.set_tax_id(tax_id);
      staff.append(s.bytes().begin(), s.bytes().end());
      RegisterRecord r(kSubpayItemCount);
      // Slot 9 carries 16 in its mark, which the test later finds printed as the days of service.
      r.set_slot_mark(9, 16);
      // The amounts agree with one another: the two instalments of 200.40 add up to the 400.80
      // paid to the beneficiary.
      for (const auto& [item, amount] :
           std::map<int, double>{{subpay_item::basic_salary, 480}, {subpay_item::gross, 480},
                                 {subpay_item::net, 480}, {subpay_item::to_beneficiary, 400.80},
                                 {subpay_item::first_instalment, 200.40}, {subpay_item::second_instalment, 200.40}})
        r.set_amount(9, item, amount);
      // Register records are appended in the same order as the staff records, because the two
      // files are matched by position.
      register_bytes.append(r.bytes().begin(), r.bytes().end());
    }
    write(folder() / "ANA1.eap", staff);
    write(folder() / "mhtr/ANA1.mtr", register_bytes);
  }
  // Opened as binary so that no byte of the records is translated. The stream does not create
  // folders, so the installation must be initialised before this is called.
  static void write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  int run(std::vector<std::string> args) {
    out.str("");
    err.str("");
    return run_payslips_command(args, Program::subpay, root, out, err, clock);
  }
  fs::path folder() const { return root / "anapl"; }

  testing::TempFolder temp;
  fs::path root = fs::path(temp.path()) / "office";
  FixedClock clock{DateTime{{15, 12, 2026}, 9, 0, 0}};  // subpay's payroll month: this one
  std::ostringstream out, err;
};

TEST_F(SubpayPayslipsCommandTest, ASubstitutesPayslipOfSeptemberInThePayrollYear) {
  ASSERT_EQ(run({"--service", "ANA1", "--slot", "9"}), 0) << err.str();
  EXPECT_EQ(out.str(), "Εργαζόμενοι     : 1\nΑρχεία:\n  prints\\111111111-2026-09.pdf\n");
  const std::string pdf = (folder() / "prints/111111111-2026-09.pdf").string();
  EXPECT_EQ(testing::pdf_info(pdf).pages, 1);
  const std::string text = testing::pdf_text(pdf);
  for (const char* shown : {"ΑΛΦΑ ΑΝΝΑ", "ΣΕΠΤΕΜΒΡΙΟΣ 2026", "ΜΙΣΘΟΣ ΚΛΙΜΑΚΙΟΥ", "480.00", "ΣΤΟ ΔΙΚΑΙΟΥΧΟ",
                            "400.80", "200.40"})
    EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
  EXPECT_TRUE(std::regex_search(text, std::regex("Ημέρες υπηρεσίας +: +16\n"))) << text;
  // The deleted employee's surname must not turn up in the one payslip written.
  EXPECT_EQ(text.find("ΒΗΤΑ"), std::string::npos);

  // The same register is printed under another year: --year changes the file name and the month's
  // heading, while the data read stays the same.
  ASSERT_EQ(run({"--service", "ANA1", "--slot", "9", "--one-file", "--year", "2025"}), 0) << err.str();
  EXPECT_EQ(out.str(), "Εργαζόμενοι     : 1\nΑρχεία:\n  prints\\ANA1-2025-09.pdf\n");
  EXPECT_NE(testing::pdf_text((folder() / "prints/ANA1-2025-09.pdf").string()).find("ΣΕΠΤΕΜΒΡΙΟΣ 2025"),
            std::string::npos);

  // The file holds two records, so position 3 is the first one refused.
  EXPECT_EQ(run({"--service", "ANA1", "--slot", "9", "--positions", "3"}), 2);
  EXPECT_NE(err.str().find("usage: subpay --payslips"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace payroll
