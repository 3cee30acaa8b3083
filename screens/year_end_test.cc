/*
 * Checks year end from the keyboard down to the bytes on disk. The fixture writes two services but
 * gives files only to the first, with payroll year 2027, so the year being closed is 2026. Each
 * test queues the code, the service and the answers, runs year_end and compares the staff file,
 * register, archive and backup with what was there before. OutOfKeys marks a run stopped at a
 * question, while an empty key queue after a normal return shows that the script was used up
 * exactly.
 */
#include "screens/year_end.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/base/failure.h"
#include "platform/keys.h"
#include "reports/register/year_end_files.h"
#include "shell/session_testing.h"
#include "store/service_lock.h"

namespace payroll {
namespace {

using namespace keys;

// A zeroed 514-byte record with only the low byte of the list order set, which is enough for
// orders up to 255. Order 0 stands for a deleted employee.
std::string employee(std::uint16_t list_order) {
  std::string r(514, '\0');
  r[0] = static_cast<char>(list_order);
  return r;
}

// The codes are static and filled once for the suite, then copied into each test's session. The
// old file contents are members with initialisers, so they exist before the constructor body
// writes them to disk.
class YearEndTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { set_default_year_end_codes(codes); }

  YearEndTest() {
    ts.session.installation = codes;
    ts.session.run.pay_year = 2027;  // the register holds 2026
    ts.write_services({"ΠΡΩΤΟ ΣΧΟΛΕΙΟ"_cp, "ΔΕΥΤΕΡΟ"_cp});
    write_whole_file(ts.in_folder("SCH1.eap"), old_employees);
    write_whole_file(ts.in_folder("mhtr/SCH1.mtr"), old_register);
  }
  std::string eap() { return read_whole_file(ts.in_folder("SCH1.eap")); }
  std::string mtr() { return read_whole_file(ts.in_folder("mhtr/SCH1.mtr")); }
  bool archived() { return std::filesystem::exists(ts.in_folder("mhtr/SCH1.2026.mtr")); }

  static inline InstallationSettings codes = default_installation_settings();
  // Orders 2, 0, 1 make year end do both of its jobs: the middle record is dropped and the other
  // two change places.
  const std::string old_employees = employee(2) + employee(0) + employee(1);
  // One register record of 6775 bytes per employee, deleted one included. The filler is not zero,
  // so the old register cannot be mistaken for the zeroed new one.
  const std::string old_register = std::string(3 * 6775, '\x01');
  TestSession ts;
};

TEST_F(YearEndTest, TheClerkConfirmsServiceEmployeesAndYear) {
  ts.t.term.type("VRAXOI").type("1").press(kEnter);
  EXPECT_THROW(year_end(ts.session), OutOfKeys);
  EXPECT_EQ(ts.t.text(10, 8, 31), "Ονομα σχολειου  : ΠΡΩΤΟ ΣΧΟΛΕΙΟ");
  EXPECT_EQ(ts.t.text(10, 9, 22), "Ονομα αρχειου   : SCH1");
  // Two, not three: the record with order 0 is not counted.
  EXPECT_EQ(ts.t.text(10, 10, 20), "Εκπαιδευτικοί   = 2 ");
  EXPECT_EQ(ts.t.text(10, 11, 23), "Ετος            = 2026 ");
  EXPECT_EQ(ts.t.text(1, 24, 66),
            "           Θα κλείσεις το έτος 2026 για ΑΥΤΗ την υπηρεσία (Ν/Ο) ; ");
  EXPECT_EQ(eap(), old_employees);  // nothing is written before the answer
  EXPECT_FALSE(archived());
}

TEST_F(YearEndTest, YesClosesTheYearAndTellsWhatItWrote) {
  // Other keys than Ν and Ο are no answer.
  ts.t.term.type("VRAXOI").type("1").press(kEnter).type("yΝ");
  EXPECT_THROW(year_end(ts.session), OutOfKeys);  // the summary waits for a key
  EXPECT_EQ(eap(), employee(1) + employee(2));
  // The new register has one zeroed record for each employee kept, 2 × 6775 bytes, while the
  // archive keeps all three old ones.
  EXPECT_EQ(mtr(), std::string(2 * 6775, '\0'));
  EXPECT_EQ(read_whole_file(ts.in_folder("mhtr/SCH1.2026.mtr")), old_register);
  EXPECT_EQ(read_whole_file(ts.in_folder("SCH1.BAK")), old_employees);
  EXPECT_EQ(ts.t.text(10, 8, 31), "Ονομα σχολειου  : ΠΡΩΤΟ ΣΧΟΛΕΙΟ");
  EXPECT_EQ(ts.t.text(10, 9, 22), "Ονομα αρχειου   : SCH1");
  EXPECT_EQ(ts.t.text(10, 10, 20), "Συνολο Αρχειου  = 3 ");
  EXPECT_EQ(ts.t.text(10, 11, 20), "Διαγραμμενοι    = 1 ");
  EXPECT_EQ(ts.t.text(10, 12, 20), "Αλλαγες σειρας  = 1 ");
  // Below the counts: the employees kept, the three files year end wrote and the old
  // register under its year's name.
  EXPECT_EQ(ts.t.text(23, 15, 20), "Εργαζόμενοι     : 2 ");
  EXPECT_EQ(ts.t.text(23, 16, 7), "Αρχεία:");
  EXPECT_EQ(ts.t.text(23, 17, 19), "  sxoleia\\SCH1.eap ");
  EXPECT_EQ(ts.t.text(23, 18, 19), "  sxoleia\\SCH1.BAK ");
  EXPECT_EQ(ts.t.text(23, 19, 16), "  mhtr\\SCH1.mtr ");
  EXPECT_EQ(ts.t.text(23, 20, 21), "  mhtr\\SCH1.2026.mtr ");
}

TEST_F(YearEndTest, EveryYesAndNoLetterIsTheAnswer) {
  for (const char* answer : {"N", "n", "Ν", "ν", "O", "o", "Ο", "ο"}) {
    SCOPED_TRACE(answer);
    // Each pass starts from the old files. Without removing the archive, the passes after the
    // first yes would be refused as already closed.
    write_whole_file(ts.in_folder("SCH1.eap"), old_employees);
    write_whole_file(ts.in_folder("mhtr/SCH1.mtr"), old_register);
    std::filesystem::remove(ts.in_folder("mhtr/SCH1.2026.mtr"));
    // Latin and Greek letters that look alike are separate cases here. The search is for the whole
    // byte sequence, so a Greek letter matches only itself.
    const bool yes = std::string("NnΝν").find(answer) != std::string::npos;
    ts.t.term.type("VRAXOI").type("1").press(kEnter).type(answer);
    if (yes) ts.t.term.press('x');  // the summary
    // Esc leaves the choice of service, which comes back after either answer.
    ts.t.term.press(kEsc);
    year_end(ts.session);
    EXPECT_EQ(ts.t.term.keys_left(), 0u);
    EXPECT_EQ(archived(), yes);
    EXPECT_EQ(eap(), yes ? employee(1) + employee(2) : old_employees);
  }
}

TEST_F(YearEndTest, TheGreekCodeOpensItToo) {
  ts.t.term.type("ΒΡΑΧΟΙ").type("1").press(kEnter).type("Ν").press('x').press(kEsc);
  year_end(ts.session);
  EXPECT_EQ(ts.t.term.keys_left(), 0u);
  EXPECT_EQ(eap(), employee(1) + employee(2));
}

// Both attempts happen within one call of year_end: after the summary of the first, the same
// service is chosen again. No answer is queued for the second, as the refusal comes before the
// question.
TEST_F(YearEndTest, ASecondRunOfTheYearIsRefused) {
  ts.t.term.type("VRAXOI").type("1").press(kEnter).type("Ν").press('x').type("1").press(kEnter);
  EXPECT_THROW(year_end(ts.session), OutOfKeys);
  EXPECT_EQ(ts.t.text(1, 24, 69),
            "           Το έτος 2026 έχει κλείσει: υπάρχει το MHTR\\SCH1.2026.mtr  ");
  EXPECT_EQ(ts.t.term.bell_count(), 1);
  // The archive must still be the register of the first run; a second switch would have replaced
  // it with the zeroed one.
  EXPECT_EQ(read_whole_file(ts.in_folder("mhtr/SCH1.2026.mtr")), old_register);
  EXPECT_EQ(mtr(), std::string(2 * 6775, '\0'));
}

// Another program at work in the staff folder (here a child process holding a service):
// year end is refused at once and changes nothing.
TEST_F(YearEndTest, AnotherWriterInTheFolderIsRefused) {
  // One pipe tells the parent that the lock is held, the other tells the child that it may end.
  // Without them the result would depend on which process ran first.
  int ready_pipe[2], done_pipe[2];
  ASSERT_EQ(pipe(ready_pipe), 0);
  ASSERT_EQ(pipe(done_pipe), 0);
  const pid_t child = fork();
  if (child == 0) {
    // The child holds the second service while the first is being closed, so the refusal covers
    // the whole folder and not just the chosen service.
    const ServiceLock held = ts.files.lock_service("SCH2");
    (void)!write(ready_pipe[1], "x", 1);
    char done;
    (void)!read(done_pipe[0], &done, 1);
    // Ends the child at once, without running the fixture's destructors or the rest of the test
    // suite in a second process.
    _exit(0);
  }
  char ready;
  // Blocks until the child has its lock; only then is year end started.
  ASSERT_EQ(read(ready_pipe[0], &ready, 1), 1);
  ts.t.term.type("VRAXOI").type("1").press(kEnter).type("Ν");
  EXPECT_THROW(year_end(ts.session), ServiceInUse);
  // Sent after the refusal has been seen, so the lock was held throughout the attempt.
  ASSERT_EQ(write(done_pipe[1], "x", 1), 1);
  waitpid(child, nullptr, 0);
  EXPECT_EQ(eap(), old_employees);
  EXPECT_EQ(mtr(), old_register);
  EXPECT_FALSE(archived());
}

TEST_F(YearEndTest, WhatAnInterruptedRunLeftIsTold) {
  // Stopped after its journal: the switch is finished.
  EXPECT_THROW(close_service_year(ts.files, plan_year_end(ts.files, "SCH1", 2026),
                                  [](YearEndStep step) {
                                    // Throwing at this step leaves the journal and a half-done
                                    // switch on disk, as a program stopped there would.
                                    if (step == YearEndStep::place_register)
                                      throw IoError{162, "the rename failed"};
                                  }),
               IoError);
  // No answer is queued: a switch that already has its journal is finished without asking again.
  ts.t.term.type("VRAXOI").type("1").press(kEnter);
  EXPECT_THROW(year_end(ts.session), OutOfKeys);
  EXPECT_EQ(ts.t.text(1, 24, 59),
            "           Το τέλος έτους που είχε διακοπεί ολοκληρώθηκε.  ");
  EXPECT_EQ(eap(), employee(1) + employee(2));
  EXPECT_EQ(mtr(), std::string(2 * 6775, '\0'));
  EXPECT_EQ(read_whole_file(ts.in_folder("mhtr/SCH1.2026.mtr")), old_register);
}

TEST_F(YearEndTest, NewFilesOfARunKilledBeforeItsJournalAreDeleted) {
  // A new file without a journal means that the switch never began, so the old files are still the
  // valid ones.
  write_whole_file(ts.in_folder("SCH1.eap.new"), employee(1));
  ts.t.term.type("VRAXOI").type("1").press(kEnter);
  EXPECT_THROW(year_end(ts.session), OutOfKeys);
  EXPECT_EQ(ts.t.text(1, 24, 73),
            "           Το τέλος έτους που είχε διακοπεί δεν είχε αλλάξει τα αρχεία.  ");
  EXPECT_FALSE(std::filesystem::exists(ts.in_folder("SCH1.eap.new")));
  EXPECT_EQ(eap(), old_employees);
}

TEST_F(YearEndTest, ThePromptWaitsForTheCodeWithoutEcho) {
  ts.t.term.type("VRA");
  EXPECT_THROW(year_end(ts.session), OutOfKeys);
  EXPECT_EQ(ts.t.text(10, 8, 51), "Επειδή η επιλογή αυτή είναι επικίνδυνη έχει κωδικό ");
  // The prompt takes 27 characters; the last three cells compared are where the three typed keys
  // would show if they were echoed.
  EXPECT_EQ(ts.t.text(10, 9, 30), "Παρακαλώ δώστε τον κωδικό:    ");
}

TEST_F(YearEndTest, WrongCodesReturnAtOnceAndChangeNothing) {
  const std::string before = eap();
  // Four ways to fail: small letters, one wrong letter, Enter as the sixth key, and the right code
  // in an installation that has no codes set.
  for (const char* typed : {"vraxoi", "ΒΡΑΧΟΥ", "VRAXO\r", "VRAXOI"}) {
    SCOPED_TRACE(typed);
    ts.session.installation =
        std::string(typed) == "VRAXOI" ? default_installation_settings() : codes;
    ts.t.term.type(typed).press('x');  // the code, then a key for the reason
    year_end(ts.session);
    EXPECT_EQ(ts.t.term.keys_left(), 0u);  // no service was asked for
    EXPECT_EQ(eap(), before);
  }
  // An extended key is one of the six keystrokes.
  ts.session.installation = codes;
  // The arrow key takes the first of the six places, so the five letters complete the code and the
  // last key only dismisses the message.
  ts.t.term.press(kUp).type("VRAXO").press('x');
  year_end(ts.session);
  EXPECT_EQ(ts.t.term.keys_left(), 0u);  // no service was asked for
  EXPECT_EQ(eap(), before);
}

// A wrong code says so on the message row until a key, then the menu comes back.
TEST_F(YearEndTest, AWrongCodeSaysWhy) {
  ts.t.term.type("ABCDEF");
  EXPECT_THROW(year_end(ts.session), OutOfKeys);
  // The message is right-aligned: 26 characters from column 55 end at column 80.
  EXPECT_EQ(ts.t.text(55, 24, 26), "Λάθος κωδικός τέλους έτους");
  EXPECT_EQ(ts.t.term.bell_count(), 1);
}

TEST_F(YearEndTest, AServiceWithoutItsFileIsToldAndTheChoiceGoesOn) {
  // The second service has no staff file. After its message is dismissed, the first one is chosen
  // and closed in the same call.
  ts.t.term.type("VRAXOI").type("2").press(kEnter).press('x').type("1").press(kEnter).type("Ν").press('x').press(kEsc);
  year_end(ts.session);
  EXPECT_EQ(ts.t.term.keys_left(), 0u);
  EXPECT_GE(ts.t.term.bell_count(), 1);
  EXPECT_EQ(eap(), employee(1) + employee(2));
  // The failed attempt must not create an empty staff file.
  EXPECT_FALSE(std::filesystem::exists(ts.in_folder("SCH2.eap")));
}

// subpay's year end: the same guarantees over its 400-byte records and 5875-byte register.
TEST(SubpayYearEnd, CompactsTheSubstitutesAndStartsAnEmptyRegister) {
  InstallationSettings codes = default_installation_settings();
  set_default_year_end_codes(codes);
  TestSession ts(Program::subpay);
  ts.session.installation = codes;
  ts.session.run.pay_year = 2027;
  ts.write_services({"ΑΝΑΠΛΗΡΩΤΕΣ"_cp});
  // list_order 3, 1, 2, 0, 1; each record tells its place in a reserved byte, kept as it is.
  std::string records;
  const std::uint16_t orders[] = {3, 1, 2, 0, 1};
  for (int i = 0; i < 5; ++i) {
    std::string r(400, '\0');
    r[0] = static_cast<char>(orders[i]);
    // The last byte marks the original place, 'a' to 'e', so the two records of order 1 can be
    // told apart after sorting.
    r[399] = static_cast<char>('a' + i);
    records += r;
  }
  write_whole_file(ts.in_folder("SCH1.eap"), records);
  const std::string old_register(5 * 5875, '\x07');
  write_whole_file(ts.in_folder("mhtr/SCH1.mtr"), old_register);
  ts.t.term.type("VRAXOI").type("1").press(kEnter).type("Ν").press('x').press(kEsc);
  year_end(ts.session);
  EXPECT_EQ(ts.t.term.keys_left(), 0u);
  const std::string eap = read_whole_file(ts.in_folder("SCH1.eap"));
  ASSERT_EQ(eap.size(), 4 * 400u);
  std::string kept;
  // Takes the order byte and the place mark from each 400-byte record, two characters per
  // employee.
  for (int i = 0; i < 4; ++i) kept += std::string{eap[400 * i], eap[400 * i + 399]};
  // 1 (the 2nd record), 1 (the 5th: the two 1s in file order), 2, 3.
  EXPECT_EQ(kept, (std::string{'\x01', 'b', '\x01', 'e', '\x02', 'c', '\x03', 'a'}));
  // Four zeroed records for the employees kept; the archive still has all five.
  EXPECT_EQ(read_whole_file(ts.in_folder("mhtr/SCH1.mtr")), std::string(4 * 5875, '\0'));
  EXPECT_EQ(read_whole_file(ts.in_folder("mhtr/SCH1.2026.mtr")), old_register);
  EXPECT_EQ(read_whole_file(ts.in_folder("SCH1.BAK")), records);
  EXPECT_EQ(ts.t.text(10, 10, 20), "Συνολο Αρχειου  = 5 ");
  EXPECT_EQ(ts.t.text(10, 11, 20), "Διαγραμμενοι    = 1 ");
}

}  // namespace
}  // namespace payroll
