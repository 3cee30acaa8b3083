// subpay's month through the batch payroll command in its demo office, whose substitutes
// are appointed on 1/9 and released on 21/6: the list to a file with posting, the payment
// authority's file well formed and adding up to its own totals, the bank list file, the
// days of service in the register's marks, and the month printed again from the register.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include "commands/init_installation.h"
#include "commands/installation.h"
#include "commands/payroll_command.h"
#include "core/base/cp737.h"
#include "core/records/register_record.h"
#include "exports/xml_testing.h"
#include "platform/testing_temp_folder.h"
#include "reports/lists/list_run.h"
#include "store/settings.h"
#include "store/whole_file.h"

namespace payroll {
namespace fs = std::filesystem;
namespace {

using testing::sum_of;

double total(const std::string& xml, const std::string& attribute) {
  return sum_of(xml, "<totals ", attribute);
}

// Every file under `root` with its bytes.
std::map<std::string, std::string> files_under(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) files[e.path().string()] = read_whole_file(e.path());
  return files;
}

struct SubpayMonth : ::testing::Test {
  void SetUp() override {
    std::ostringstream ignored;
    ASSERT_EQ(init_installation({root.string(), "--demo"}, Program::subpay, ignored, ignored), 0);
  }
  int run(std::vector<std::string> args, int month) {
    out.str("");
    err.str("");
    const std::vector<std::string> service = {"--service", "DIM1VOL", "--month",
                                              std::to_string(month), "--year", "2027"};
    args.insert(args.begin(), service.begin(), service.end());
    return run_payroll_command(args, Program::subpay, root, out, err);
  }
  fs::path folder() const { return root / "anapl"; }
  std::string xml(const std::string& month_name) {
    return read_whole_file(root / "xml" / ("DIM1VOL " + month_name + " 2027.xml"));
  }
  testing::TempFolder temp;
  fs::path root = fs::path(temp.path()) / "office";
  std::ostringstream out, err;
};

TEST_F(SubpayMonth, AMonthPostedWritesAFileThatAddsUpAndABankList) {
  ASSERT_EQ(run({"--post"}, 3), 0) << err.str();
  EXPECT_NE(out.str().find("prints\\DIM1VOL.mis"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("prints\\DIM1VOL.el1"), std::string::npos) << out.str();
  const std::string file = xml("ΜΑΡΤΙΟΣ");
  ASSERT_TRUE(testing::xmllint_accepts(file)) << file;
  testing::expect_totals_add_up(file);
  EXPECT_NE(file.find("contractType=\"22\""), std::string::npos);
  EXPECT_GT(total(file, "gross"), 0);
  // The bank list pays the first halves, as the file's first net amounts.
  const std::string bank_list = read_whole_file(folder() / "prints" / "DIM1VOL.el1");
  std::ostringstream first_halves;
  first_halves.precision(2);
  first_halves << std::fixed << total(file, "netAmount1");
  EXPECT_NE(bank_list.find("Σ Υ Ν Ο Λ Α"_cp), std::string::npos);
  EXPECT_NE(bank_list.find(first_halves.str()), std::string::npos) << bank_list;
}

// Every file balances as the month's does: the Christmas bonus of 2027, the leave
// compensation paid with June 2027 and March's overtime (the file named by today's date).
TEST_F(SubpayMonth, TheOtherKindsWriteFilesThatAddUp) {
  struct Case {
    std::vector<std::string> args;
    int month;
  };
  const Case cases[] = {{{"--bonus", "christmas"}, 12},
                        {{"--kind", "leave-compensation", "--days", "4.5"}, 6},
                        {{"--kind", "overtime", "--hours", "7.5"}, 3}};
  for (const Case& c : cases) {
    const std::string label = c.args[1];
    fs::remove_all(root / "xml");
    fs::create_directory(root / "xml");
    ASSERT_EQ(run(c.args, c.month), 0) << label << err.str();
    std::vector<fs::path> written;
    for (const auto& entry : fs::directory_iterator(root / "xml")) written.push_back(entry.path());
    ASSERT_EQ(written.size(), 1u) << label;
    const std::string file = read_whole_file(written.front());
    ASSERT_TRUE(testing::xmllint_accepts(file)) << label;
    // The overtime file's elements carry the prefix "ns:".
    const std::string ns = file.find("<ns:psp") != std::string::npos ? "ns:" : "";
    const auto totals = [&](const std::string& a) { return sum_of(file, "<" + ns + "totals ", a); };
    const auto sum = [&](const std::string& tag) { return sum_of(file, "<" + ns + tag + " ", "amount"); };
    EXPECT_GT(totals("gross"), 0) << label;
    EXPECT_EQ(totals("gross"), sum("gr")) << label;
    EXPECT_EQ(totals("employerTax"), sum("et")) << label;
    EXPECT_EQ(totals("deduction"), sum("de")) << label;
    EXPECT_NEAR(totals("gross") - totals("deduction"), totals("netAmount1") + totals("netAmount2"), 0.005)
        << label;
  }
}

TEST_F(SubpayMonth, TheLeaveCompensationIsIncome04MarkedWithItsDaysInSlot16) {
  ASSERT_EQ(run({"--kind", "leave-compensation", "--days", "4.5", "--post"}, 6), 0) << err.str();
  const std::string file = read_whole_file(root / "xml" / "DIM1VOL ΑΠΟΖΗΜ. ΑΔΕΙΑΣ 2027.xml");
  EXPECT_NE(file.find("<period month=\"6\" year=\"2027\"/>"), std::string::npos) << file;
  EXPECT_NE(file.find("<income type=\"04\">"), std::string::npos) << file;
  EXPECT_EQ(file.find("<income type=\"00\">"), std::string::npos) << file;
  EXPECT_TRUE(fs::exists(folder() / "prints" / "DIM1VOL.apz"));
  const std::string bytes = read_whole_file(folder() / "mhtr" / "DIM1VOL.mtr");
  const std::size_t size = RegisterRecord::record_size(kSubpayItemCount);
  ASSERT_GT(bytes.size(), 0u);
  for (std::size_t n = 0; n < bytes.size() / size; ++n) {
    const RegisterRecord r(kSubpayItemCount,
                           std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()) + n * size, size));
    EXPECT_EQ(r.slot_mark(16), 5) << "4.5 days rounded half up: " << n;
    EXPECT_FALSE(r.is_slot_written(6)) << n;  // no month is paid
  }
  // permpay has no leave compensation, subpay no strike list.
  EXPECT_EQ(run_payroll_command({"--service", "DIM1VOL", "--month", "6", "--year", "2027", "--kind", "strike"},
                                Program::subpay, root, out, err),
            2);
}

TEST_F(SubpayMonth, ThePostingMarksTheDaysOfServiceAndTheReprintIsTheSameList) {
  ASSERT_EQ(run({"--post"}, 6), 0) << err.str();
  const std::string list = read_whole_file(folder() / "prints" / "DIM1VOL.mis");
  const std::string file = xml("ΙΟΥΝΙΟΣ");
  const std::string bytes = read_whole_file(folder() / "mhtr" / "DIM1VOL.mtr");
  const std::size_t size = RegisterRecord::record_size(kSubpayItemCount);
  ASSERT_EQ(bytes.size() % size, 0u);
  ASSERT_GT(bytes.size(), 0u);
  for (std::size_t n = 0; n < bytes.size() / size; ++n) {
    const RegisterRecord r(kSubpayItemCount,
                           std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()) + n * size, size));
    EXPECT_EQ(r.slot_mark(6), 21) << "released on 21/6: " << n;  // 1..21 June
  }
  fs::remove(folder() / "prints" / "DIM1VOL.mis");
  ASSERT_EQ(run({"--from-register"}, 6), 0) << err.str();
  EXPECT_EQ(read_whole_file(folder() / "prints" / "DIM1VOL.mis"), list);
  EXPECT_EQ(xml("ΙΟΥΝΙΟΣ"), file);
  EXPECT_EQ(read_whole_file(folder() / "mhtr" / "DIM1VOL.mtr"), bytes);  // posts nothing
}

// A list kind subpay has not (the strike is permpay's) is refused before the run opens
// anything, where it would have run as subpay's first row and posted a month.
TEST_F(SubpayMonth, AListKindOfTheOtherProgramIsRefusedAndWritesNothing) {
  const std::map<std::string, std::string> before = files_under(root);
  Installation installation(root, Program::subpay, false);
  RunParameters g;
  g.program = Program::subpay;
  g.pay_month = 3;
  g.pay_year = 2027;
  const ServicesRecord service = installation.service("DIM1VOL");
  RecordFile employees = installation.data().open_payroll_file(service.service_code());
  ListRequest request;
  request.kind = ListKind::strike;
  request.period = 3;
  request.year = 2027;
  request.post = true;
  FixedPrompts prompts(std::nullopt, std::nullopt, std::nullopt);
  const ListEnvironment env{installation.data(), installation.settings(), g, false,
                            PrinterModel::epson, kDefaultEmployeesPerPage, Date{1, 3, 2027}};
  EXPECT_THROW(ListRun(request, env, service, employees, {prompts, [] { return true; }}),
               std::invalid_argument);
  EXPECT_EQ(files_under(root), before);
}

}  // namespace
}  // namespace payroll
