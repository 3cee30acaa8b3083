// subpay's yearly increase through the batch payroll command, over two substitutes worked
// by hand. Both are teachers ΠΕ70 at grade 18, appointed on 1/9/2008 and released on
// 21/6/2009, with no hand-entered amounts; the increase of March 2009 sets the month of
// 30/2/2009 against that of 31/12/2008, for January and February (60 days):
//   the basic salary 985.00 and the incentive 100.00 stay; item 4 is 105.00 against 70.00
//   and item 10 355.91 against 341.56, so item 11 is 1445.91 against 1396.56 and the
//   amounts are 4 = 70.00, 10 = 28.70, 11 = 98.70; ΜΤΠΥ 14.46 against 13.97: 17 = 0.98;
//   the flat tax 16 = 10 % of 98.70 = 9.87.
//   A (not insured with ΙΚΑ): 15 = 98.70, 31 = 10.85, 32 = 36 = 87.85.
//   B (ΙΚΑ package 101, 16 % and 28.06 % of items 11 + 12): 1545.91 gives 247.35 and
//   433.78, 1496.56 gives 239.45 and 419.93, so 33 = 13 = 2 × 13.85 = 27.70, 34 = 15.80,
//   35 = 43.50; 15 = 98.70 + 27.70 = 126.40, 31 = 10.85, 32 = 115.55, 36 = 72.05.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "commands/init_installation.h"
#include "commands/payroll_command.h"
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

using testing::sum_of;

SubpayRecord substitute(std::uint16_t order, std::string_view surname, bool ika,
                        int school_year = 2008) {
  SubpayRecord r = SubpayRecord::new_record(school_year);
  r.set_list_order(order);
  r.set_record_no(order);
  r.set_surname(utf8_to_cp737(surname));
  r.set_first_name("A");
  r.set_branch("ΠΕ70"_cp);
  r.set_ika_insured(ika);
  r.set_insurance_package(101);
  return r;
}

struct SubpayYearlyIncrease : ::testing::Test {
  void SetUp() override {
    std::ostringstream ignored;
    ASSERT_EQ(init_installation({root.string()}, Program::subpay, ignored, ignored), 0);
    testing::write_school(root, {substitute(1, "ΑΛΦΑ", false), substitute(2, "ΒΗΤΑ", true)});
  }
  int run(std::vector<std::string> args) {
    out.str("");
    err.str("");
    const std::vector<std::string> month = {"--service", "SCH1", "--month", "3",
                                            "--year",    "2009", "--kind",  "yearly-increase"};
    args.insert(args.begin(), month.begin(), month.end());
    return run_payroll_command(args, Program::subpay, root, out, err);
  }
  fs::path folder() const { return root / "anapl"; }
  std::string list() { return cp737_to_utf8(read_whole_file(folder() / "prints/SCH1.die")); }

  testing::TempFolder temp;
  fs::path root = fs::path(temp.path()) / "office";
  std::ostringstream out, err;
};

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Item i sits in column i div 3 + 2 on line i mod 3; the amount paid in one instalment.
TEST_F(SubpayYearlyIncrease, ListsPostsAndSendsTheDifferencesOfTwoSubstitutes) {
  ASSERT_EQ(run({"--post"}), 0) << err.str();
  EXPECT_TRUE(has(out.str(), "Εργαζόμενοι     : 2\n")) << out.str();
  EXPECT_TRUE(has(out.str(), "Σύνολο πληρωμής : 159.90\n")) << out.str();

  const std::string text = list();
  EXPECT_TRUE(has(text, "ΑΥΞΗΣΗ ΕΤΟΥΣ ΜΑΡΤΙΟΣ 2009"));
  const char* lines[] = {
      "│1  ΑΛΦΑ A          │       │      │      │       │       │  98.70│      │      │      │      │       │      │  87.85│",
      "│        18         │       │ 70.00│      │  28.70│       │   9.87│      │      │      │      │  10.85│      │  87.85│",
      "│ΠΕ70               │       │      │      │  98.70│       │   0.98│      │      │      │      │  87.85│      │       │",
      "│2  ΒΗΤΑ A          │       │      │      │       │       │ 126.40│      │      │      │      │       │ 27.70│  72.05│",
      "│        18         │       │ 70.00│      │  28.70│  27.70│   9.87│      │      │      │      │  10.85│ 15.80│  72.05│",
      "│ΠΕ70               │       │      │      │  98.70│       │   0.98│      │      │      │      │ 115.55│ 43.50│       │",
  };
  std::size_t at = 0;
  for (const char* line : lines) {
    at = text.find(line, at);
    ASSERT_NE(at, std::string::npos) << line << "\n" << text;
  }
  // The credit note: the earnings and the employer's ΙΚΑ, paid out and withheld.
  EXPECT_TRUE(has(text, "ΑΡΙΘ.ΚΩΔ.ΕΞΟΔΟΥ       0229    ΕΥΡΩ         140.00"));
  EXPECT_TRUE(has(text, "ΑΡΙΘ.ΚΩΔ.ΕΞΟΔΟΥ       0232    ΕΥΡΩ          57.40"));
  EXPECT_TRUE(has(text, "ΑΡΙΘ.ΚΩΔ.ΕΞΟΔΟΥ       0291    ΕΥΡΩ          27.70"));
  EXPECT_TRUE(has(text, "ΣΤΟΥΣ ΔΙΚΑΙΟΥΧΟΥΣ             ΕΥΡΩ         159.90"));
  EXPECT_TRUE(has(text, "ΣΥΝΟΛΟ ΚΡΑΤΗΣΕΩΝ              ΕΥΡΩ          65.20"));
  EXPECT_TRUE(has(text, "ΣΥΝΟΛΟ ΠΙΣΤΩΣΕΩΝ              ΕΥΡΩ         225.10"));

  // Booked to February in the first difference slot, over the 39 items.
  const std::string bytes = read_whole_file(folder() / "mhtr/SCH1.mtr");
  const std::size_t size = RegisterRecord::record_size(kSubpayItemCount);
  ASSERT_EQ(bytes.size(), 2 * size);
  const auto record = [&](std::size_t n) {
    return RegisterRecord(kSubpayItemCount,
                          std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()) + n * size, size));
  };
  for (std::size_t n = 0; n < 2; ++n) {
    EXPECT_EQ(record(n).slot_mark(25), 2) << n;
    EXPECT_FALSE(record(n).is_slot_written(24)) << n;
    EXPECT_FALSE(record(n).is_slot_written(3)) << n;
    EXPECT_NEAR(record(n).amount(25, 4), 70.00, 0.005) << n;
    EXPECT_NEAR(record(n).amount(25, 16), 9.87, 0.005) << n;
  }
  EXPECT_NEAR(record(0).amount(25, 36), 87.85, 0.005);
  EXPECT_NEAR(record(1).amount(25, 15), 126.40, 0.005);
  EXPECT_NEAR(record(1).amount(25, 34), 15.80, 0.005);
  EXPECT_NEAR(record(1).amount(25, 37), 72.05, 0.005);
  EXPECT_NEAR(record(1).amount(25, 38), 0, 0.005);

  std::vector<fs::path> written;
  for (const auto& entry : fs::directory_iterator(root / "xml")) written.push_back(entry.path());
  ASSERT_EQ(written.size(), 1u);
  EXPECT_TRUE(has(written[0].filename().string(), "Διαφορές"));
  const std::string xml = read_whole_file(written[0]);
  ASSERT_TRUE(testing::xmllint_accepts(xml)) << xml;
  // gross: items 4 and 10 of both; deduction: ΜΤΠΥ and the flat tax of both, B's ΙΚΑ share.
  testing::expect_totals(xml, {.gross = 197.40, .deduction = 37.50, .employer_tax = 27.70,
                               .net1 = 159.90});
  // The piece's income element, then the deductions-only one with the flat tax alone.
  const std::string piece =
      "<income type=\"01\" startDate= \"2009-01-01\" endDate= \"2009-02-28\" month= \"1\" "
      "year= \"2009\">";
  EXPECT_TRUE(has(xml, piece + "<de code=\"3011300\" amount=\"9.87\"/>")) << xml;
  EXPECT_TRUE(has(xml, "<et code=\"4002100\" kae=\"0354\" amount=\"27.70\"/>"));
  EXPECT_TRUE(has(xml, "<de code=\"4002100\" amount=\"15.80\"/>"));
  EXPECT_FALSE(has(xml, "4012505"));  // no SAMONIMOI
  EXPECT_TRUE(has(xml, "<netAmount1 value=\"87.85\"/><netAmount2 value=\"0.00\"/>"));
  EXPECT_TRUE(has(xml, "<netAmount1 value=\"72.05\"/><netAmount2 value=\"0.00\"/>"));
}

// SAMONIMOI: March 2008 against 31/12/2007 for a substitute of the school year 2007/08 (A).
// The basic salary is 966.00 against 892.00, so item 19 withholds half of one month's 74.00;
// item 4 is 70.00 against 35.00 and item 10 341.56 against 331.93, item 11 1377.56 against
// 1258.93 (amounts 148.00, 70.00, 19.26 and 237.26); the incentive falls from 150.00 to
// 100.00, -100.00 for the 60 days. The flat tax is 10 % of 237.26 − 37.00 = 20.03. At closing
// the -100.00 is carried down from item 10 to item 0: 0 = 11 = 15 = 137.26; ΜΤΠΥ 13.78
// against 12.59 gives 2.38, so 31 = 20.03 + 2.38 + 37.00 = 59.41 and 36 = 77.85.
TEST_F(SubpayYearlyIncrease, SamonimoiWithholdsHalfAMonthsBasicSalaryIncrease) {
  const SubpayRecord a = substitute(1, "ΑΛΦΑ", false, 2007);
  write_whole_file(folder() / "SCH1.eap", std::string(a.bytes().begin(), a.bytes().end()));
  write_whole_file(folder() / "mhtr/SCH1.mtr",
                   std::string(RegisterRecord::record_size(kSubpayItemCount), '\0'));
  out.str("");
  err.str("");
  ASSERT_EQ(run_payroll_command({"--service", "SCH1", "--month", "3", "--year", "2008", "--kind",
                                 "yearly-increase", "--post", "SAMONIMOI"},
                                Program::subpay, root, out, err),
            0)
      << err.str();
  const std::string bytes = read_whole_file(folder() / "mhtr/SCH1.mtr");
  const RegisterRecord r(kSubpayItemCount,
                         std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  EXPECT_NEAR(r.amount(25, 0), 137.26, 0.005);
  EXPECT_NEAR(r.amount(25, 10), 0, 0.005);
  EXPECT_NEAR(r.amount(25, 12), 0, 0.005);
  EXPECT_NEAR(r.amount(25, 15), 137.26, 0.005);
  EXPECT_NEAR(r.amount(25, 16), 20.03, 0.005);
  EXPECT_NEAR(r.amount(25, 17), 2.38, 0.005);
  EXPECT_NEAR(r.amount(25, 19), 37.00, 0.005);
  EXPECT_NEAR(r.amount(25, 36), 77.85, 0.005);

  std::vector<fs::path> written;
  for (const auto& entry : fs::directory_iterator(root / "xml")) written.push_back(entry.path());
  ASSERT_EQ(written.size(), 1u);
  const std::string xml = read_whole_file(written[0]);
  ASSERT_TRUE(testing::xmllint_accepts(xml)) << xml;
  // The piece sends the incentive's fall carried down to the basic salary, as it is paid.
  EXPECT_TRUE(has(xml, "amount=\"137.26\"/>")) << xml;
  EXPECT_FALSE(has(xml, "amount=\"148.00\"/>"));
  EXPECT_TRUE(has(xml, "<de code=\"3011300\" amount=\"20.03\"/>"));
  EXPECT_TRUE(has(xml, "<de code=\"4012505\" amount=\"37.00\"/>"));
  const auto total = [&](const std::string& at) { return sum_of(xml, "<totals ", at); };
  EXPECT_DOUBLE_EQ(total("gross"), 137.26);
  testing::expect_totals_add_up(xml);
}

std::string analysis_line(const std::string& name, const std::string& code,
                          const std::string& entitled, const std::string& received,
                          const std::string& difference, const std::string& amount) {
  const auto right = [](const std::string& t, std::size_t w) {
    return std::string(w - t.size(), ' ') + t;
  };
  // Padded by characters: one byte each in code page 737.
  const auto left = [](const std::string& t, std::size_t w) {
    return t + std::string(w - utf8_to_cp737(t).size(), ' ');
  };
  return left(name, 20) + left(code, 7) + right(entitled, 11) + right(received, 10) +
         right(difference, 10) + right(amount, 10);
}

// B's piece analysed: each differenced item with its two months, the difference and the
// amount for 60 days; the ΙΚΑ block after the deductions, the tax left to the closing.
TEST_F(SubpayYearlyIncrease, TheAnalysisOfAPieceShowsTheSubstitutesItems) {
  ASSERT_EQ(run({"--mode", "analysis"}), 0) << err.str();
  const std::string text = list();
  const std::size_t b = text.find(std::string(37, ' ') + "ΒΗΤΑ A");
  ASSERT_NE(b, std::string::npos) << text;
  const std::string piece = text.substr(b);
  const std::string crlf = "\r\n";
  const std::string want[] = {
      "Από 01/01/2009 μέχρι 30/02/2009 μέρες 60" + crlf,
      "Δικαιούται         18             0%             0.00 Ευρώ" + crlf +
          "Πήρε               18             0%             0.00 Ευρώ" + crlf,
      analysis_line("ΜΙΣΘΟΣ ΚΛΙΜΑΚΙΟΥ", "0211", "985.00", "985.00", "", "") + crlf,
      analysis_line("ΔΙΔ ΠΡΟΕΤΟΙΜΑΣΙΑΣ", "0229", "105.00", "70.00", "35.00", "70.00") + crlf,
      analysis_line("ΕΞΩΔΙΔΑΚΤΙΚΟ ΕΠ.", "0232", "355.91", "341.56", "14.35", "28.70") + crlf +
          analysis_line("ΜΕΡΙΚΟ ΣΥΝΟΛΟ", "", "1445.91", "1396.56", "49.35", "98.70") + crlf,
      analysis_line("ΙΚΑ ΕΡΓΟΔΟΤΗ", "0291", "433.78", "419.93", "13.85", "27.70") + crlf +
          analysis_line("ΕΠΙΚ.ΕΡΓΟΔ. 0352", "0292", "", "", "", "") + crlf + crlf +
          analysis_line("ΑΚΑΘΑΡΙΣΤΑ", "", "1979.69", "1916.49", "63.20", "126.40") + crlf + crlf +
          analysis_line("ΜΤΠΥ", "82419", "14.46", "13.97", "0.49", "0.98") + crlf,
      analysis_line("ΤΠΔΥ", "82627", "", "", "", "") + crlf +
          analysis_line("ΙΚΑ ΕΡΓΟΔΟΤ ", "", "433.78", "419.93", "13.85", "27.70") + crlf +
          analysis_line("ΙΚΑ ΑΣΦΑΛΙΣΜΕΝΟΥ", "", "247.35", "239.45", "7.90", "15.80") + crlf +
          analysis_line("ΣΥΝΟΛΟ ΙΚΑ", "", "681.13", "659.38", "21.75", "43.50") + crlf + "\f",
  };
  std::size_t at = 0;
  for (const std::string& part : want) {
    at = piece.find(part, at);
    ASSERT_NE(at, std::string::npos) << part << "\n" << piece;
  }
  EXPECT_FALSE(has(piece.substr(0, at), "ΦΟΡΟΣ ΕΙΣΟΔΗΜΑΤ."));  // set at the closing
}

}  // namespace
}  // namespace payroll
