#include "commands/calc_command.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/base/cp737.h"
#include "core/records/employee_record.h"
#include "platform/testing_write_protect.h"
#include "store/services_table.h"
#include "variants/subpay/subpay_record.h"

namespace payroll {
namespace {

namespace fs = std::filesystem;

void write_file(const fs::path& path, std::string_view bytes) {
  std::ofstream f(path, std::ios::binary);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// ΠΕ70 grade 18 teacher, code 0, family allowance 50.00, tax 100.00, loans 20.00 (slot 1)
// and 30.00 (slot 2).
EmployeeRecord teacher_a() {
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_list_order(2);
  r.set_surname("ΠΑΠΑΔΟΠΟΥΛΟΣ"_cp);
  r.set_branch("ΠΕ70"_cp);
  r.set_pay_grade(18);
  r.set_family_allowance(50.00);
  r.set_income_tax(100.00);
  r.set_loan(LoanSlot::overpayment_recovery, Loan{20.00, Date{}, ""});
  r.set_loan(LoanSlot::postal_consumer, Loan{30.00, Date{}, ""});
  return r;
}

// ΠΕ70 grade 18 teacher of the engineers' fund, code 4, with the reduced rates (5.00).
EmployeeRecord teacher_b() {
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_list_order(1);
  r.set_surname("ΒΑΣΙΛΕΙΟΥ"_cp);
  r.set_branch("ΠΕ70"_cp);
  r.set_pay_grade(18);
  r.set_deduction_kind(4);
  r.set_pension_fund_amount(5.00);
  r.set_income_tax(50.00);
  return r;
}

// A's line for December 2009 after its surname: the December 2009 teacher of the monthly
// computation, a net of 1202.00.
constexpr std::string_view kTeacherADecember2009 =
    ",\"items\":[985.00,50.00,"
    "0.00,0.00,105.00,0.00,0.00,0.00,0.00,0.00,355.91,1495.91,100.00,29.55,1625.46,100.36,"
    "38.15,51.14,0.00,69.32,0.00,0.00,39.40,75.09,0.00,0.00,0.00,0.00,0.00,0.00,30.00,0.00,"
    "0.00,0.00,0.00,0.00,0.00,0.00,0.00,20.00,0.00,423.46,1202.00,601.00,601.00],"
    "\"employer\":[29.55,0.00,0.00,0.00,0.00,0.00]}\n";

class CalcCommandTest : public ::testing::Test {
 protected:
  CalcCommandTest() {
    char pattern[] = "/tmp/calc_command_XXXXXX";
    root_ = mkdtemp(pattern);
    fs::create_directories(root_ / "sxoleia");
    fs::create_directories(root_ / "dioik");
    ServicesTable services;
    for (const char* code : {"SCH1", "SCH2"}) {
      ServicesRecord s;
      s.set_title("1ο ΔΗΜΟΤΙΚΟ"_cp);
      s.set_file_name(code);
      services.append(s);
    }
    write_file(root_ / "sxoleia" / "sxoleia.dat", services.file_bytes());
    EmployeeRecord deleted = teacher_a();
    deleted.set_list_order(0);
    deleted.set_branch("ΠΕ7Χ"_cp);  // never computed
    std::string eap;
    for (const EmployeeRecord& r : {teacher_a(), teacher_b(), deleted})
      eap.append(reinterpret_cast<const char*>(r.bytes().data()), r.bytes().size());
    write_file(root_ / "sxoleia" / "SCH1.eap", eap);
  }
  ~CalcCommandTest() override { fs::remove_all(root_); }

  int run(const std::vector<std::string>& args) {
    out_.str("");
    err_.str("");
    return calc_command(args, out_, err_, root_);
  }

  fs::path root_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(CalcCommandTest, OneLinePerEmployeeInListOrder) {
  ASSERT_EQ(run({"--service", "sch1", "--month", "12", "--year", "2009"}), 0) << err_.str();
  // B, worked by hand for 12/2009: items 0 985.00, 4 105.00, 10 355.91, 11 1445.91,
  // 12 100.00. 17: 1 % × (1445.91 + 100 − 985) + 4 % × 1125.80 = 5.6091 + 45.032 -> 50.64.
  // ΤΣΜΕΔΕ code 4 on 1445.91: W1 96.44 reduced to 96.44 × 3.34 / 6.67 = 48.29,
  // W2 192.74, W3 83.20, W4 43.38 halved to 21.69, W5 43.38, W6 57.84, W7 31.09, W8 62.17:
  // 25 = 241.03, 26 = 83.20, 27 = 57.84, 28 = 93.26, 29 = 65.07; 13 = 192.74 + 43.38 +
  // 62.17 = 298.29; 14 = 1844.20. 41 = 50 + 50.64 + 241.03 + 83.20 + 57.84 + 93.26 + 65.07
  // = 641.04, net 1203.16; r = 1.16 -> 15 = 49.16, 41 = 640.20, 42 = 1204.00.
  // A: the December 2009 teacher of the monthly computation (net 1202.00).
  const std::string expected =
      "{\"position\":2,\"list_order\":1,\"surname\":\"ΒΑΣΙΛΕΙΟΥ\",\"items\":[985.00,0.00,"
      "0.00,0.00,105.00,0.00,0.00,0.00,0.00,0.00,355.91,1445.91,100.00,298.29,1844.20,49.16,"
      "0.00,50.64,0.00,0.00,0.00,0.00,0.00,0.00,0.00,241.03,83.20,57.84,93.26,65.07,0.00,0.00,"
      "0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,640.20,1204.00,602.00,602.00],"
      "\"employer\":[0.00,0.00,192.74,43.38,62.17,0.00]}\n"
      "{\"position\":1,\"list_order\":2,\"surname\":\"ΠΑΠΑΔΟΠΟΥΛΟΣ\"" +
      std::string(kTeacherADecember2009);
  EXPECT_EQ(out_.str(), expected);
  EXPECT_EQ(err_.str(), "");
}

// What the office's files may hold in a surname (a quote, a backslash, box drawing, a
// control byte) still gives lines that a JSON reader we did not write takes as they are.
TEST_F(CalcCommandTest, TheLinesAreJsonThatAParserReads) {
  EmployeeRecord odd = teacher_a();
  odd.set_surname(std::string("Α\"Β\\Γ╔"_cp) + "\x01");
  write_file(root_ / "sxoleia" / "SCH1.eap",
             std::string(reinterpret_cast<const char*>(odd.bytes().data()), odd.bytes().size()));
  ASSERT_EQ(run({"--service", "SCH1", "--month", "12", "--year", "2009"}), 0) << err_.str();
  if (std::system("python3 -c '' 2>/dev/null") != 0) GTEST_SKIP() << "no python3";
  write_file(root_ / "lines.json", out_.str());
  // Teacher A's December 2009: a net of 1202.00 (item 42) and the employer's 29.55.
  write_file(root_ / "check.py",
             "import json,sys\n"
             "lines = open(sys.argv[1], encoding='utf-8').read().split('\\n')\n"
             "assert len(lines) == 2 and lines[1] == '', lines\n"
             "d = json.loads(lines[0])\n"
             "assert d['surname'] == 'Α\"Β\\\\Γ╔\\x01', d['surname']\n"
             "assert (d['position'], d['list_order']) == (1, 2), d\n"
             "assert len(d['items']) == 45 and d['items'][42] == 1202.0, d['items']\n"
             "assert d['employer'] == [29.55, 0, 0, 0, 0, 0], d['employer']\n");
  EXPECT_EQ(std::system(("python3 " + (root_ / "check.py").string() + " " +
                         (root_ / "lines.json").string())
                            .c_str()),
            0);
}

TEST_F(CalcCommandTest, ReadsAnEmployeeFileThatCannotBeWritten) {
  const std::vector<std::string> args = {"--service", "SCH1", "--month", "12", "--year", "2009"};
  ASSERT_EQ(run(args), 0);
  const std::string open_file_results = out_.str();
  const testing::WriteProtectedFile eap((root_ / "sxoleia" / "SCH1.eap").string());
  if (!eap.holds()) GTEST_SKIP() << testing::kCannotWriteProtect;
  EXPECT_EQ(run(args), 0) << err_.str();
  EXPECT_EQ(out_.str(), open_file_results);
}

TEST_F(CalcCommandTest, FlagsAndWordsReachTheComputation) {
  ASSERT_EQ(run({"--service", "SCH1", "--month", "12", "--year", "2008", "--days", "15",
                 "OLA0"}),
            0)
      << err_.str();
  // 12/2008, 15 of 30 days: item 0 = 985 / 2 = 492.50; OLA0 leaves no contribution.
  EXPECT_NE(out_.str().find("\"items\":[492.50,"), std::string::npos) << out_.str();
  EXPECT_EQ(out_.str().find("50.64"), std::string::npos);

  ASSERT_EQ(run({"--service", "SCH1", "--month", "1", "--year", "2009", "--bonus", "easter"}),
            0);
  // Easter 2009: 985 × 0.7 = 689.50, halved 344.75.
  EXPECT_NE(out_.str().find("\"items\":[344.75,"), std::string::npos) << out_.str();
}

TEST_F(CalcCommandTest, BadRequestsWriteNothingAndGiveStatus2) {
  const std::vector<std::vector<std::string>> requests = {
      {"--service", "SCH1", "--month", "13", "--year", "2009"},
      {"--service", "SCH1", "--month", "0", "--year", "2009"},
      {"--service", "SCH1", "--month", "x", "--year", "2009"},
      {"--service", "SCH1", "--month", "12"},
      {"--service", "SCH1", "--month", "12", "--year", "2009", "--fast"},
      {"--service", "SCH1", "--month", "12", "--year", "2009", "--days", "-1"},
      {"--service", "SCH1", "--month", "12", "--year", "2009", "--bonus", "summer"},
      {"--service", "SCH1", "--month", "12", "--year", "2009", "--days"},
      {"--service", "SCH9", "--month", "12", "--year", "2009"},
  };
  for (const auto& args : requests) {
    SCOPED_TRACE(args.size() > 3 ? args[3] : args.back());
    EXPECT_EQ(run(args), 2);
    EXPECT_EQ(out_.str(), "");
    EXPECT_NE(err_.str(), "");
  }
}

TEST_F(CalcCommandTest, MissingFilesAndBadBranchesFailTheJob) {
  // SCH2 is listed but has no employee file; the administrative folder has no list.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--service", "SCH2", "--month", "12", "--year", "2009"},
        std::vector<std::string>{"--service", "SCH1", "--month", "12", "--year", "2009",
                                 "--admin"}}) {
    EXPECT_EQ(run(args), 1);
    EXPECT_EQ(out_.str(), "");
    EXPECT_NE(err_.str(), "");
  }

  EmployeeRecord bad = teacher_b();
  bad.set_branch("ΠΕ7Χ"_cp);
  std::string eap;
  for (const EmployeeRecord& r : {teacher_a(), bad})
    eap.append(reinterpret_cast<const char*>(r.bytes().data()), r.bytes().size());
  write_file(root_ / "sxoleia" / "SCH1.eap", eap);
  EXPECT_EQ(run({"--service", "SCH1", "--month", "12", "--year", "2009"}), 1);
  EXPECT_EQ(out_.str(), "");  // the good employee is not written either
  EXPECT_NE(err_.str().find("record 2"), std::string::npos) << err_.str();
}

// A file larger than one read of the file (a mebibyte of records) goes through whole: every
// record once, at its place, its line in list order, here the reverse of the file's.
TEST_F(CalcCommandTest, AFileOfManyReadsGoesThroughWholeInListOrder) {
  constexpr int kRecords = 2 * (1 << 20) / EmployeeRecord::kSize + 3;
  std::string eap;
  for (int n = 1; n <= kRecords; ++n) {
    EmployeeRecord r = teacher_a();
    r.set_list_order(static_cast<std::uint16_t>(kRecords + 1 - n));
    r.set_surname("A" + std::to_string(n));
    eap.append(reinterpret_cast<const char*>(r.bytes().data()), r.bytes().size());
  }
  write_file(root_ / "sxoleia" / "SCH1.eap", eap);
  ASSERT_EQ(run({"--service", "SCH1", "--month", "12", "--year", "2009"}), 0) << err_.str();
  std::string expected;
  for (int order = 1; order <= kRecords; ++order) {
    const std::string position = std::to_string(kRecords + 1 - order);
    expected += "{\"position\":" + position + ",\"list_order\":" + std::to_string(order) +
                ",\"surname\":\"A" + position + "\"" + std::string(kTeacherADecember2009);
  }
  EXPECT_EQ(out_.str(), expected);
}

// Of several records that fail, the job names the one that comes first in list order (the
// first in the file among equal orders), wherever it stands in the file.
TEST_F(CalcCommandTest, AFailureNamesTheFirstBadRecordInListOrder) {
  const auto with = [](std::uint16_t list_order, bool bad) {
    EmployeeRecord r = teacher_a();
    r.set_list_order(list_order);
    if (bad) r.set_branch("ΠΕ7Χ"_cp);
    return r;
  };
  struct Case {
    std::vector<EmployeeRecord> staff;
    std::string named;
  };
  const Case cases[] = {
      {{with(3, true), with(1, false), with(2, true)}, "employee record 3: "},
      {{with(2, false), with(1, true), with(1, true)}, "employee record 2: "},
      {{with(1, false), with(2, false), with(3, true)}, "employee record 3: "},
  };
  for (const Case& c : cases) {
    std::string eap;
    for (const EmployeeRecord& r : c.staff)
      eap.append(reinterpret_cast<const char*>(r.bytes().data()), r.bytes().size());
    write_file(root_ / "sxoleia" / "SCH1.eap", eap);
    EXPECT_EQ(run({"--service", "SCH1", "--month", "12", "--year", "2009"}), 1) << c.named;
    EXPECT_EQ(out_.str(), "");
    EXPECT_NE(err_.str().find(c.named), std::string::npos) << err_.str();
  }
}

// subpay's month over its 400-byte records in its own folder "anapl": a teacher ΠΕ70 grade
// 18 in September 2012, ΙΚΑ package 101, tax 100.00 (list order 2), and one taken up on
// 15/9 under package 103 with the twelve-month reduction (list order 1). Worked by hand:
// B, 16 days: 525.33, 45.34, 153.67, 26.67; item 11 724.34, ΙΚΑ base 751.01; ΜΤΠΥ 7.24,
// ΤΠΔΥ 7.51; employee 72.59 + 3.76, employer 188.20 + 3.76; gross 942.97; paid 942.97 −
// 14.75 − 268.31 = 659.91, up to 660.00 would leave the tax at −0.09, so down to 658.00 with
// 1.91 of tax. A: 985.00, 85.01, 288.14, 50.00; base 1408.15, ΜΤΠΥ 13.58, ΤΠΔΥ 14.08;
// employee 225.30 + 7.04, employer 395.13 + 7.04; gross 1810.32; paid 1810.32 − 127.66 −
// 634.51 = 1048.15, down to 1048.00.
class SubpayCalcCommandTest : public ::testing::Test {
 protected:
  SubpayCalcCommandTest() {
    char pattern[] = "/tmp/calc_command_XXXXXX";
    root_ = mkdtemp(pattern);
    fs::create_directories(root_ / "anapl");
    ServicesTable services;
    ServicesRecord service;
    service.set_title("ΑΝΑΠΛΗΡΩΤΕΣ"_cp);
    service.set_file_name("ANA1");
    services.append(service);
    write_file(root_ / "anapl" / "sxoleia.dat", services.file_bytes());
  }
  ~SubpayCalcCommandTest() override { fs::remove_all(root_); }

  void write_staff(const std::vector<SubpayRecord>& staff) {
    std::string eap;
    for (const SubpayRecord& r : staff)
      eap.append(reinterpret_cast<const char*>(r.bytes().data()), r.bytes().size());
    write_file(root_ / "anapl" / "ANA1.eap", eap);
  }

  int run(const std::vector<std::string>& args) {
    out_.str("");
    err_.str("");
    return calc_command(args, out_, err_, root_, Program::subpay);
  }

  fs::path root_;
  std::ostringstream out_, err_;
};

TEST_F(SubpayCalcCommandTest, SubstituteMonthInListOrder) {
  SubpayRecord a = SubpayRecord::new_record(2012);
  a.set_list_order(2);
  a.set_surname("ΑΛΦΑ"_cp);
  a.set_branch("ΠΕ70"_cp);
  a.set_income_tax(100.00);
  SubpayRecord b = SubpayRecord::new_record(2012);
  b.set_list_order(1);
  b.set_surname("ΒΗΤΑ"_cp);
  b.set_branch("ΠΕ70"_cp);
  b.set_appointment_date(Date{15, 9, 2012});
  b.set_insurance_package(103);
  b.set_contribution_reduction(true);
  write_staff({a, b});

  ASSERT_EQ(run({"--service", "ANA1", "--month", "9", "--year", "2012"}), 0) << err_.str();
  const std::string expected =
      "{\"position\":2,\"list_order\":1,\"surname\":\"ΒΗΤΑ\",\"days\":16.00,\"items\":["
      "525.33,0.00,0.00,0.00,45.34,0.00,0.00,0.00,0.00,0.00,153.67,724.34,26.67,191.96,"
      "0.00,942.97,1.91,7.24,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,"
      "7.51,16.66,926.31,191.96,76.35,268.31,658.00,329.00,329.00"
      "],\"employer\":[0.00,0.00,0.00]}\n"
      "{\"position\":1,\"list_order\":2,\"surname\":\"ΑΛΦΑ\",\"days\":30.00,\"items\":["
      "985.00,0.00,0.00,0.00,85.01,0.00,0.00,0.00,0.00,0.00,288.14,1358.15,50.00,402.17,"
      "0.00,1810.32,100.15,13.58,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,"
      "0.00,14.08,127.81,1682.51,402.17,232.34,634.51,1048.00,524.00,524.00"
      "],\"employer\":[0.00,0.00,0.00]}\n";
  EXPECT_EQ(out_.str(), expected);

  // A month pays the days of service: --days belongs to the bonus only.
  for (const std::vector<std::string>& flags :
       {std::vector<std::string>{"--days", "15"}, {"--bonus", "summer"}}) {
    std::vector<std::string> args = {"--service", "ANA1", "--month", "9", "--year", "2012"};
    args.insert(args.end(), flags.begin(), flags.end());
    EXPECT_EQ(run(args), 2) << flags[0];
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(err_.str().rfind("--calc: ", 0), 0u) << err_.str();
  }
}

// The Christmas bonus of 2010 for a substitute taken up on 1/9/2010: 105 days of the
// 240 from 16/4 (1/9 to 15/12), 500.00 × 105 ÷ 240 = 218.75. ΙΚΑ 101 on it: employee
// 35.00, employer 61.38 (no raise before 8/2011); tax 10 % = 21.88; paid 280.13 − 21.88 −
// 96.38 = 161.87, up to 162.00 in whole euro, in one instalment. --days answers the days.
TEST_F(SubpayCalcCommandTest, ChristmasBonusForTheDaysOfServiceInItsPeriod) {
  SubpayRecord r = SubpayRecord::new_record(2010);
  r.set_list_order(1);
  r.set_surname("ΓΑΜΜΑ"_cp);
  r.set_branch("ΠΕ70"_cp);
  r.set_income_tax(100.00);  // not withheld from a bonus
  write_staff({r});
  ASSERT_EQ(run({"--service", "ANA1", "--month", "12", "--year", "2010", "--bonus", "christmas"}),
            0)
      << err_.str();
  EXPECT_EQ(out_.str(),
            "{\"position\":1,\"list_order\":1,\"surname\":\"ΓΑΜΜΑ\",\"days\":105.00,\"items\":["
            "218.75,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,218.75,0.00,61.38,0.00,"
            "280.13,21.75,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,"
            "0.00,21.75,258.38,61.38,35.00,96.38,162.00,162.00,0.00"
            "],\"employer\":[0.00,0.00,0.00]}\n");
  // 120 days: 500.00 × 120 ÷ 240 = 250.00.
  ASSERT_EQ(run({"--service", "ANA1", "--month", "12", "--year", "2010", "--bonus", "christmas",
                 "--days", "120"}),
            0);
  EXPECT_NE(out_.str().find("\"days\":120.00,\"items\":[250.00,"), std::string::npos) << out_.str();
}

// The option words and the installation's settings reach the computation: with TEADY a
// teacher's month withholds ΤΕΑΔΥ in item 22 (10/2010, ΠΕ70 grade 18, code 0: 29.55 +
// 7.46 = 37.01), and a timetable of 12 hours pays half of a 24-hour one but all of a
// 12-hour one set in installation.conf.
TEST_F(SubpayCalcCommandTest, OptionWordsAndInstallationSettings) {
  SubpayRecord r = SubpayRecord::new_record(2010);
  r.set_list_order(1);
  r.set_surname("ΔΕΛΤΑ"_cp);
  r.set_branch("ΠΕ70"_cp);
  r.set_ika_insured(false);
  write_staff({r});
  const std::vector<std::string> month = {"--service", "ANA1", "--month", "10", "--year", "2010"};
  auto with = [&](std::vector<std::string> extra) {
    std::vector<std::string> args = month;
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  };
  ASSERT_EQ(run(with({"TEADY"})), 0) << err_.str();
  // Item 22 is the 23rd number of the vector.
  EXPECT_NE(out_.str().find(",0.00,37.01,0.00,"), std::string::npos) << out_.str();

  r.set_working_hours(12);
  write_staff({r});
  ASSERT_EQ(run(month), 0);
  EXPECT_NE(out_.str().find("\"items\":[492.50,"), std::string::npos) << out_.str();
  write_file(root_ / "installation.conf", "subpay.full_hours.teaching = 12\n");
  ASSERT_EQ(run(month), 0) << err_.str();
  EXPECT_NE(out_.str().find("\"items\":[985.00,"), std::string::npos) << out_.str();
  // A bad setting fails the job with its file and line.
  write_file(root_ / "installation.conf", "\nsubpay.full_hours.teaching = 0\n");
  EXPECT_EQ(run(month), 1);
  EXPECT_EQ(out_.str(), "");
  EXPECT_NE(err_.str().find("installation.conf: line 2: "), std::string::npos) << err_.str();
}

}  // namespace
}  // namespace payroll
