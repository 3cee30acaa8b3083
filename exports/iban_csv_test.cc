#include "exports/iban_csv.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/base/cp737.h"
#include "platform/testing_temp_folder.h"

namespace payroll {
namespace {

// As a spreadsheet of a Greek locale saves it: a byte-order mark, a heading, ";" between
// fields, every field quoted, CR LF; a name holding the separator and a quote, a blank row,
// a tax number whose leading zero the spreadsheet dropped, and a row not yet filled in.
TEST(IbanCsv, SpreadsheetFileWithHeadingQuotesAndSemicolons) {
  const std::string file =
      "\xEF\xBB\xBF\"ΑΦΜ\";\"IBAN\";\"Ονοματεπώνυμο\"\r\n"
      "\"123456783\";\"GR16 0110 1250 0000 0001 2300 695\";\"ΝΙΚΑ; \"\"ΜΑΡΙΑ\"\"\"\r\n"
      ";;\r\n"
      "12345678;DE89370400440532013000;\r\n"
      "\"999999999\";\"\";\"ΧΩΡΙΣ IBAN ΑΚΟΜΑ\"\r\n";
  const IbanTable table = read_iban_csv(file, "iban.csv");
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table.at("123456783").iban, "GR16 0110 1250 0000 0001 2300 695");
  EXPECT_EQ(table.at("123456783").line, 2);
  EXPECT_EQ(table.at("012345678").iban, "DE89370400440532013000");
  EXPECT_EQ(table.at("012345678").line, 4);
}

// Without a heading the first row is an employee's; "," separates; a quoted field runs over
// a line end, which counts for the line numbers after it.
TEST(IbanCsv, CommasWithoutHeadingAndLineEndsInsideQuotes) {
  const std::string file =
      "111111111,GR1601101250000000012300695,\"two\nlines\"\n"
      "222222222 , \"NL91ABNA0417164300\"\r"
      "111111111,GR9201101250000000012300ABC";  // a second IBAN; no line end at the close
  const IbanTable table = read_iban_csv(file, "iban.csv");
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table.at("111111111").second_line, 4);
  EXPECT_EQ(table.at("222222222").iban, "NL91ABNA0417164300");
  EXPECT_EQ(table.at("222222222").line, 3);
}

TEST(IbanCsv, SameIbanTwiceIsNoConflict) {
  const IbanTable table =
      read_iban_csv("111111111;GR1601101250000000012300695\n111111111;gr16 0110 1250 0000 0001 2300 695\n",
                    "iban.csv");
  EXPECT_EQ(table.at("111111111").second_line, 0);
}

TEST(IbanCsv, RefusesAnOpenQuoteAndABadTaxNumber) {
  struct Case {
    std::string file;
    std::string message;
  };
  const Case cases[] = {
      {"ΑΦΜ;IBAN\n123456783;\"GR16\n", "iban.csv: γραμμή 2: τα εισαγωγικά δεν κλείνουν"},
      {"ΑΦΜ;IBAN\n123456783;GR16\n12345678A;GR16\n",
       "iban.csv: γραμμή 3: το ΑΦΜ \"12345678A\" δεν είναι 1 έως 9 ψηφία"},
      {"1234567890;GR16\n", "iban.csv: γραμμή 1: το ΑΦΜ \"1234567890\" δεν είναι 1 έως 9 ψηφία"},
  };
  for (const Case& c : cases) {
    try {
      read_iban_csv(c.file, "iban.csv");
      ADD_FAILURE() << c.file;
    } catch (const BankFileRefused& e) {
      EXPECT_EQ(cp737_to_utf8(e.what()), c.message);
    }
  }
}

// A file written by Python's csv module, as spreadsheets write it (semicolons, quotes where
// needed, CR LF, a byte-order mark), reads back row for row.
TEST(IbanCsv, ReadsWhatPythonsCsvModuleWrites) {
  if (std::system("python3 -c 'import csv' 2>/dev/null") != 0) GTEST_SKIP() << "no python3";
  testing::TempFolder folder;
  const std::string path = folder / "iban.csv";
  const std::string script =
      "import csv\n"
      "with open('" + path + "', 'w', newline='', encoding='utf-8-sig') as f:\n"
      "    w = csv.writer(f, delimiter=';')\n"
      "    w.writerow(['ΑΦΜ', 'IBAN', 'Όνομα'])\n"
      "    w.writerow(['123456783', 'GR16 0110 1250 0000 0001 2300 695', 'Α; \"Β\"'])\n"
      "    w.writerow(['987654321', 'FR1420041010050500013M02606', 'Γ\\nΔ'])\n";
  const std::string script_path = folder / "write.py";
  std::ofstream(script_path) << script;
  ASSERT_EQ(std::system(("python3 " + script_path).c_str()), 0);
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  const IbanTable table = read_iban_csv(bytes.str(), "iban.csv");
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table.at("123456783").iban, "GR16 0110 1250 0000 0001 2300 695");
  EXPECT_EQ(table.at("987654321").iban, "FR1420041010050500013M02606");
  EXPECT_EQ(table.at("987654321").line, 3);
}

}  // namespace
}  // namespace payroll
