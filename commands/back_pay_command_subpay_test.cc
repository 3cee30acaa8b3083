// subpay's back pay through `subpay --back-pay`, over an office's files, for two teachers
// ΠΕ70 of the school year 2011/12 (appointed 1/9/2011, released 21/6/2012), ΙΚΑ package
// 101, paid with December 2011 for October and November:
//   ΑΛΦΑ (position 1) was paid grade 17 and is entitled to grade 18: his differences add up
//     to less than nothing, so he is left out and the run goes on.
//   ΓΑΜΜΑ (position 2) was paid grade 18 and is entitled to grade 17. A month of grade 17
//     pays item 0 1025.00 against 985.00 (B 1448.15 against 1408.15), ΙΚΑ 238.94 and 413.59
//     against 232.34 and 402.17, ΜΤΠΥ and ΤΠΔΥ 13.98 and 14.48 against 13.58 and 14.08.
//     Two pieces of 30 days: 0 = 11 = 80.00, 13 = 33 = 22.84, 15 = 102.84, the flat tax
//     16 = 15 % of 80.00 = 12.00, 17 = 30 = 0.80, 31 = 13.60, 32 = 89.24, 34 = 13.20,
//     35 = 36.04, paid 36 = 37 = 53.20 at once.
#include <gtest/gtest.h>

#include <sstream>

#include "commands/back_pay_command.h"
#include "commands/init_installation.h"
#include "core/base/cp737.h"
#include "core/records/register_record.h"
#include "exports/xml_testing.h"
#include "platform/testing_temp_folder.h"
#include "store/subpay_office_testing.h"
#include "store/whole_file.h"
#include "variants/subpay/subpay_record.h"

namespace payroll {
namespace fs = std::filesystem;
namespace {


// As the office's program leaves a record: the reserved bytes at its end not all zero.
SubpayRecord substitute(std::uint16_t order, std::string_view surname, std::uint8_t grade) {
  SubpayRecord r = SubpayRecord::new_record(2011);
  r.set_list_order(order);
  r.set_record_no(order);
  r.set_surname(utf8_to_cp737(surname));
  r.set_first_name("A");
  r.set_branch("ΠΕ70"_cp);
  r.set_pay_grade(grade);
  r.set_insurance_package(101);
  std::vector<std::uint8_t> bytes(r.bytes().begin(), r.bytes().end());
  for (std::size_t at = 296; at < SubpayRecord::kSize; ++at) bytes[at] = ' ';
  return SubpayRecord(bytes);
}

const char* const kChanges = R"({"employees": [
  {"position": 1, "periods": [
    {"start": "01/10/2011", "end": "30/11/2011", "entitled": {"pay_grade": 18}}]},
  {"position": 2, "periods": [
    {"start": "01/10/2011", "end": "30/11/2011", "entitled": {"pay_grade": 17}}]}]}
)";

struct SubpayBackPay : ::testing::Test {
  void SetUp() override {
    std::ostringstream ignored;
    ASSERT_EQ(init_installation({root.string()}, Program::subpay, ignored, ignored), 0);
    testing::write_school(root, {alpha, gamma});
    staff = read_whole_file(folder() / "SCH1.eap");  // the records as they were
  }
  int run(const char* changes, std::vector<std::string> more = {}) {
    temp.write("changes.json", changes);
    std::vector<std::string> args = {"--service", "SCH1", "--month", "12", "--year", "2011",
                                     "--changes", temp.path() + "/changes.json"};
    args.insert(args.end(), more.begin(), more.end());
    return run_back_pay_command(args, Program::subpay, root, out, err);
  }
  fs::path folder() const { return root / "anapl"; }

  testing::TempFolder temp;
  fs::path root = fs::path(temp.path()) / "office";
  SubpayRecord alpha = substitute(2, "ΑΛΦΑ", 17);
  SubpayRecord gamma = substitute(1, "ΓΑΜΜΑ", 18);
  std::string staff;
  std::ostringstream out, err;
};

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Item i sits in column i div 3 + 2 on line i mod 3 of the employee.
TEST_F(SubpayBackPay, ListsPostsSendsAndKeepsTheEntitledRecord) {
  ASSERT_EQ(run(kChanges, {"--post"}), 0) << err.str();
  EXPECT_TRUE(has(err.str(), "position 1: the differences add up to less than nothing")) << err.str();
  EXPECT_TRUE(has(out.str(), "Εργαζόμενοι     : 1\n")) << out.str();
  EXPECT_TRUE(has(out.str(), "Σύνολο πληρωμής : 53.20\n")) << out.str();

  const std::string list = cp737_to_utf8(read_whole_file(folder() / "prints/SCH1.dia"));
  EXPECT_TRUE(has(list, "ΑΝΑΔΡΟΜΙΚΑ ΔΕΚΕΜΒΡΙΟΣ 2011")) << list;
  EXPECT_FALSE(has(list, "ΑΛΦΑ"));
  const char* lines[] = {
      "│1  ΓΑΜΜΑ A         │  80.00│      │      │       │       │ 102.84│      │      │      │      │   0.80│ 22.84│  53.20│",
      "│       │      │      │       │  22.84│  12.00│      │      │      │      │  13.60│ 13.20│  53.20│",
      "│ΠΕ70               │       │      │      │  80.00│       │   0.80│      │      │      │      │  89.24│ 36.04│       │",
  };
  std::size_t at = 0;
  for (const char* line : lines) {
    at = list.find(line, at);
    ASSERT_NE(at, std::string::npos) << line << "\n" << list;
  }

  // The differences are booked to November in the first difference slot; ΑΛΦΑ's record of
  // the register stays empty.
  const std::string bytes = read_whole_file(folder() / "mhtr/SCH1.mtr");
  const std::size_t size = RegisterRecord::record_size(kSubpayItemCount);
  ASSERT_EQ(bytes.size(), 2 * size);
  EXPECT_EQ(bytes.substr(0, size), std::string(size, '\0'));
  const RegisterRecord slot(kSubpayItemCount,
                            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()) + size, size));
  EXPECT_EQ(slot.slot_mark(25), 11);
  EXPECT_FALSE(slot.is_slot_written(24));
  EXPECT_NEAR(slot.amount(25, 0), 80.00, 0.005);
  EXPECT_NEAR(slot.amount(25, 16), 12.00, 0.005);
  EXPECT_NEAR(slot.amount(25, 34), 13.20, 0.005);
  EXPECT_NEAR(slot.amount(25, 36), 53.20, 0.005);

  // ΓΑΜΜΑ's record now holds his entitled grade, byte 118; every other byte, the reserved
  // ones included, and ΑΛΦΑ's whole record are as they were.
  std::string expected = staff;
  expected[SubpayRecord::kSize + 118] = 17;
  EXPECT_EQ(read_whole_file(folder() / "SCH1.eap"), expected);

  std::vector<fs::path> written;
  for (const auto& entry : fs::directory_iterator(root / "xml")) written.push_back(entry.path());
  ASSERT_EQ(written.size(), 1u);
  const std::string xml = read_whole_file(written[0]);
  ASSERT_TRUE(testing::xmllint_accepts(xml)) << xml;
  EXPECT_FALSE(has(xml, "ΑΛΦΑ"));
  EXPECT_TRUE(has(xml, "ΓΑΜΜΑ"));
  // gross: item 0; deduction: ΜΤΠΥ, ΤΠΔΥ and the employee's ΙΚΑ of each piece and the flat
  // tax of the closing, 0.80 + 0.80 + 13.20 + 12.00; the employer's ΙΚΑ.
  testing::expect_totals(xml, {.gross = 80.00, .deduction = 26.80, .employer_tax = 22.84,
                               .net1 = 53.20});
  // One income element per piece with its dates, month and year, each sending its ΙΚΑ
  // shares; the deductions-only element after the last sends the flat tax alone.
  const std::string october =
      "<income type=\"01\" startDate= \"2011-10-01\" endDate= \"2011-10-30\" month= \"10\" "
      "year= \"2011\">";
  const std::string november =
      "<income type=\"01\" startDate= \"2011-11-01\" endDate= \"2011-11-30\" month= \"11\" "
      "year= \"2011\">";
  EXPECT_EQ(count(xml, october), 1u) << xml;
  EXPECT_EQ(count(xml, november), 2u) << xml;
  EXPECT_TRUE(has(xml, november + "<de code=\"3011300\" amount=\"12.00\"/>")) << xml;
  EXPECT_EQ(count(xml, "<et code=\"4002100\" kae=\"0354\" amount=\"11.42\"/>"), 2u);
  EXPECT_EQ(count(xml, "<de code=\"4002100\" amount=\"6.60\"/>"), 2u);
  EXPECT_FALSE(has(xml, "4012505"));  // no SAMONIMOI
  EXPECT_TRUE(has(xml, "<netAmount1 value=\"53.20\"/><netAmount2 value=\"0.00\"/>"));
}

// In analysis mode each piece is analysed with the grade of each copy, and nothing is paid:
// no XML file, no posting, the employee file as it was.
TEST_F(SubpayBackPay, TheAnalysisShowsEachCopysGradeAndKeepsNothing) {
  ASSERT_EQ(run(kChanges, {"--mode", "analysis", "--post"}), 0) << err.str();
  const std::string text = cp737_to_utf8(read_whole_file(folder() / "prints/SCH1.dia"));
  const std::string crlf = "\r\n";
  const std::string want[] = {
      std::string(36, ' ') + "ΓΑΜΜΑ A",  // the name centred in 80
      "Από 01/10/2011 μέχρι 30/10/2011 μέρες 30" + crlf,
      "Δικαιούται         17             0%             0.00 Ευρώ" + crlf +
          "Πήρε               18             0%             0.00 Ευρώ" + crlf,
      "ΜΙΣΘΟΣ ΚΛΙΜΑΚΙΟΥ    0211       1025.00    985.00     40.00     40.00" + crlf,
      "Από 01/11/2011 μέχρι 30/11/2011 μέρες 30" + crlf,
  };
  std::size_t at = 0;
  for (const std::string& part : want) {
    at = text.find(part, at);
    ASSERT_NE(at, std::string::npos) << part << "\n" << text;
  }
  EXPECT_EQ(read_whole_file(folder() / "SCH1.eap"), staff);
  EXPECT_EQ(read_whole_file(folder() / "mhtr/SCH1.mtr"),
            std::string(2 * RegisterRecord::record_size(kSubpayItemCount), '\0'));
  EXPECT_TRUE(fs::is_empty(root / "xml"));
}

// A substitute's changes name his own record's fields: the hazard allowance, not permpay's
// innovation allowance; a refused changes file writes nothing.
TEST_F(SubpayBackPay, TheChangesNameTheSubstitutesFields) {
  EXPECT_EQ(run(R"({"employees": [{"position": 2, "periods": [{"start": "1/10/11",
      "end": "30/10/11", "entitled": {"innovation_allowance": 5}}]}]})"),
            2);
  EXPECT_TRUE(has(err.str(), "employees[0].periods[0].entitled.innovation_allowance: is not a "
                             "field the back-pay screen takes"))
      << err.str();
  EXPECT_FALSE(fs::exists(folder() / "prints/SCH1.dia"));
  EXPECT_EQ(read_whole_file(folder() / "SCH1.eap"), staff);
  err.str("");
  // 5.00 a month more for October: 5.00 of item 6, paid with the flat tax and ΙΚΑ on it.
  ASSERT_EQ(run(R"({"employees": [{"position": 2, "periods": [{"start": "1/10/11",
      "end": "30/10/11", "entitled": {"hazard_allowance": 5}}]}]})"),
            0)
      << err.str();
  const std::string file = read_whole_file(folder() / "SCH1.eap");
  const SubpayRecord paid(
      std::span(reinterpret_cast<const std::uint8_t*>(file.data()) + SubpayRecord::kSize,
                SubpayRecord::kSize));
  EXPECT_DOUBLE_EQ(paid.hazard_allowance(), 5);
}

}  // namespace
}  // namespace payroll
