// The installation check over a demo office, damaged one way per case: each damage is found
// with its line, a clean office is clean, and --fix settles a journal and removes a stray
// temporary so that the next check is clean.
#include "commands/installation_check.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "commands/init_installation.h"

namespace payroll {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kEmployee = 514;   // permpay's employee record
constexpr std::size_t kRegister = 6775;  // and its register record

// Each test gets a fresh permpay demo office in root_; school_ is its teaching folder and records_
// the number of employee records in DIM1VOL before any damage.
class InstallationCheckTest : public ::testing::Test {
 public:  // the damages of the table reach the office through the fixture
  void SetUp() override {
    char pattern[] = "/tmp/installation_check_XXXXXX";
    root_ = mkdtemp(pattern);
    std::ostringstream out, err;
    ASSERT_EQ(init_installation({root_.string(), "--demo"}, Program::permpay, out, err), 0);
    school_ = root_ / "sxoleia";
    records_ = fs::file_size(school_ / "DIM1VOL.eap") / kEmployee;
    // The cases below damage record 2 and cut the register by one record, so two records are the
    // least they need.
    ASSERT_GE(records_, 2u);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Returns the status and replaces `report` with what went to out; the text on err is dropped.
  int check(std::vector<std::string> arguments, std::string& report) {
    std::ostringstream out, err;
    const int status = installation_check(arguments, Program::permpay, root_, out, err);
    report = out.str();
    return status;
  }

  // Overwrites bytes of DIM1VOL.eap at `offset` of record `record` (1-based).
  void poke(std::uint64_t record, std::size_t offset, const std::string& bytes) {
    // Opening for reading and writing keeps the rest of the file; an output stream alone would
    // empty it first.
    std::fstream f(school_ / "DIM1VOL.eap", std::ios::binary | std::ios::in | std::ios::out);
    // Records count from 1: record 2, offset 70 is byte 514 + 70 = 584.
    f.seekp(static_cast<std::streamoff>((record - 1) * kEmployee + offset));
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  static void write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  fs::path root_, school_;
  std::uint64_t records_ = 0;
};

TEST_F(InstallationCheckTest, ADemoOfficeIsClean) {
  std::string report;
  EXPECT_EQ(check({}, report), 0);
  EXPECT_EQ(report, "");
}

TEST_F(InstallationCheckTest, ASubpayDemoOfficeIsClean) {
  const fs::path office = root_ / "subpay";
  std::ostringstream out, err;
  ASSERT_EQ(init_installation({office.string(), "--demo"}, Program::subpay, out, err), 0);
  EXPECT_EQ(installation_check({}, Program::subpay, office, out, err), 0) << out.str();
}

// Each row pairs one damage with the one line it must cause. The whole report is compared, so a
// damage that set off a second finding would fail as well.
TEST_F(InstallationCheckTest, EachDamageIsFoundWithItsLine) {
  struct Case {
    const char* damage;
    std::function<void(InstallationCheckTest&)> make;
    std::function<std::string(std::uint64_t n)> line;  // n: records of DIM1VOL.eap
  };
  const std::vector<Case> cases = {
      {"a torn last record",
       [](InstallationCheckTest& t) {
         // 100 bytes are less than a record of 514, so the n whole records stay and the torn one
         // is n + 1.
         std::ofstream(t.school_ / "DIM1VOL.eap", std::ios::binary | std::ios::app)
             << std::string(100, 'x');
       },
       [](std::uint64_t n) {
         return "sxoleia: DIM1VOL DIM1VOL.eap #" + std::to_string(n + 1) +
                ": ΤΟ ΤΕΛΕΥΤΑΙΟ ΣΤΟΙΧΕΙΟ ΕΙΝΑΙ ΚΟΜΜΕΝΟ\n";
       }},
      {"a register shorter than the employee file",
       [](InstallationCheckTest& t) {
         // Takes off exactly one whole record, so that the register is short but not torn.
         fs::resize_file(t.school_ / "mhtr" / "DIM1VOL.mtr", (t.records_ - 1) * kRegister);
       },
       [](std::uint64_t n) {
         return "sxoleia: DIM1VOL mhtr/DIM1VOL.mtr #" + std::to_string(n) + ": ΤΟ ΜΗΤΡΩΟ ΕΧΕΙ " +
                std::to_string(n - 1) + " ΑΠΟ " + std::to_string(n) + " ΕΓΓΡΑΦΕΣ\n";
       }},
      {"two live records with the same list_order",
       [](InstallationCheckTest& t) {
         // The word is stored low byte first: 60 EA is 0xEA60.
         t.poke(1, 0, "\x60\xEA");  // 60000, beyond the demo's numbers
         t.poke(2, 0, "\x60\xEA");
       },
       [](std::uint64_t) {
         return std::string("sxoleia: DIM1VOL DIM1VOL.eap #2: ΑΥΞΩΝ ΑΡΙΘΜΟΣ 60000 ΙΔΙΟΣ ΜΕ ΤΟ ΣΤΟΙΧΕΙΟ 1\n");
       }},
      {"a text's length byte above its capacity",
       [](InstallationCheckTest& t) { t.poke(1, 49, "\x30"); },  // surname, text[20]
       [](std::uint64_t) {
         // The length byte 0x30 is 48, more than the 20 characters the field holds.
         return std::string("sxoleia: DIM1VOL DIM1VOL.eap #1: surname: ΜΗΚΟΣ 48 ΜΕ ΧΩΡΟ 20\n");
       }},
      {"a control byte inside a text",
       [](InstallationCheckTest& t) { t.poke(2, 70, std::string("\x02\x41\x07", 3)); },
       [](std::uint64_t) {
         // The length 2 covers the letter A and the byte 07, so the control byte lies inside the
         // text.
         return std::string("sxoleia: DIM1VOL DIM1VOL.eap #2: first_name: ΧΑΡΑΚΤΗΡΑΣ ΕΛΕΓΧΟΥ ΣΤΟ ΚΕΙΜΕΝΟ\n");
       }},
      {"a real of exponent 255",
       [](InstallationCheckTest& t) { t.poke(2, 105, std::string("\xFF\0\0\0\0\0", 6)); },
       [](std::uint64_t) {
         // The first byte is the exponent, FF = 255. The explicit length 6 keeps the zero bytes,
         // at which a plain literal would end.
         return std::string("sxoleia: DIM1VOL DIM1VOL.eap #2: ΑΚΥΡΟΣ ΑΡΙΘΜΟΣ ΣΤΗ ΘΕΣΗ 105\n");
       }},
      {"a real of 2^31, wider than any amount column",  // exponent 160 = 2^(160-129)
       [](InstallationCheckTest& t) { t.poke(1, 111, std::string("\xA0\0\0\0\0\0", 6)); },
       [](std::uint64_t) {
         return std::string("sxoleia: DIM1VOL DIM1VOL.eap #1: ΑΚΥΡΟΣ ΑΡΙΘΜΟΣ ΣΤΗ ΘΕΣΗ 111\n");
       }},
      {"a loan's end date in month 13",  // slot 1's date at 178 + 6: day 1, month 13, 2025
       [](InstallationCheckTest& t) { t.poke(1, 184, std::string("\x01\0\x0D\0\xE9\x07", 6)); },
       [](std::uint64_t) {
         // The three words are 1, 13 and 0x07E9 = 2025; day and year are valid, so that only the
         // month is wrong.
         return std::string("sxoleia: DIM1VOL DIM1VOL.eap #1: ΑΚΥΡΗ ΗΜΕΡΟΜΗΝΙΑ ΣΤΗ ΘΕΣΗ 184 (ΜΗΝΑΣ 13)\n");
       }},
      {"a posting journal left behind",
       [](InstallationCheckTest& t) { write(t.school_ / "mhtr" / "DIM1VOL.jrn", "PAYJRNL1"); },
       [](std::uint64_t) {
         return std::string("sxoleia: DIM1VOL mhtr/DIM1VOL.jrn: ΗΜΕΡΟΛΟΓΙΟ ΔΙΑΚΟΠΕΙΣΑΣ ΕΝΗΜΕΡΩΣΗΣ\n");
       }},
      {"a year-end journal left behind",
       [](InstallationCheckTest& t) { write(t.root_ / "dioik" / "DIOIKVOL.yend", ""); },
       [](std::uint64_t) {
         // An empty file is enough: the check finds a journal by its name and not by its content.
         return std::string("dioik: DIOIKVOL DIOIKVOL.yend: ΗΜΕΡΟΛΟΓΙΟ ΔΙΑΚΟΠΕΙΣΑΣ ΑΛΛΑΓΗΣ ΕΤΟΥΣ\n");
       }},
      {"a stray temporary",
       [](InstallationCheckTest& t) { write(t.school_ / "list.tmp", "x"); },
       [](std::uint64_t) { return std::string("sxoleia: list.tmp: ΠΡΟΣΩΡΙΝΟ ΑΡΧΕΙΟ ΠΟΥ ΕΜΕΙΝΕ\n"); }},
      {"a file no service names",
       [](InstallationCheckTest& t) { write(t.root_ / "dioik" / "mhtr" / "OLD.mtr", ""); },
       [](std::uint64_t) { return std::string("dioik: mhtr/OLD.mtr: ΑΡΧΕΙΟ ΠΟΥ ΔΕΝ ΑΝΗΚΕΙ ΣΕ ΥΠΗΡΕΣΙΑ\n"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    // Each row needs an undamaged office. The framework has already called SetUp once before the
    // test body and calls TearDown once after it, so the pairs stay matched.
    TearDown();
    SetUp();
    c.make(*this);
    std::string report;
    EXPECT_EQ(check({}, report), 1);
    EXPECT_EQ(report, c.line(records_));
  }
}

TEST_F(InstallationCheckTest, FixSettlesAJournalAndRemovesATemporary) {
  write(school_ / "mhtr" / "DIM1VOL.jrn", "PAYJRNL1");  // cut short: dropped on settling
  write(school_ / "list.tmp", "x");
  std::string report;
  EXPECT_EQ(check({"--fix"}, report), 1);
  EXPECT_NE(report.find("sxoleia: list.tmp: ΔΙΑΓΡΑΦΗΚΕ\n"), std::string::npos) << report;
  // Only the start is compared, since the rest is the opener's notice when it gives one.
  EXPECT_NE(report.find("sxoleia: DIM1VOL mhtr/DIM1VOL.jrn: "), std::string::npos) << report;
  EXPECT_FALSE(fs::exists(school_ / "mhtr" / "DIM1VOL.jrn"));
  EXPECT_FALSE(fs::exists(school_ / "list.tmp"));
  EXPECT_EQ(check({}, report), 0) << report;
}

TEST_F(InstallationCheckTest, FixLeavesALinkNamedTmp) {
  // The target is a plain file outside the staff folders, so a repair that followed the link would
  // take it for a stray temporary.
  write(root_ / "outside.tmp", "keep");
  fs::create_symlink(root_ / "outside.tmp", school_ / "link.tmp");
  std::string report;
  check({"--fix"}, report);
  EXPECT_TRUE(fs::is_symlink(school_ / "link.tmp"));
  EXPECT_TRUE(fs::exists(root_ / "outside.tmp"));
}

TEST_F(InstallationCheckTest, TheJsonReportParses) {
  write(school_ / "list.tmp", "x");
  write(school_ / "mhtr" / "DIM1VOL.jrn", "PAYJRNL1");
  std::string report;
  EXPECT_EQ(check({"--format", "json"}, report), 1);
  if (std::system("python3 -c '' 2>/dev/null") != 0) GTEST_SKIP() << "no python3";
  write(root_ / "report.json", report);
  // A failed assertion or bad JSON ends python3 with a nonzero status. The Greek text is looked
  // for at either place, so the order of the problems is left open.
  const std::string script =
      "import json,sys; d=json.load(open(sys.argv[1])); "
      "assert len(d['problems'])==2, d; "
      "assert d['problems'][0]['problem']=='ΠΡΟΣΩΡΙΝΟ ΑΡΧΕΙΟ ΠΟΥ ΕΜΕΙΝΕ' or d['problems'][1]['problem']=='ΠΡΟΣΩΡΙΝΟ ΑΡΧΕΙΟ ΠΟΥ ΕΜΕΙΝΕ', d";
  write(root_ / "check.py", script);
  EXPECT_EQ(std::system(("python3 " + (root_ / "check.py").string() + " " +
                         (root_ / "report.json").string()).c_str()),
            0);
}

TEST_F(InstallationCheckTest, BadArgumentsAreStatusTwo) {
  std::string report;
  // A value other than text and json, then a flag the command does not have.
  EXPECT_EQ(check({"--format", "xml"}, report), 2);
  EXPECT_EQ(check({"--service"}, report), 2);
}

}  // namespace
}  // namespace payroll
