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
      "{\"position\":1,\"list_order\":2,\"surname\":\"ΠΑΠΑΔΟΠΟΥΛΟΣ\",\"items\":[985.00,50.00,"
      "0.00,0.00,105.00,0.00,0.00,0.00,0.00,0.00,355.91,1495.91,100.00,29.55,1625.46,100.36,"
      "38.15,51.14,0.00,69.32,0.00,0.00,39.40,75.09,0.00,0.00,0.00,0.00,0.00,0.00,30.00,0.00,"
      "0.00,0.00,0.00,0.00,0.00,0.00,0.00,20.00,0.00,423.46,1202.00,601.00,601.00],"
      "\"employer\":[29.55,0.00,0.00,0.00,0.00,0.00]}\n";
  EXPECT_EQ(out_.str(), expected);
  EXPECT_EQ(err_.str(), "");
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

// subpay's month over its 400-byte records in its own folder "anapl": a teacher ΠΕ70 grade
// 18 in September 2012, ΙΚΑ package 101, tax 100.00 (list order 2), and one taken up on
// 15/9 under package 103 with the twelve-month reduction (list order 1). Worked by hand:
// B, 16 days: 525.33, 45.34, 153.67, 26.67; ΙΚΑ base 751.01, employee 72.59 + 3.76,
// employer 188.20 + 3.76; net 674.66 down to 674.00. A: 985.00, 85.01, 288.14, 50.00; base
// 1408.15, employee 225.30 + 7.04, employer 395.13 + 7.04; net 1075.81 up to 1076.00.
TEST(SubpayCalcCommandTest, SubstituteMonthInListOrder) {
  char pattern[] = "/tmp/calc_command_XXXXXX";
  const fs::path root = mkdtemp(pattern);
  fs::create_directories(root / "anapl");
  ServicesTable services;
  ServicesRecord service;
  service.set_title("ΑΝΑΠΛΗΡΩΤΕΣ"_cp);
  service.set_file_name("ANA1");
  services.append(service);
  write_file(root / "anapl" / "sxoleia.dat", services.file_bytes());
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
  std::string eap;
  for (const SubpayRecord& r : {a, b})
    eap.append(reinterpret_cast<const char*>(r.bytes().data()), r.bytes().size());
  write_file(root / "anapl" / "ANA1.eap", eap);

  std::ostringstream out, err;
  ASSERT_EQ(calc_command({"--service", "ANA1", "--month", "9", "--year", "2012"}, out, err, root,
                         Program::subpay),
            0)
      << err.str();
  const std::string expected =
      "{\"position\":2,\"list_order\":1,\"surname\":\"ΒΗΤΑ\",\"days\":16.00,\"items\":["
      "525.33,0.00,0.00,0.00,45.34,0.00,0.00,0.00,0.00,0.00,153.67,724.34,26.67,191.96,"
      "0.00,942.97,0.66,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,"
      "0.00,0.00,268.97,674.00,191.96,76.35,268.31,674.00,337.00,337.00"
      "]}\n"
      "{\"position\":1,\"list_order\":2,\"surname\":\"ΑΛΦΑ\",\"days\":30.00,\"items\":["
      "985.00,0.00,0.00,0.00,85.01,0.00,0.00,0.00,0.00,0.00,288.14,1358.15,50.00,"
      "402.17,0.00,1810.32,99.81,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,"
      "0.00,0.00,0.00,0.00,734.32,1076.00,402.17,232.34,634.51,1076.00,538.00,538.00"
      "]}\n";
  EXPECT_EQ(out.str(), expected);

  // The days of service are paid, and there is no bonus computation in subpay.
  for (const char* flag : {"--days", "--bonus"}) {
    std::ostringstream refused_out, refused_err;
    EXPECT_EQ(calc_command({"--service", "ANA1", "--month", "9", "--year", "2012", flag, "15"},
                           refused_out, refused_err, root, Program::subpay),
              2);
    EXPECT_EQ(refused_out.str(), "");
    EXPECT_NE(refused_err.str().find("--calc: "), std::string::npos) << refused_err.str();
  }
  fs::remove_all(root);
}

}  // namespace
}  // namespace payroll
