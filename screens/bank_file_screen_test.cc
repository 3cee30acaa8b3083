/*
 * Drives the screen with queued keys against real files in a temporary folder, then checks the
 * screen text, the files left behind and the printed bytes. The fixture maps the DOS drive onto
 * that folder, fills the context and supplies simple outputs in place of a printer. A test writes
 * its files, queues keys and calls run() if the keys lead back out of the screen, or
 * run_until_out_of_keys() to inspect it while it waits. Both may be called in turn: the context,
 * with its charge and output, lasts through the test, while listing, highlight and marks start
 * afresh with each call.
 */
#include "screens/bank_file_screen.h"

#include <gtest/gtest.h>
#include <utime.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "core/base/cp737.h"
#include "exports/bank_test_list.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/testing_temp_folder.h"
#include "ui/screen_testing.h"

namespace payroll {
namespace {

using keys::kDown;
using keys::kEnter;
using keys::kEsc;
using keys::kHome;

// Appends to a string owned by the fixture, so the bytes outlast the output object and successive
// printouts follow one another in it.
class Recorder final : public ReportOutput {
 public:
  explicit Recorder(std::string& sink) : sink_(sink) {}
  void write(std::string_view bytes) override { sink_.append(bytes); }

 private:
  std::string& sink_;
};

// Owns its file, so destroying the output closes it. It is not a ReportFileOutput, so the cast in
// merge() gives null and the run summary after a merge names no file.
class FileOutput final : public ReportOutput {
 public:
  explicit FileOutput(TextFile file) : file_(std::move(file)) {}
  void write(std::string_view bytes) override { file_.write(bytes); }

 private:
  TextFile file_;
};

/// An entry as the list shows it: extension (4), description (25), date and time (17) and
/// mark (14), two blanks between them.
std::string entry_text(std::string_view ext, std::string_view description, std::string_view date,
                       std::string_view mark) {
  // Padding is done after the change to CP737, where one byte is one column. A Greek letter takes
  // two bytes in UTF-8, so padding there would come out short. Text longer than the column is cut.
  auto cell = [](std::string_view utf8, std::size_t width) {
    std::string text = utf8_to_cp737(utf8);
    text.resize(width, ' ');
    return text;
  };
  return cp737_to_utf8(" " + cell(ext, 4) + "  " + cell(description, 25) + "  " + cell(date, 17) +
                       "  " + cell(mark, 14));
}

// The unsigned cast gives the same positive code that the screen compares with.
int key_of(std::string_view utf8_letter) {
  return static_cast<std::uint8_t>(utf8_to_cp737(utf8_letter)[0]);
}

// C:\ is inst/, the current folder C:\PRINTS; today is 10/01/2025 (a Friday) and the files
// are dated that day unless a test says otherwise.
class BankFileScreenTest : public ::testing::Test {
 protected:
  BankFileScreenTest() {
    dir_.make_folders("inst/PRINTS");
    // The folder for the bank's file exists, so its absence in the refusal test is not due to a
    // missing folder.
    dir_.make_folders("inst/euro");
    paths_ = std::make_unique<DosPathMapper>(DosPathSettings{dir_ / "inst", "", {}});
    paths_->change_folder("PRINTS");
    c_.service_code = "SCH1";
    c_.service_name = "1ο ΔΗΜ.ΣΧΟΛΕΙΟ ΑΘΗΝΩΝ"_cp;
    c_.bank.today = {10, 1, 2025};
    c_.bank.pay_month = 2;
    c_.bank.pay_year = 2025;
    c_.bank.paths = paths_.get();
    c_.sequences = printer_sequences(PrinterModel::epson);
    c_.outputs.screen = [] { return std::make_unique<TextListOutput>(); };
    // Each call makes a new output on the same string, so several prints in one test add up in
    // printed_.
    c_.outputs.printer = [this] { return std::make_unique<Recorder>(printed_); };
    // Writes into PRINTS itself, so the folder read after a merge or a charges file finds the new
    // file.
    c_.outputs.file = [this](std::string_view name) {
      return std::make_unique<FileOutput>(
          TextFile::create(dir_ / ("inst/PRINTS/" + std::string(name))));
    };
  }

  /// A file in PRINTS dated `day` of January 2025 at 09:00 plus `minutes`.
  void file(const std::string& name, const std::string& bytes, int minutes = 0, int day = 10) {
    dir_.write("inst/PRINTS/" + name, bytes);
    std::tm t{};
    // tm_year counts from 1900, so 125 is 2025, and tm_mon counts from 0, so 0 is January.
    t.tm_year = 125;
    t.tm_mon = 0;
    t.tm_mday = day;
    t.tm_hour = 9;
    t.tm_min = minutes;
    // Leaves summer time to mktime(), so 09:00 is local time and is shown as 09:00.
    t.tm_isdst = -1;
    const std::time_t when = std::mktime(&t);
    utimbuf times{when, when};
    ASSERT_EQ(utime((dir_ / ("inst/PRINTS/" + name)).c_str(), &times), 0);
  }
  bool exists(const std::string& name) const {
    return std::filesystem::exists(dir_ / ("inst/PRINTS/" + name));
  }
  std::string read(const std::string& name) const {
    return cp737_to_utf8(dir_.read("inst/PRINTS/" + name));
  }

  // The count of keys left shows that the screen took them all; returning too early would leave
  // some in the queue.
  void run() {
    bank_file_screen(t_.screen, c_);
    EXPECT_EQ(t_.term.keys_left(), 0u);
  }
  // The exception leaves bank_file_screen() before its restoring calls, so the picture that was
  // waiting for a key is still there to be checked.
  void run_until_out_of_keys() { EXPECT_THROW(bank_file_screen(t_.screen, c_), OutOfKeys); }
  /// Columns 7-73 of a row: the file's entry.
  std::string entry(int row) { return t_.text(7, row, 67); }

  /// A second bank list: ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΙΩΡΓ paid 100.00 in February.
  static std::string february_list() {
    // The figures agree: 100.00 less 0.30 is 99.70, and with one person the totals repeat his
    // line.
    std::string list(
        "1ο ΔΗΜ.ΣΧΟΛΕΙΟ ΑΘΗΝΩΝ                                ΦΕΒΡΟΥΑΡΙΟΣ 2025\r\n\r\n"_cp);
    list += std::string(74, '-') + "\r\n";
    list += "ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΙΩΡΓ      012345678901234      100.00      0.30        99.70\r\n"_cp;
    list += std::string(74, '-') + "\r\n";
    // The closing line. The test of an incomplete list cuts the text at the blanks and Σ that
    // begin it.
    list += "   Σ Υ Ν Ο Λ Α                               100.00      0.30        99.70\r\n"_cp;
    return list;
  }

  // Declared first and so destroyed last: the folder outlives the mapper and the outputs that use
  // it.
  testing::TempFolder dir_;
  // The context borrows this mapper through a plain pointer, so it has to live as long as c_ is
  // used.
  std::unique_ptr<DosPathMapper> paths_;
  BankFileScreenContext c_;
  std::string printed_;
  TestScreen t_;
};

TEST_F(BankFileScreenTest, ListsTheServicesFilesWithDatesAndMarks) {
  file("SCH1.el1", testing::sample_bank_list(), 0, 9);
  file("SCH1.txt", "text\r\n", 30);
  file("SCH1.kra", testing::sample_bank_list(), 45, 11);  // dated tomorrow
  // Another service's file, which must not appear: row 6 is expected to be blank.
  file("SCH2.el1", testing::sample_bank_list());
  run_until_out_of_keys();
  EXPECT_EQ(entry(3), entry_text(".el1", "ΙΑΝΟΥΑΡΙΟΣ 2025", "   Χθές     09:00", ""));
  EXPECT_EQ(entry(4), entry_text(".txt", "** SCH1.txt **", "  Σήμερα    09:30", "*******"));
  EXPECT_EQ(entry(5), entry_text(".kra", "ΙΑΝΟΥΑΡΙΟΣ 2025(κρατ)", "Μέλλον !!!  09:45", ""));
  EXPECT_EQ(entry(6), std::string(67, ' '));
  EXPECT_EQ(t_.attr(7, 3), t_.screen.colours().highlight);
  EXPECT_EQ(t_.text(7, 23, 20), std::string(20, ' '));  // no warning line
}

TEST_F(BankFileScreenTest, TwentyOneFilesListTwentyAndTheWarningLine) {
  // The names run from t10 to t30, one minute apart. The oldest, t10, is the one left out, and the
  // rest stand oldest first.
  for (int i = 0; i < 21; ++i) file("SCH1.t" + std::to_string(10 + i), "x\r\n", i);
  run_until_out_of_keys();
  EXPECT_EQ(entry(3).substr(0, 6), " .t11 ");
  EXPECT_EQ(entry(22).substr(0, 6), " .t30 ");
  EXPECT_EQ(t_.text(7, 23, 40), " ΠΡΟΣΟΧΗ : Υπάρχουν και άλλα αρχεία ... ");
}

TEST_F(BankFileScreenTest, EnterTurnsTheMarkOfBankListsOnly) {
  file("SCH1.el1", testing::sample_bank_list());
  file("SCH1.txt", "text\r\n", 1);
  t_.term.press(kEnter);
  run_until_out_of_keys();
  EXPECT_EQ(t_.text(60, 3, 14), "χωρίς κράτηση ");
  EXPECT_EQ(cp737_to_utf8(c_.list_title), "ΙΑΝΟΥΑΡΙΟΣ 2025");

  // A new call starts with the mark at 0 again, so two Enters take it to 2. The third Enter falls
  // on the text file and gives the one beep.
  t_.term.press({kEnter, kEnter, kDown, kEnter, kEsc});
  run();
  EXPECT_EQ(t_.term.bell_count(), 1);  // the text file takes no mark
}

TEST_F(BankFileScreenTest, EnterCyclesThroughTheMarks) {
  file("SCH1.el1", testing::sample_bank_list());
  t_.term.press({kEnter, kEnter});
  run_until_out_of_keys();
  EXPECT_EQ(t_.text(60, 3, 14), "  με κράτηση  ");
}

TEST_F(BankFileScreenTest, AThirdEnterClearsTheMark) {
  file("SCH1.el1", testing::sample_bank_list());
  t_.term.press({kEnter, kEnter, kEnter});
  run_until_out_of_keys();
  EXPECT_EQ(t_.text(60, 3, 14), std::string(14, ' '));
}

// A service without files says so on the message row and returns after a key.
TEST_F(BankFileScreenTest, WithNoFileItSaysSoAndReturns) {
  file("SCH2.el1", testing::sample_bank_list());
  run_until_out_of_keys();
  // The message is set to the right edge: 41 characters from column 40 end at column 80.
  EXPECT_EQ(t_.text(40, 24, 41), "Δεν υπάρχουν αρχεία για την υπηρεσία αυτή");
}

TEST_F(BankFileScreenTest, WithNoFileAKeyReturns) {
  t_.term.press('x');
  run();
}

TEST_F(BankFileScreenTest, DeleteAsksAndTheListClosesUp) {
  file("SCH1.el1", testing::sample_bank_list());
  file("SCH1.el2", february_list(), 1);
  t_.term.press({'d', key_of("ο")});  // no: nothing is deleted
  // Small and capital Greek letters are mixed on purpose, as the command and the answer must both
  // accept them.
  t_.term.press({key_of("δ"), key_of("Ν")});
  run_until_out_of_keys();
  EXPECT_FALSE(exists("SCH1.el1"));
  EXPECT_TRUE(exists("SCH1.el2"));
  EXPECT_EQ(t_.text(7, 3, 23), " .el2  ΦΕΒΡΟΥΑΡΙΟΣ 2025");
  EXPECT_EQ(entry(4), std::string(67, ' '));

  // No Esc is queued, because the loop ends by itself once the list is empty.
  t_.term.press({'D', 'N'});  // the last file: back to the service choice
  run();
  EXPECT_FALSE(exists("SCH1.el2"));
}

TEST_F(BankFileScreenTest, TheQuestionOfDeleteIsAskedOnTheMessageLine) {
  file("SCH1.el1", testing::sample_bank_list());
  t_.term.press('D');
  run_until_out_of_keys();
  EXPECT_EQ(t_.text(1, 24, 24), " Εισαι σίγουρος  ; (N/O)");
}

TEST_F(BankFileScreenTest, MergeOfAListWithAndAListWithoutChargeToTheSummaryFile) {
  file("SCH1.el1", testing::sample_bank_list());
  file("SCH1.el2", february_list(), 1);
  t_.term.press({kEnter, kEnter, kDown, kEnter});  // el1 "με κράτηση", el2 "χωρίς κράτηση"
  t_.term.press(key_of("α"));
  t_.term.press({kHome, kEnter, kHome, kEnter, kEnter});  // output "Αρχείο", Συνέχεια
  t_.term.press('x');                                     // the run's summary
  t_.term.press(kEsc);
  run();
  ASSERT_TRUE(exists("SCH1.sum"));
  const std::string sum = read("SCH1.sum");
  // Title: the description of the last file marked. One charge of 0.30 for the person in
  // both lists; 0.20 is below the charge and is sent whole; 0.30 keeps its charge.
  EXPECT_EQ(sum.substr(0, sum.find('\r')),
            "1ο ΔΗΜ.ΣΧΟΛΕΙΟ ΑΘΗΝΩΝ" + std::string(8 + 24, ' ') + "ΦΕΒΡΟΥΑΡΙΟΣ 2025");
  // 1334.56 is 1234.56 from January plus 100.00 from February, and less one charge it is 1334.26.
  // The totals are 0.30 + 0.20 + 1334.56 = 1335.06, charges 0.30 + 0.30 = 0.60, and 1334.46 left.
  const std::string people =
      std::string(
          "ΚΩΝΣΤΑΝΤΙΝΟΠΟΥΛΟΣ       111122223333444        0.30      0.30         0.00\r\n"
          "ΝΙΚΑ ΜΑΡΙΑ              987654321098765        0.20      0.00         0.20\r\n"
          "ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΙΩΡΓ      012345678901234     1334.56      0.30      1334.26\r\n"
          "-----------------------------------------------------------------------------\r\n") +
      "    Σ ύ ν ο λ α " + std::string(25, ' ') + "   1335.06      0.60      1334.46\r\n";
  EXPECT_NE(sum.find(people), std::string::npos) << sum;
}

TEST_F(BankFileScreenTest, MergeClearsTheMarksAndTheSummaryJoinsTheList) {
  file("SCH1.el1", testing::sample_bank_list());
  t_.term.press({kEnter, key_of("Α"), kHome, kEnter, kHome, kEnter, kEnter, 'x'});
  run_until_out_of_keys();
  EXPECT_EQ(t_.text(60, 3, 14), std::string(14, ' '));
  // Stops before the date column, since the summary carries the time of the test run and not a
  // fixed one.
  EXPECT_EQ(t_.text(7, 4, 22), " .sum  ΙΑΝΟΥΑΡΙΟΣ 2025");
}

TEST_F(BankFileScreenTest, AMarkedSummaryIsMergedIntoTheNewSummaryOfItsName) {
  file("SCH1.el1", testing::sample_bank_list());
  file("SCH1.el2", february_list(), 1);
  // First the January list alone into SCH1.sum, then SCH1.sum with the February list.
  t_.term.press({kEnter, 'A', kHome, kEnter, kHome, kEnter, kEnter, 'x'});
  // The first merge leaves the bar on el1, so the two Downs reach el2 and the summary. The dialog
  // needs one Enter this time, because the file output was remembered.
  t_.term.press({kDown, kEnter, kDown, kEnter, 'A', kEnter, 'x', kEsc});
  run();
  const std::string sum = read("SCH1.sum");
  // Both lists have mark 1, so no charge is taken. The full 1334.56 also shows that the old
  // summary was read before its name was written again.
  EXPECT_NE(sum.find("ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΙΩΡΓ      012345678901234     1334.56      0.00      1334.56"),
            std::string::npos)
      << sum;
}

// A list without its closing line, as a stopped run leaves it, is refused with a message
// on the message line by the bank menu and by the merge, and nothing is written.
TEST_F(BankFileScreenTest, AnIncompleteListIsRefusedWithAMessage) {
  const std::string february = february_list();
  file("SCH1.el1", testing::sample_bank_list());
  file("SCH1.el2", february.substr(0, february.rfind(std::string("   Σ"_cp))), 1);  // no totals
  const std::string message = "SCH1.el2: η κατάσταση είναι ελλιπής: λείπει η γραμμή των συνόλων";
  // Measured in CP737, where bytes equal columns; the UTF-8 length would be too great.
  const int width = static_cast<int>(utf8_to_cp737(message).size());
  t_.term.press({kDown, key_of("Β"), kEnter});  // the bank menu on the February list, EuroBank
  run_until_out_of_keys();
  EXPECT_EQ(t_.text(2, 24, width), message);
  // One refused list stops the whole merge, although the January list is complete.
  t_.term.press({kEnter, kDown, kEnter, 'A', kHome, kEnter, kHome, kEnter, kEnter});  // merge both
  run_until_out_of_keys();
  EXPECT_EQ(t_.text(2, 24, width), message);
  EXPECT_FALSE(exists("SCH1.sum"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "inst/euro/F0000000.606"));
}

TEST_F(BankFileScreenTest, MergeWithoutMarkedFilesBeepsAndWritesNothing) {
  file("SCH1.el1", testing::sample_bank_list());
  t_.term.press('A');
  run_until_out_of_keys();
  EXPECT_EQ(t_.text(43, 24, 38), "Δεν υπάρχουν σημειωμένα αρχεία (Enter)");
  // merge() does not beep itself; the bell comes with refuse_and_wait().
  EXPECT_EQ(t_.term.bell_count(), 1);
  EXPECT_FALSE(exists("SCH1.sum"));
}

TEST_F(BankFileScreenTest, MergeToTheScreenShowsThePreview) {
  file("SCH1.el1", testing::sample_bank_list());
  t_.term.press({kEnter, 'A', kEnter});  // output "Οθόνη", Συνέχεια
  run_until_out_of_keys();
  // The rows are searched because the test does not depend on where the preview puts the line.
  bool found = false;
  for (int row = 2; row <= 24; ++row)
    found = found || t_.term.row_text(row).find(" Εγγραφές   : 3") != std::string::npos;
  EXPECT_TRUE(found);
}

TEST_F(BankFileScreenTest, PrintsABankListInPagesAndAnotherFileWithPageEnds) {
  // Two bare lines are enough here, as printing reads plain lines and does not parse the list.
  file("SCH1.el1", "A\r\nB\r\n");
  file("SCH1.txt", "A\r\n\r\nB\r\n", 1);
  c_.kenhgram = true;
  t_.term.press({'T'});
  // On the same text file T turns the empty line into a page end, while 2 keeps it as a line and
  // adds the leading empty line.
  t_.term.press({kDown, key_of("τ"), '2', kEsc});
  run();
  // The bank list, the text file, the text file as a bank list (double spaced from line 5).
  EXPECT_EQ(printed_,
            "\r\nA\r\nB\r\n"
            "A\r\n\fB\r\n"
            "\r\nA\r\n\r\nB\r\n");
}

TEST_F(BankFileScreenTest, ChargesFileOfAList) {
  file("SCH1.el1", testing::sample_bank_list());
  t_.term.press('K').type("0.25").press(kEnter);
  run_until_out_of_keys();  // the run's summary waits for a key
  EXPECT_EQ(t_.text(23, 9, 20), "Εργαζόμενοι     : 3 ");
  EXPECT_EQ(t_.text(23, 11, 18), "  PRINTS\\SCH1.kra ");
  // The earlier call ended inside the summary, after the file was written. This one opens a new
  // screen, where x is not an action key, and lists the new file.
  t_.term.press('x');
  run_until_out_of_keys();
  ASSERT_TRUE(exists("SCH1.kra"));
  // The amount in this file is the charge itself, the 0.25 typed, with nothing taken off it.
  EXPECT_NE(
      read("SCH1.kra")
          .find("ΚΩΝΣΤΑΝΤΙΝΟΠΟΥΛΟΣ       111122223333444        0.25      0.00         0.25\r\n"),
      std::string::npos);
  EXPECT_DOUBLE_EQ(c_.charge, 0.25);
  EXPECT_EQ(t_.text(7, 4, 28), " .kra  ΙΑΝΟΥΑΡΙΟΣ 2025(κρατ)");
}

TEST_F(BankFileScreenTest, ChargesAndBankMenuAreForBankListsOnly) {
  file("SCH1.txt", "text\r\n");
  // K beeps without asking for a charge; had it asked, the keys after it would have been taken as
  // the answer.
  t_.term.press({'K', 'B', kEsc});
  run();
  EXPECT_EQ(t_.term.bell_count(), 2);
  EXPECT_FALSE(exists("SCH1.kra"));
}

TEST_F(BankFileScreenTest, BankMenuOnTheHighlightedList) {
  file("SCH1.el1", testing::sample_bank_list());
  t_.term.press(key_of("β"));
  run_until_out_of_keys();
  EXPECT_EQ(t_.text(34, 10, 11), " EuroBank  ");
}

TEST_F(BankFileScreenTest, ViewShowsTheFileAndLeavesWithTheListBack) {
  file("SCH1.el1", testing::sample_bank_list());
  t_.term.press(key_of("ε"));
  run_until_out_of_keys();
  EXPECT_EQ(t_.text(1, 1, 12), " SCH1.el1   ");
  EXPECT_EQ(t_.text(1, 2, 21), "1ο ΔΗΜ.ΣΧΟΛΕΙΟ ΑΘΗΝΩΝ");

  // The first Esc leaves the view and the second leaves the list.
  t_.term.press({key_of("Ε"), kEsc, kEsc});
  run();
}

TEST_F(BankFileScreenTest, EscPutsTheScreenBack) {
  file("SCH1.el1", testing::sample_bank_list());
  // Row 10 is among the rows that draw() blanks, so the text can return only from the saved area.
  t_.screen.write_text(1, 10, "MENU", 0x1E);
  t_.term.press(kEsc);
  run();
  EXPECT_EQ(t_.text(1, 10, 4), "MENU");
}

}  // namespace
}  // namespace payroll
