#include "commands/back_pay_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "commands/init_installation.h"
#include "commands/installation.h"
#include "commands/list_output.h"
#include "core/base/cp737.h"
#include "platform/testing_temp_folder.h"
#include "reports/lists/back_pay.h"
#include "reports/lists/list_files.h"
#include "reports/lists/list_run.h"
#include "store/settings.h"
#include "store/staff_file.h"
#include "store/whole_file.h"

namespace payroll {
namespace {

namespace fs = std::filesystem;

// The first demo employee entitled to 200.00 of family allowance from January to February
// 2026 and paid none; the second entitled to 100.00 in January and, on top, a personal
// difference of 20.00 in February, the later period starting from what the first set.
const char* const kChanges = R"({"employees": [
  {"position": 1, "periods": [
    {"start": "01/01/2026", "end": "28/02/2026",
     "entitled": {"family_allowance": 200.00}, "received": {"family_allowance": 0}}]},
  {"position": 2, "periods": [
    {"start": "01/01/2026", "end": "31/01/2026",
     "entitled": {"family_allowance": 100}, "received": {"family_allowance": 0}},
    {"start": "01/02/2026", "end": "28/02/2026", "entitled": {"personal_difference": 20}}]}]}
)";

// The same answers as the back-pay screen reads them when the clerk types them.
class TypedAnswers final : public BackPayDialog {
 public:
  std::size_t employee = 0;
  bool edit(Entry& e) override {
    if (employee == 0) {
      e.start = {1, 1, 2026};
      e.end = {28, 2, 2026};
      e.entitled.set_family_allowance(200);
      e.received.set_family_allowance(0);
    } else if (period_ == 0) {
      e.start = {1, 1, 2026};
      e.end = {30, 1, 2026};  // the screen reads a typed 31st as the 30th
      e.entitled.set_family_allowance(100);
      e.received.set_family_allowance(0);
    } else {
      e.start = {1, 2, 2026};
      e.end = {28, 2, 2026};
      e.entitled.set_personal_difference(20);
    }
    return true;
  }
  Next next() override {
    if (employee == 1 && period_ == 0) {
      ++period_;
      return Next::another_period;
    }
    return Next::close;
  }
  void review(const ResultsVector&, bool) override {}

 private:
  std::size_t period_ = 0;
};

class FirstTwo final : public EmployeePicker {
 public:
  explicit FirstTwo(TypedAnswers& answers) : answers_(answers) {}
  std::optional<std::size_t> next() override {
    if (at_ == 2) return std::nullopt;
    answers_.employee = at_;
    return at_++;
  }

 private:
  TypedAnswers& answers_;
  std::size_t at_ = 0;
};

/// A demo office of permpay in a folder of its own.
fs::path demo_office(const testing::TempFolder& folder) {
  const fs::path root = fs::path(folder.path()) / "office";
  std::ostringstream ignored;
  EXPECT_EQ(init_installation({root.string(), "--demo"}, Program::permpay, ignored, ignored), 0);
  return root;
}

/// The menu's run of the same back pay over the office at `root`, with the typed answers.
void menu_run(const fs::path& root) {
  Installation installation(root, Program::permpay, false);
  RunParameters g;
  g.program = Program::permpay;
  g.pay_month = 3;
  g.pay_year = 2026;
  const ServicesRecord service = installation.service("DIM1VOL");
  RecordFile employees = installation.data().open_payroll_file(service.service_code());
  ListRequest request;
  request.kind = ListKind::back_pay;
  request.period = 3;
  request.year = 2026;
  request.scope = ListScope::picked;
  FixedPrompts prompts(std::nullopt, std::nullopt, std::nullopt);
  TypedAnswers answers;
  FirstTwo picker(answers);
  ListRun list(request,
               {installation.data(), installation.settings(), g, false, PrinterModel::epson,
                kDefaultEmployeesPerPage, SystemClock().today()},
               service, employees, {prompts, [] { return true; }, &picker, nullptr, &answers});
  print_list_run(list, installation, request, service, Program::permpay, false, 1);
}

std::string xml_files(const fs::path& root) {
  std::string all;
  for (const auto& e : fs::directory_iterator(root / "xml"))
    all += e.path().filename().string() + "\n" + read_whole_file(e.path());
  return all;
}

// The list, its XML file and the employee file holding the entitled records come out as
// the menu's run leaves them; the first employee's record now holds 200.00.
TEST(BackPayCommand, WritesWhatTheMenusRunWritesWithTheSameAnswers) {
  testing::TempFolder batch_folder, menu_folder;
  const fs::path batch = demo_office(batch_folder), menu = demo_office(menu_folder);
  batch_folder.write("changes.json", kChanges);
  std::ostringstream out, err;
  ASSERT_EQ(run_back_pay_command({"--service", "DIM1VOL", "--month", "3", "--year", "2026", "--changes",
                                  batch_folder / "changes.json"},
                                 Program::permpay, batch, out, err),
            0)
      << err.str();
  menu_run(menu);
  const std::string list = read_whole_file(batch / "sxoleia/prints/DIM1VOL.dia");
  EXPECT_FALSE(list.empty());
  EXPECT_EQ(list, read_whole_file(menu / "sxoleia/prints/DIM1VOL.dia"));
  EXPECT_EQ(xml_files(batch), xml_files(menu));
  EXPECT_EQ(read_whole_file(batch / "sxoleia/DIM1VOL.eap"), read_whole_file(menu / "sxoleia/DIM1VOL.eap"));
  EXPECT_EQ(open_host_staff_file(batch / "sxoleia", "DIM1VOL").read(0).family_allowance(), 200.0);
  EXPECT_TRUE(out.str().starts_with("Εργαζόμενοι     : 2\n")) << out.str();
}

// The list shows an employee with the entitled data his record holds once he is closed: a
// grade raised by the back pay is the grade of his list line, after his register number.
TEST(BackPayCommand, TheListShowsTheEntitledGrade) {
  testing::TempFolder folder;
  const fs::path root = demo_office(folder);
  const EmployeeRecord before = open_host_staff_file(root / "sxoleia", "DIM1VOL").read(0);
  ASSERT_EQ(before.list_order(), 1);
  const int entitled = before.pay_grade() - 1;  // a lower grade number pays more
  folder.write("changes.json", R"({"employees": [{"position": 1, "periods": [
    {"start": "01/01/2026", "end": "28/02/2026", "entitled": {"pay_grade": )" +
                                   std::to_string(entitled) + "}}]}]}");
  std::ostringstream out, err;
  ASSERT_EQ(run_back_pay_command({"--service", "DIM1VOL", "--month", "3", "--year", "2026",
                                  "--changes", folder / "changes.json"},
                                 Program::permpay, root, out, err),
            0)
      << err.str();
  const std::string list = read_whole_file(root / "sxoleia/prints/DIM1VOL.dia");
  std::string register_no(before.register_no_view());
  register_no.resize(7, ' ');
  const std::string grade_column = std::string(3 - std::to_string(entitled).size(), ' ') +
                                   std::to_string(entitled);
  EXPECT_NE(list.find("\xb3" + register_no + grade_column + "    "), std::string::npos)
      << cp737_to_utf8(list);
}

TEST(BackPayCommand, AChangesFileThatDoesNotReadWritesNothing) {
  testing::TempFolder folder;
  const fs::path root = demo_office(folder);
  const std::string eap = read_whole_file(root / "sxoleia/DIM1VOL.eap");
  const struct {
    const char* json;
    const char* message;
  } cases[] = {
      {"{\"employees\": [", "line 1, column 16: expected a value"},
      {R"({"employees": [{"position": 1, "periods": []}]})", "employees[0].periods: no period"},
      {R"({"employees": [{"position": 1, "periods": [{"start": "01/01/2026", "end": "31/12/2025"}]}]})",
       "employees[0].periods[0]: the period ends before it starts"},
      {R"({"employees": [{"position": 1, "periods": [{"start": "1/1/26", "end": "x"}]}]})",
       "employees[0].periods[0].end: \"x\" is not a date DD/MM/YYYY"},
      {R"({"employees": [{"position": 1, "periods": [{"start": "1/1/26", "end": "2/1/26",
          "entitled": {"income_tax": 5}}]}]})",
       "employees[0].periods[0].entitled.income_tax: is not a field the back-pay screen takes"},
      {R"({"employees": [{"position": 99, "periods": [{"start": "1/1/26", "end": "2/1/26"}]}]})",
       "position 99: the service has "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    folder.write("changes.json", c.json);
    std::ostringstream out, err;
    EXPECT_EQ(run_back_pay_command({"--service", "DIM1VOL", "--month", "3", "--year", "2026", "--changes",
                                    folder / "changes.json"},
                                   Program::permpay, root, out, err),
              2);
    EXPECT_TRUE(err.str().starts_with("--back-pay: " + (folder / "changes.json") + ": " + c.message))
        << err.str();
    EXPECT_EQ(out.str(), "");
  }
  EXPECT_FALSE(fs::exists(root / "sxoleia/prints/DIM1VOL.dia"));
  EXPECT_EQ(read_whole_file(root / "sxoleia/DIM1VOL.eap"), eap);
}

}  // namespace
}  // namespace payroll
