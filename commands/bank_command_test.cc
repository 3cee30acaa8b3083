/*
 * Runs the bank converter end to end on a small list in a temporary folder and compares its
 * status, both streams and the bytes of the payment file. The fixture writes the list and stands
 * in for the running program: a fixed day and payroll month, and a service lookup that records
 * each query and refuses the code NONE. Tests call the command through run(), which empties the
 * streams first, so the text checked belongs to the latest call. Record layouts are checked by
 * offset, and the folder's contents show whether a refused run left anything behind.
 */
#include "commands/bank_command.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "exports/bank_test_list.h"

namespace payroll {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the sizes and offsets compared below equal to the bytes on disk. A file that
// cannot be opened gives an empty string rather than an exception, so a missing payment file shows
// up as a failed comparison.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Takes in files and subfolders at every depth. Directory order is unspecified, so the names are
// sorted; in byte order "SCH1.el3" comes before "bank".
std::vector<std::string> folder_entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    names.push_back(fs::relative(entry.path(), folder).string());
  std::sort(names.begin(), names.end());
  return names;
}

// GoogleTest builds a new fixture for each test, so a test may rewrite the list or point list_
// elsewhere without touching the others.
class BankCommand : public ::testing::Test {
 protected:
  BankCommand() {
    // mkdtemp replaces the six X's in place, so it needs a writable string; folder_ takes its own
    // copy of the result.
    std::string pattern = (fs::temp_directory_path() / "bank_command_XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    list_ = folder_ / "SCH1.el3";
    // The unnamed stream closes at the end of the statement, so the whole list is on disk before
    // the command opens it.
    std::ofstream(list_, std::ios::binary) << testing::sample_bank_list();
    // Day first: 10 January 2025. Together with the payroll month below it gives the default debit
    // dates the tests expect, 16 January for EuroBank and Piraeus and 13 January for Agrotiki;
    // another day or month here would change those bytes.
    env_.today = {10, 1, 2025};
    env_.pay_month = 2;
    env_.pay_year = 2025;
    // The query is recorded before the refusal, so a refused one is kept too.
    env_.find_service = [this](const BankServiceQuery& query) {
      queries_.push_back(query);
      if (query.code == "NONE") throw BadArguments{"no service NONE in the services list"};
      return ServiceBankData{"00112233445566778899", "1234567", "0042"};
    };
  }
  ~BankCommand() override { fs::remove_all(folder_); }

  // Some tests run the command twice and would otherwise see the first run's text as well. The
  // recorded queries are not cleared: they add up over the calls of one test.
  int run(std::vector<std::string> args) {
    out_.str("");
    err_.str("");
    return run_bank_command(args, out_, err_, env_);
  }

  fs::path folder_;
  fs::path list_;
  BankCommandEnvironment env_;
  std::vector<BankServiceQuery> queries_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(BankCommand, EuroBankWithoutDisketteWritesIntoTheEuroFolder) {
  // The default path is relative, so the test moves into its folder. The file must be read before
  // moving back, and the move back must come before the first ASSERT: a failed one leaves the
  // function, and later tests would start in a folder that the destructor has removed.
  fs::path was = fs::current_path();
  fs::current_path(folder_);
  fs::create_directory("euro");
  int status = run({"--bank", "eurobank", "--list", "SCH1.el3", "--payroll-number", "12"});
  std::string bytes = read_file("euro/F0000012.606");
  fs::current_path(was);

  ASSERT_EQ(status, 0) << err_.str();
  EXPECT_EQ(err_.str(), "");
  // Defaults: charge 0, debit date 16/01/2025 (today the 10th, payroll month February), the
  // list title as reason.
  EXPECT_EQ(bytes.substr(0, 62), "1234567" "000012" "H" "00112233445566778899" "00003"
                                 "0000000123506" "20250116" "00");
  // CP737 holds a Greek letter in one byte, so the title takes 15 bytes and 15 spaces fill the
  // field of 30.
  EXPECT_EQ(bytes.substr(62, 30), std::string("ΙΑΝΟΥΑΡΙΟΣ 2025"_cp) + std::string(15, ' '));
  EXPECT_EQ(bytes.size(), 139u + 3 * 115);
  // With charge 0 the whole sum is sent: 1235.06 here is the 0000000123506 of the header, in
  // cents.
  EXPECT_EQ(out_.str(), " Ατομα : 3\n Συνολικό Ποσό : 1235.06\n Κρατήσεις : 0.00\n"
                       "Αρχεία:\n  euro\\F0000012.606\n");
}

TEST_F(BankCommand, PiraeusFileGoesBesideTheList) {
  ASSERT_EQ(run({"--bank", "piraeus", "--list", list_.string()}), 0) << err_.str();
  std::string bytes = read_file(folder_ / "SCH1.pir");
  ASSERT_EQ(bytes.size(), 5u * 134);  // the default charge 0.30 gives a charges record
  // The debit date is YYMMDD here, 16/01/2025 giving 250116, where EuroBank's header has the year
  // in four digits.
  EXPECT_EQ(bytes.substr(0, 23), "M" "250116" + std::string("ΙΑΝΟΥΑΡΙΟΣ 2025 "_cp));
  EXPECT_EQ(bytes.substr(36, 2), "01");
  // The charge comes out of the amount sent: 1235.06 - 0.30 = 1234.76. The summary names the file
  // by its folder's last name, not by the full host path.
  EXPECT_EQ(out_.str(), " Ατομα : 3\n Συνολικό Ποσό : 1234.76\n Κρατήσεις : 0.30\nΑρχεία:\n  " +
                           folder_.filename().string() + "\\SCH1.pir\n");

  // The given name gets the extension .pir and the file still goes beside the list. Charge 0
  // leaves out the charges record, so four records of 134 bytes remain, and disk number 3 is
  // padded to "03".
  ASSERT_EQ(run({"--bank", "piraeus", "--list", list_.string(), "--file-name", "ΜΙΣΘ01",
                 "--charge", "0", "--disk-number", "3"}), 0);
  bytes = read_file(folder_ / "ΜΙΣΘ01.pir");
  EXPECT_EQ(bytes.size(), 4u * 134);
  EXPECT_EQ(bytes.substr(36, 2), "03");
}

TEST_F(BankCommand, FlagsTakeThePlaceOfTheDialogFields) {
  fs::path output = folder_ / "alpha.txt";
  ASSERT_EQ(run({"--bank", "alpha", "--list", list_.string(), "--disk-number", "7",
                 "--debit-date", "05/02/2025", "--reason", "ΜΙΣΘΟΔΟΣΙΑ", "--charge", "0.30",
                 "--output", output.string()}), 0) << err_.str();
  std::string bytes = read_file(output);
  // The disk number is padded to three digits, 7 giving 007. The ten letters of the reason replace
  // the list title and are filled up with spaces to 20 bytes.
  EXPECT_EQ(bytes.substr(0, 40), "0" "000" "4770114" "25" "007" "0001" +
                                     std::string("ΜΙΣΘΟΔΟΣΙΑ"_cp) + std::string(10, ' '));
  // Records are 82 bytes long, so 82 + 21 is offset 21 of the second one. The date is YYMMDD:
  // 05/02/2025 gives 250205.
  EXPECT_EQ(bytes.substr(82 + 21, 6), "250205");
  // Thirteen digits of cents, with the charge already taken off: 1235.06 - 0.30 = 1234.76.
  EXPECT_EQ(bytes.substr(82 + 32, 13), "0000000123476");
}

TEST_F(BankCommand, AgrotikiTakesTodayAndItsOwnDebitDate) {
  fs::path output = folder_ / "pay.dat";
  ASSERT_EQ(run({"--bank", "agrotiki", "--list", list_.string(), "--output", output.string()}), 0);
  std::string bytes = read_file(output);
  ASSERT_EQ(bytes.size(), 5u * 110);
  // The last eight characters are today, 10/01/2025, as DDMMYYYY; Piraeus and Alpha put the year
  // first.
  EXPECT_EQ(bytes.substr(0, 16), "1" "43" "12345" "10012025");
  // The last ten bytes of the second 110-byte record: the debit date 13/01/2025 and two spaces.
  EXPECT_EQ(bytes.substr(2 * 110 - 10, 10), "13012025  ");
  // The summary has no line for charges, as this bank does not take --charge.
  EXPECT_EQ(out_.str(), " Ατομα : 3\n Συνολικό Ποσό : 1235.06\nΑρχεία:\n  " +
                           folder_.filename().string() + "\\pay.dat\n");
}

TEST_F(BankCommand, BadFlagsWriteNothing) {
  const std::string list = list_.string();
  const std::string output = (folder_ / "out").string();
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // The messages stand without the "--bank: " that precedes them on the stream. Numbers are tried
  // just past their limits: 100000 after 99999, 100 after 99. The value -1 gets as far as the
  // range check, so a single dash does not make a word a flag.
  const std::vector<Case> cases = {
      {{"--bank", "eurobank"}, "--list is missing"},
      {{"--list", list}, "--bank is missing"},
      {{"--bank", "ethniki", "--list", list}, "unknown bank \"ethniki\""},
      {{"--bank", "eurobank", "--list", list, "--colour", "red"}, "unknown argument \"--colour\""},
      {{"--bank", "eurobank", "--list", list, "--charge"}, "--charge needs a value"},
      {{"--bank", "eurobank", "--list", list, "--list", list}, "--list is given twice"},
      {{"--bank", "eurobank", "--list", list, "--disk-number", "1"},
       "--disk-number is not used by eurobank"},
      {{"--bank", "agrotiki", "--list", list, "--charge", "0.30"}, "--charge is not used by agrotiki"},
      {{"--bank", "eurobank", "--list", list, "--payroll-number", "100000"},
       "--payroll-number must be a whole number from 0 to 99999"},
      {{"--bank", "piraeus", "--list", list, "--disk-number", "100"},
       "--disk-number must be a whole number from 0 to 99"},
      {{"--bank", "alpha", "--list", list, "--disk-number", "-1"},
       "--disk-number must be a whole number from 0 to 999"},
      {{"--bank", "alpha", "--list", list, "--debit-date", "15/13/2025"},
       "--debit-date \"15/13/2025\" is not a date DD/MM/YYYY"},
      {{"--bank", "alpha", "--list", list, "--charge", "0,30"}, "--charge \"0,30\" is not an amount"},
      {{"--bank", "alpha", "--list", list, "--charge", "-1"}, "--charge \"-1\" is not an amount"},
      // A day the bank debits is a day of the calendar.
      {{"--bank", "alpha", "--list", list, "--debit-date", "31/02/2025"},
       "--debit-date \"31/02/2025\" is not a date DD/MM/YYYY"},
      {{"--bank", "piraeus", "--list", list, "--file-name", "ABCDEFGHI"},
       "--file-name must be a name of 1 to 8 characters, without a folder"},
      // A path of eight characters or less is still no name.
      {{"--bank", "piraeus", "--list", list, "--file-name", "../../x"},
       "--file-name must be a name of 1 to 8 characters, without a folder"},
      {{"--bank", "piraeus", "--list", list, "--file-name", "C:X"},
       "--file-name must be a name of 1 to 8 characters, without a folder"},
      {{"--bank", "eurobank", "--list", list, "--service", "--admin"}, "--service needs a value"},
      {{"--bank", "eurobank", "--list", list, "--admin"},
       "--admin goes with --service, which is missing"},
      {{"--bank", "eurobank", "--list", list, "--service", "NONE"},
       "no service NONE in the services list"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    // Gives every case a known place where a file would appear if the run went on. In the case
    // that ends with --charge it also puts a flag where the value belongs.
    args.insert(args.end(), {"--output", output});
    SCOPED_TRACE(c.message);
    EXPECT_EQ(run(args), 2);
    // Only the first line is compared, because the usage follows it.
    EXPECT_EQ(err_.str().substr(0, err_.str().find('\n')), "--bank: " + c.message);
    EXPECT_NE(err_.str().find("usage: permpay --bank"), std::string::npos);
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(folder_entries(folder_), std::vector<std::string>{"SCH1.el3"});
  }
}

TEST_F(BankCommand, TheServiceIsAskedForByTheListOrByItsCode) {
  const fs::path output = folder_ / "bank";
  // Without --service the query carries an empty code and the list's path; working out SCH1 from
  // that path is left to find_service.
  ASSERT_EQ(run({"--bank", "alpha", "--list", list_.string(), "--output", output.string()}), 0);
  ASSERT_EQ(run({"--bank", "alpha", "--list", list_.string(), "--service", "SCH2", "--admin",
                 "--output", output.string()}), 0);
  // The lines below index queries_, so a wrong count has to stop the test here. It also shows that
  // a run asks for its service once.
  ASSERT_EQ(queries_.size(), 2u);
  EXPECT_EQ(queries_[0].list_file, list_.string());
  EXPECT_EQ(queries_[0].code, "");
  EXPECT_FALSE(queries_[0].admin);
  EXPECT_EQ(queries_[1].code, "SCH2");
  EXPECT_TRUE(queries_[1].admin);
}

// A complete list of nobody pays nobody: it says so and an older payment file stays as it was.
TEST_F(BankCommand, AListOfNobodyWritesNoPaymentFile) {
  const fs::path output = folder_ / "bank";
  std::ofstream(output) << "an older payment file\r\n";
  // The fixture's SCH1.el3 stays in the folder, hence the three names expected at the end.
  list_ = folder_ / "empty.el1";
  std::ofstream(list_, std::ios::binary) << testing::bank_list_of_nobody();
  ASSERT_EQ(run({"--bank", "alpha", "--list", list_.string(), "--output", output.string()}), 0)
      << err_.str();
  EXPECT_EQ(out_.str(), "Δεν υπάρχουν εργαζόμενοι για πληρωμή\n");
  EXPECT_EQ(read_file(output), "an older payment file\r\n");
  // The extra parentheses keep the commas of the list from splitting the macro's arguments.
  EXPECT_EQ(folder_entries(folder_), (std::vector<std::string>{"SCH1.el3", "bank", "empty.el1"}));
}

TEST_F(BankCommand, ExistingFileIsReplaced) {
  fs::path output = folder_ / "bank";
  // More than 1000 bytes against the 410 (5 x 82) of the new file: writing over the old one
  // without truncating it would leave its tail and fail the size check.
  std::ofstream(output) << "an older and much longer payment file than the new one\r\n"
                        << std::string(1000, 'x');
  ASSERT_EQ(run({"--bank", "alpha", "--list", list_.string(), "--output", output.string()}), 0);
  EXPECT_EQ(read_file(output).size(), 5u * 82);
  EXPECT_EQ(folder_entries(folder_), (std::vector<std::string>{"SCH1.el3", "bank"}));
}

// Refused lists, amounts too wide and failed files: status 1, a Greek message naming the
// file (and the line), nothing on `out` and no file written, not even a temporary one.
TEST_F(BankCommand, FailuresAndRefusalsWriteNothing) {
  const std::string sample = testing::sample_bank_list();
  // The first employee's line up to the end of the amount. In CP737 each character is one byte, so
  // the last 12 bytes are the amount with its leading spaces.
  const std::string first(
      "ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΙΩΡΓ      012345678901234     1234.56"_cp);
  auto with_first_amount = [&](std::string_view amount) {
    std::string text = sample;
    const std::size_t at = text.find(first) + first.size() - 12;
    return text.replace(at, 12, std::string(12 - amount.size(), ' ') + std::string(amount));
  };
  const std::string output = (folder_ / "out").string();
  const std::string list = list_.string();
  struct Case {
    std::string list_text;
    std::vector<std::string> args;
    std::string message;
  };
  // The first cases spoil the list, the later ones the paths: a missing list, a folder in place of
  // the list or the output, an output in a missing folder, and /dev/full, the Linux device on
  // which writes fail for lack of space.
  const std::vector<Case> cases = {
      {with_first_amount("nan"), {"--bank", "alpha", "--list", list, "--output", output},
       list + ": γραμμή 5: το ποσό \"nan\" δεν είναι αριθμός"},
      {with_first_amount("1e9"), {"--bank", "eurobank", "--list", list, "--output", output},
       list + ": γραμμή 5: το ποσό \"1e9\" δεν είναι αριθμός"},
      {with_first_amount("1,234.50"), {"--bank", "piraeus", "--list", list, "--output", output},
       list + ": γραμμή 5: το ποσό \"1,234.50\" δεν είναι αριθμός"},
      // A run stopped after its second employee: no closing dashes, no totals.
      {sample.substr(0, sample.find("ΚΩΝΣΤ"_cp)), {"--bank", "agrotiki", "--list", list, "--output", output},
       list + ": η κατάσταση είναι ελλιπής: λείπει η γραμμή των συνόλων"},
      // 100,000,000.00 is 10^10 cents: one digit more than EuroBank's detail amount holds.
      {with_first_amount("100000000.00"), {"--bank", "eurobank", "--list", list, "--output", output},
       "Το ποσό 100000000.00 δε χωράει στο αρχείο της τράπεζας (10 ψηφία)"},
      {sample, {"--bank", "alpha", "--list", (folder_ / "SCH1.el9").string(), "--output", output},
       "Δε βρίσκω το αρχείο: " + (folder_ / "SCH1.el9").string()},
      {sample, {"--bank", "alpha", "--list", folder_.string(), "--output", output},
       "Δε με θέλει το αρχείο: " + folder_.string()},
      {sample, {"--bank", "alpha", "--list", list, "--output", (folder_ / "no" / "bank").string()},
       "Δε βρίσκω το μονοπάτι: " + (folder_ / "no" / "bank").string()},
      {sample, {"--bank", "alpha", "--list", list, "--output", folder_.string()},
       "Δε με θέλει το αρχείο: " + folder_.string()},
      {sample, {"--bank", "alpha", "--list", list, "--output", "/dev/full"},
       "Ο δίσκος είναι γεμάτος: /dev/full"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Every case writes the whole list again, since the one before may have spoiled it.
    std::ofstream(list_, std::ios::binary | std::ios::trunc) << c.list_text;
    EXPECT_EQ(run(c.args), 1);
    // The whole stream is compared, so a failed job shows no usage, unlike bad arguments.
    EXPECT_EQ(err_.str(), "--bank: " + c.message + "\n");
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(folder_entries(folder_), std::vector<std::string>{"SCH1.el3"});
  }
}

TEST_F(BankCommand, NegativeAmountsAreWarnedOfAndSendNothing) {
  std::string text = testing::sample_bank_list();
  const std::string amount = "    1234.56";
  // Both strings are 11 characters long, the minus taking the place of a space, so the columns of
  // the line do not move.
  text.replace(text.find(amount), amount.size(), "   -1234.56");
  std::ofstream(list_, std::ios::binary | std::ios::trunc) << text;
  fs::path output = folder_ / "bank";
  ASSERT_EQ(run({"--bank", "alpha", "--list", list_.string(), "--output", output.string()}), 0);
  EXPECT_EQ(err_.str(), list_.string() + ": γραμμή 5: το ποσό \"-1234.56\" είναι αρνητικό: δε στέλνεται τίποτα\n");
  // All three people are counted, but the negative amount adds nothing: 1235.06 - 1234.56 = 0.50.
  EXPECT_EQ(out_.str(), " Ατομα : 3\n Συνολικό Ποσό : 0.50\n Κρατήσεις : 0.00\nΑρχεία:\n  " +
                           folder_.filename().string() + "\\bank\n");
}

}  // namespace
}  // namespace payroll
