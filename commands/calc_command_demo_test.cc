// `permpay --calc` over the demo office for March 2025, where every dated rule is at its
// latest value: starting salary 651, both raises, the two-step cut, item 4 = 85.01, item
// 10 = 288.14, the incentive halved, allowance A = 140.80, ΤΕΑΔΥ Q, the ΤΕΑΧ cap 62.00, the
// welfare cap 4 % × 2622.76 = 104.91 with its 1 % addition, and the solidarity levy.
// Five employees' whole vectors and employer shares are worked by hand from their demo
// records (store/demo_staff.cc): three teachers of the first school and two employees of the
// central office. No demo record has a deduction kind other than 0 or a pension-fund
// amount, so the ΤΣΜΕΔΕ items 25 to 29 and E2..E4 are 0 for all of them.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "commands/calc_command.h"
#include "commands/init_installation.h"

namespace payroll {
namespace {

namespace fs = std::filesystem;

// One line of --calc output, its numbers as printed.
struct CalcLine {
  int position = 0;
  std::string surname;  // UTF-8, as printed
  std::vector<double> items;
  std::vector<double> employer;
};

std::vector<double> json_numbers(const std::string& line, const std::string& key) {
  std::vector<double> numbers;
  std::size_t at = line.find("\"" + key + "\":[");
  if (at == std::string::npos) return numbers;
  at = line.find('[', at) + 1;
  const std::size_t end = line.find(']', at);
  while (at < end) {
    std::size_t comma = line.find(',', at);
    if (comma == std::string::npos || comma > end) comma = end;
    numbers.push_back(std::strtod(line.substr(at, comma - at).c_str(), nullptr));
    at = comma + 1;
  }
  return numbers;
}

CalcLine parse_line(const std::string& line) {
  CalcLine c;
  const std::string position_key = "{\"position\":";
  if (line.starts_with(position_key)) c.position = std::atoi(line.c_str() + position_key.size());
  const std::string surname_key = "\"surname\":\"";
  const std::size_t s = line.find(surname_key);
  if (s != std::string::npos) {
    const std::size_t from = s + surname_key.size();
    c.surname = line.substr(from, line.find('"', from) - from);
  }
  c.items = json_numbers(line, "items");
  c.employer = json_numbers(line, "employer");
  return c;
}

// An employee's expected vector: the items that are not 0 and the six employer shares.
struct Expected {
  int position;
  const char* surname;
  std::map<int, double> items;
  std::vector<double> employer;
};

class CalcCommandDemoTest : public ::testing::Test {
 protected:
  CalcCommandDemoTest() {
    char pattern[] = "/tmp/calc_command_demo_XXXXXX";
    root_ = mkdtemp(pattern);
    std::ostringstream out, err;
    EXPECT_EQ(init_installation({root_.string(), "--demo"}, Program::permpay, out, err), 0)
        << err.str();
  }
  ~CalcCommandDemoTest() override { fs::remove_all(root_); }

  std::vector<CalcLine> run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    EXPECT_EQ(calc_command(args, out, err, root_), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    std::vector<CalcLine> lines;
    std::istringstream text(out.str());
    for (std::string line; std::getline(text, line);) lines.push_back(parse_line(line));
    return lines;
  }

  static void check(const std::vector<CalcLine>& lines, const Expected& e) {
    SCOPED_TRACE(e.surname);
    const CalcLine& found = line_at(lines, e.position);
    EXPECT_EQ(found.surname, e.surname);
    ASSERT_EQ(found.items.size(), 45u);
    for (int i = 0; i < 45; ++i) {
      const auto it = e.items.find(i);
      EXPECT_EQ(found.items[static_cast<std::size_t>(i)], it == e.items.end() ? 0.0 : it->second)
          << "item " << i;
    }
    EXPECT_EQ(found.employer, e.employer);
  }

  // The line of the employee at `position` in the file; an empty line when there is none.
  static const CalcLine& line_at(const std::vector<CalcLine>& lines, int position) {
    static const CalcLine kNone;
    for (const CalcLine& l : lines)
      if (l.position == position) return l;
    ADD_FAILURE() << "no line for position " << position;
    return kNone;
  }

  fs::path root_;
};

TEST_F(CalcCommandDemoTest, FirstSchoolMarch2025) {
  const std::vector<CalcLine> lines =
      run({"--service", "DIM1VOL", "--month", "3", "--year", "2025"});
  // 24 records, the 13th deleted: 23 lines, in list order 1..23.
  ASSERT_EQ(lines.size(), 23u);
  EXPECT_EQ(lines.front().position, 1);
  EXPECT_EQ(lines[12].position, 14);

  // Position 3: ΠΕ70 (category 3, top grade 18) grade 9, family allowance 18.00,
  // postgraduate 60.00, alimony 150.00, loan slot 2 171.64, income tax 123.91, code 0,
  // ΜΤΠΥ and ΤΕΑΔΥ member, not ΤΕΑΧ.
  check(lines,
        {3,
         "ΧΑΤΖΗ",
         {
             // step 651 × 0.0424 = 27.60 -> 28; S = 651 + 9 × 28 = 903; × 1.37 = 1237.11
             // -> 1237; T = 1237 + 50 (teacher) = 1287; + 32.175 -> 32 + 25.74 -> 26.
             {0, 1345.00},
             {1, 18.00},
             {2, 60.00},
             {4, 85.01},
             {10, 288.14},
             {11, 1796.15},  // 1345 + 18 + 60 + 85.01 + 288.14
             {12, 50.00},    // teacher 100.00, halved from 2011
             {13, 40.35},    // E0
             {14, 1886.50},  // 1796.15 + 50 + 40.35
             // income tax 123.91; net before rounding 1886.50 − 852.79 = 1033.71,
             // r = 1.71 ≥ 1.00: 123.91 + 1.71 − 2.00
             {15, 123.62},
             {16, 45.80},  // 2.55 % × 1796.15 = 45.8018
             // 1 % × (1796.15 + 50 − 1345 − 0) = 5.0115, + 4 % × (1345 + 140.80) = 59.432
             {17, 64.44},
             // Q = 2 % × (1796.15 − 1345) = 9.023 -> 9.02; E = 3 % × 1345 = 40.35;
             // P = 49.37; P + E
             {19, 89.72},
             {22, 72.26},  // min(4 % × 1345 = 53.80, 104.91) + 1 % × 1846.15 = 72.2615
             {23, 99.10},  // 6.67 % × 1485.80 = 99.1029
             {24, 150.00},  // alimony + garnishment (not a ΤΕΑΧ member)
             {30, 171.64},  // loan slot 2
             {36, 35.92},   // 2 % × 1796.15 = 35.923
             // 123.62 + 45.80 + 64.44 + 89.72 + 72.26 + 99.10 + 150 + 171.64 + 35.92
             {41, 852.50},
             {42, 1034.00},
             {43, 517.00},
             {44, 517.00},
         },
         {40.35, 0, 0, 0, 0, 0}});

  // Position 20: a new entrant, ΠΕ70 grade 18, family allowance 50.00, ΜΤΠΥ new entrant
  // 15.12, ΤΕΑΔΥ new entrant 10.21, loan slot 2 174.05, income tax 51.89.
  check(lines,
        {20,
         "ΖΑΦΕΙΡΙΟΥ",
         {
             // S = 651; × 1.37 = 891.87 -> 892; T = 942; + 23.55 -> 24 + 18.84 -> 19
             {0, 985.00},
             {1, 50.00},
             {4, 85.01},
             {10, 288.14},
             {11, 1408.15},  // 985 + 50 + 85.01 + 288.14
             {12, 50.00},
             {13, 29.55},
             {14, 1487.70},  // 1408.15 + 50 + 29.55
             // net before rounding 1487.70 − 561.73 = 925.97, r = 1.97: 51.89 + 1.97 − 2
             {15, 51.86},
             {16, 35.91},  // 2.55 % × 1408.15 = 35.9078
             {17, 49.76},  // 1 % × (1458.15 − 985) = 4.7315 + 4 % × 1125.80 = 45.032
             {18, 15.12},  // copied from the record
             // Q = 2 % × 423.15 = 8.463 -> 8.46; E = 29.55; P = 38.01; P + E
             {19, 67.56},
             {20, 10.21},
             {22, 53.98},  // min(39.40, 104.91) + 1 % × 1458.15 = 53.9815
             {23, 75.09},  // 6.67 % × 1125.80 = 75.0909
             {30, 174.05},
             {36, 28.16},  // 2 % × 1408.15 = 28.163
             // 51.86 + 35.91 + 49.76 + 15.12 + 67.56 + 10.21 + 53.98 + 75.09 + 174.05
             // + 28.16
             {41, 561.70},
             {42, 926.00},
             {43, 463.00},
             {44, 463.00},
         },
         {29.55, 0, 0, 0, 0, 0}});

  // Position 8: on unpaid leave, ΠΕ70/4 (the suffix keeps top grade 18) grade 16, family
  // allowance 35.00. The month is earned and withheld whole as paid in error.
  check(lines,
        {8,
         "ΤΣΙΡΟΣ",
         {
             // S = 651 + 2 × 28 = 707; × 1.37 = 968.59 -> 969; T = 1019; + 25.475 -> 25
             // + 20.38 -> 20
             {0, 1064.00},
             {1, 35.00},
             {4, 85.01},
             {10, 288.14},
             {11, 1472.15},  // 1064 + 35 + 85.01 + 288.14
             {12, 50.00},
             {14, 1522.15},  // 1472.15 + 50, no employer share
             {39, 1522.15},  // item 14 withheld; every other deduction cleared
             {41, 1522.15},  // net 0.00 is a multiple of 2.00 already
         },
         {0, 0, 0, 0, 0, 0}});
}

TEST_F(CalcCommandDemoTest, AllowanceDaysScaleOnlyTheMarkedEmployees) {
  const std::vector<CalcLine> lines = run(
      {"--service", "DIM1VOL", "--month", "3", "--year", "2025", "--allowance-days", "15"});
  ASSERT_EQ(lines.size(), 23u);
  // Position 5 is marked "κ": its incentive 50.00 × 15 / 30; position 3 is not.
  EXPECT_EQ(line_at(lines, 5).items.at(12), 25.00);
  EXPECT_EQ(line_at(lines, 3).items.at(12), 50.00);
}

TEST_F(CalcCommandDemoTest, CentralOfficeMarch2025) {
  const std::vector<CalcLine> lines =
      run({"--service", "DIOIKVOL", "--month", "3", "--year", "2025", "--admin"});
  // 20 records, the 11th deleted: 19 lines.
  ASSERT_EQ(lines.size(), 19u);

  // Position 4: ΔΕ1 (category 1, top grade 17, the ΔΕ1 supplement) grade 3, a ΤΕΑΧ member
  // with loan slot 6 98.27 and income tax 167.64.
  check(lines,
        {4,
         "ΚΟΥΤΣΟΥΚΟΥ",
         {
             // S = 651 + 15 × 28 = 1071; × 1.17 = 1253.07 -> 1253; T = 1253 + 50 = 1303;
             // + 32.575 -> 33 + 26.06 -> 26
             {0, 1362.00},
             {11, 1362.00},  // administrative staff: no items 4 and 10
             // category 1: 64.00, + 10.00 as grade 3 ≤ 17 − 13; halved from 2011
             {12, 37.00},
             {14, 1399.00},  // 1362 + 37, no employer share
             // net before rounding 1399.00 − 619.07 = 779.93, r = 1.93: 167.64 + 1.93 − 2
             {15, 167.57},
             {16, 34.73},   // 2.55 % × 1362 = 34.731
             {17, 60.48},   // 1 % × (1362 + 37 − 1362) = 0.37 + 4 % × 1502.80 = 60.112
             {22, 68.47},   // min(54.48, 104.91) + 1 % × 1399 = 13.99
             {23, 100.24},  // 6.67 % × 1502.80 = 100.2368
             {24, 62.00},   // ΤΕΑΧ: min(5 % × 1362 = 68.10, 62.00); no ΤΕΑΔΥ for him
             {34, 98.27},   // loan slot 6
             {36, 27.24},   // 2 % × 1362
             // 167.57 + 34.73 + 60.48 + 68.47 + 100.24 + 62.00 + 98.27 + 27.24
             {41, 619.00},
             {42, 780.00},
             {43, 390.00},
             {44, 390.00},
         },
         {0, 0, 0, 0, 0, 0}});

  // Position 12: ΥΕ (category 0, top grade 18) grade 17, personal difference 33.06, a new
  // entrant (ΜΤΠΥ 14.47, ΤΕΑΔΥ 8.94), loan slot 7 59.13, income tax 55.21.
  check(lines,
        {12,
         "ΟΙΚΟΝΟΜΟΥ",
         {
             // S = 651 + 1 × 28 = 679 (× 1.00); T = 679 + 29 = 708; + 17.70 -> 18
             // + 14.16 -> 14
             {0, 740.00},
             {3, 26.76},     // 33.06 × 0.88 = 29.0928 -> 29.09; × 0.92 = 26.7628
             {11, 766.76},   // 740 + 26.76
             {12, 28.50},    // category 0: 57.00, no grade bonus at grade 17; halved
             {13, 22.20},    // E0
             {14, 817.46},   // 766.76 + 28.50 + 22.20
             // net before rounding 817.46 − 349.66 = 467.80, r = 1.80: 55.21 + 1.80 − 2
             {15, 55.01},
             {16, 19.55},  // 2.55 % × 766.76 = 19.5524
             {17, 35.78},  // 1 % × (795.26 − 740) = 0.5526 + 4 % × 880.80 = 35.232
             {18, 14.47},
             // Q = 2 % × 26.76 = 0.5352 -> 0.54; E = 3 % × 740 = 22.20; P = 22.74; P + E
             {19, 44.94},
             {20, 8.94},
             {22, 37.55},  // min(29.60, 104.91) + 1 % × 795.26 = 37.5526
             {23, 58.75},  // 6.67 % × 880.80 = 58.7494
             {35, 59.13},  // loan slot 7
             {36, 15.34},  // 2 % × 766.76 = 15.3352
             // 55.01 + 19.55 + 35.78 + 14.47 + 44.94 + 8.94 + 37.55 + 58.75 + 59.13
             // + 15.34
             {41, 349.46},
             {42, 468.00},
             {43, 234.00},
             {44, 234.00},
         },
         {22.20, 0, 0, 0, 0, 0}});
}

}  // namespace
}  // namespace payroll
