/*
 * Drives the choosing functions with scripted keys on a test session, then checks the run
 * parameters, the screen rows and the files on disk. Run parameters persist between the calls of
 * one test, so a later step starts from the service chosen before it. A script that runs dry
 * throws OutOfKeys, which several tests use to stop at a question and read it from the screen. The
 * first fixture has three plain services; the second has an office's blank-padded records.
 */
#include "shell/choose_service.h"

#include <gtest/gtest.h>

#include <set>

#include "core/base/failure.h"
#include "core/records/services_record_testing.h"
#include "platform/keys.h"
#include "shell/session_testing.h"
#include "store/demo_office.h"

namespace payroll {
namespace {

using namespace keys;

// The services get the codes SCH1 to SCH3 by position and start without payroll files, so the file
// tests begin from the missing case.
class ChooseServiceTest : public ::testing::Test {
 protected:
  ChooseServiceTest() {
    ts.write_services({"ΠΡΩΤΟ"_cp, "ΔΕΥΤΕΡΟ"_cp, "ΤΡΙΤΟ"_cp});
  }
  RunParameters& g() { return ts.session.run; }
  TestSession ts;
};

TEST_F(ChooseServiceTest, NumberPlusAndMinus) {
  ts.t.term.type("2").press(kEnter);
  EXPECT_TRUE(choose_service(ts.session));
  EXPECT_EQ(g().current_service, 2);
  EXPECT_EQ(g().service_code, "SCH2");
  // The signs count from the service the previous call left: 2 + 1 = 3, then min(4, 3) = 3, then 3
  // - 1 = 2.
  ts.t.term.type("+").press(kEnter);
  EXPECT_TRUE(choose_service(ts.session));
  EXPECT_EQ(g().current_service, 3);
  ts.t.term.type("+").press(kEnter);  // not beyond the last
  EXPECT_TRUE(choose_service(ts.session));
  EXPECT_EQ(g().current_service, 3);
  ts.t.term.type("-").press(kEnter);
  EXPECT_TRUE(choose_service(ts.session));
  EXPECT_EQ(g().current_service, 2);
}

TEST_F(ChooseServiceTest, MinusAtTheFirstGivesZeroAndAsksAgain) {
  g().current_service = 1;
  // max(1 - 1, 0) gives 0, which keeps the loop of choose_service() asking, so a single call uses
  // up all three entries.
  ts.t.term.type("-").press(kEnter);
  ts.t.term.type("9").press(kEnter);  // out of range: wiped and asked again
  ts.t.term.type("3").press(kEnter);
  EXPECT_TRUE(choose_service(ts.session));
  EXPECT_EQ(g().current_service, 3);
  EXPECT_EQ(ts.t.term.keys_left(), 0u);
}

TEST_F(ChooseServiceTest, HelpLineAndPromptGoWithTheChoiceOnEscOrANumber) {
  Screen& screen = ts.t.screen;
  screen.full_screen();
  screen.write_text(1, 24, "BEFORE 24", 0x1E);
  screen.write_text(1, 25, "BEFORE 25", 0x1E);
  // Keeps the screen as it stood at each key read. The prompt cannot be read after the call,
  // because rows 24 and 25 have been put back by then.
  ts.t.term.record_screens();
  ts.t.term.press(kEsc);
  EXPECT_FALSE(choose_service(ts.session));
  const auto shown = [&](int x, int y, int n) {  // while the choice waited for its key
    std::string bytes;
    // Entry 0 is the screen at the first key read; its rows and columns count from 0, hence y - 1
    // and x - 1.
    for (int i = 0; i < n; ++i) bytes += static_cast<char>(ts.t.term.screens_at_keys()[0][y - 1][x - 1 + i].ch);
    return cp737_to_utf8(bytes);
  };
  EXPECT_EQ(shown(20, 24, 27), "Δώσε τον α/α της υπηρεσίας ");
  EXPECT_NE(shown(1, 25, 80).find(
                "Απο  1   μέχρι  003       Esc  Menu        \x11─┘  Κατάλογος υπηρεσιών"),
            std::string::npos)
      << shown(1, 25, 80);
  EXPECT_EQ(ts.t.text(1, 24, 10), "BEFORE 24 ");
  EXPECT_EQ(ts.t.text(1, 25, 10), "BEFORE 25 ");
  ts.t.term.type("2").press(kEnter);
  EXPECT_TRUE(choose_service(ts.session));
  // The whole row is compared, 9 characters and 71 blanks, so any remnant of the prompt would
  // show.
  EXPECT_EQ(ts.t.text(1, 24, 80), "BEFORE 24" + std::string(71, ' '));
  EXPECT_EQ(ts.t.text(1, 25, 80), "BEFORE 25" + std::string(71, ' '));
  EXPECT_EQ(ts.t.attr(1, 25), 0x1E);
}

TEST_F(ChooseServiceTest, EnterAloneOpensThePickListThatPutsBackWhatItCovered) {
  Screen& screen = ts.t.screen;
  const auto cover = [&] {  // what stands where the list opens, and on the prompt's rows
    screen.full_screen();
    for (int row : {5, 6, 7, 8, 9, 24, 25}) screen.write_text(1, row, std::string(80, '#'), 0x1E);
  };
  // The box with its borders spans columns 9 to 71, which is 63 cells.
  const std::string covered(63, '#');
  cover();
  g().current_service = 2;
  ts.t.term.press({kEnter, kDown});  // the keys end in the list
  // The exception leaves the list before close_popup() runs, so the box is still there to be read;
  // cover() then has to repaint the rows for the second run.
  EXPECT_THROW(choose_service(ts.session), OutOfKeys);
  // A line is a three-digit number, a blank, a title padded to 30 and the officer, so the officer
  // starts 34 cells in, at column 44.
  EXPECT_EQ(ts.t.text(10, 6, 42), "001 ΠΡΩΤΟ                         ΟΦΦΙΚΕΡ ");
  EXPECT_EQ(ts.t.text(9, 5, 1), "╔");
  EXPECT_EQ(ts.t.text(71, 9, 1), "╝");  // three lines: rows 6..8 inside, columns 10..70
  EXPECT_EQ(ts.t.attr(10, 8), screen.colours().highlight);  // line 3, the one after 2
  cover();
  // The call that threw never assigned its choice, so current_service is still 2 and one Down
  // leads to 3.
  ts.t.term.press({kEnter, kDown, kEnter});
  EXPECT_TRUE(choose_service(ts.session));
  EXPECT_EQ(g().current_service, 3);
  for (int row = 5; row <= 9; ++row) {
    EXPECT_EQ(ts.t.text(9, row, 63), covered) << "row " << row;
    EXPECT_EQ(ts.t.attr(40, row), 0x1E) << "row " << row;
  }
  // The list's keys went with it, and the prompt with its help line.
  EXPECT_EQ(ts.t.text(1, 24, 80), std::string(80, '#'));
  EXPECT_EQ(ts.t.text(1, 25, 80), std::string(80, '#'));
}

TEST_F(ChooseServiceTest, PickListPrintsWithT) {
  std::string text;
  ts.session.open_printer = [&](Session&) {
    struct Capture : ReportOutput {
      // Output goes to a string outside the object, because pick_from_list() destroys the printer
      // before the test looks at the text.
      std::string* to;
      void write(std::string_view b) override { to->append(b); }
    };
    auto c = std::make_unique<Capture>();
    c->to = &text;
    return std::unique_ptr<ReportOutput>(std::move(c));
  };
  ts.t.term.press({kEnter}).type("τ");
  EXPECT_TRUE(choose_service(ts.session));
  // Printing counts as a choice too: the line the list stands on becomes the current service.
  EXPECT_EQ(g().current_service, 1);
  EXPECT_NE(text.find("002 ΔΕΥΤΕΡΟ"_cp), std::string::npos);
}

TEST_F(ChooseServiceTest, OpenOrCreateMakesBothFilesOnYes) {
  ts.t.term.type("1").press(kEnter).type("ν");
  EXPECT_TRUE(choose_and_open_or_create(ts.session));
  EXPECT_TRUE(std::filesystem::exists(ts.in_folder("SCH1.eap")));
  EXPECT_TRUE(std::filesystem::exists(ts.in_folder("mhtr/SCH1.mtr")));
  EXPECT_TRUE(g().service_file_ok);
  EXPECT_FALSE(g().service_pending);

  ts.t.term.type("2").press(kEnter).type("o");
  // Refusing still returns true, because a service was chosen; service_file_ok is what tells the
  // caller that its file is missing.
  EXPECT_TRUE(choose_and_open_or_create(ts.session));
  EXPECT_FALSE(std::filesystem::exists(ts.in_folder("SCH2.eap")));
  EXPECT_FALSE(g().service_file_ok);

  // Set by hand because the earlier calls cleared it; Esc returns before the statement that clears
  // it.
  g().service_pending = true;
  ts.t.term.press(kEsc);
  EXPECT_FALSE(choose_and_open_or_create(ts.session));
  EXPECT_TRUE(g().service_pending);  // asked again by the caller
}

TEST_F(ChooseServiceTest, OpenOrCreateQuestionAndMissingMhtrEnds) {
  // The register file goes into this folder, so creation fails with IoError once the clerk agrees,
  // while the question before it still appears.
  std::filesystem::remove_all(ts.root / "sxoleia" / "mhtr");
  ts.t.term.type("3").press(kEnter);
  EXPECT_THROW(choose_and_open_or_create(ts.session), OutOfKeys);
  EXPECT_EQ(ts.t.text(12, 24, 46), "Το αρχείο SCH3 ΔΕΝ ΥΠΑΡΧΕΙ. Να ανοίξει; (N/O) ");
  ts.t.term.type("N");
  ts.t.term.type("3").press(kEnter).type("N");
  EXPECT_THROW(choose_and_open_or_create(ts.session), IoError);
}

TEST_F(ChooseServiceTest, ChooseAndOpenRetriesWhileMissing) {
  // One record is 514 bytes, so the opened file must count exactly 1.
  write_whole_file(ts.in_folder("SCH2.eap"), std::string(514, 'x'));
  ts.t.term.type("2").press(kEnter);
  std::optional<RecordFile> f = choose_and_open(ts.session);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->count(), 1u);
  EXPECT_TRUE(g().service_file_ok);

  ts.t.term.type("1").press(kEnter).type("ο");
  EXPECT_FALSE(choose_and_open(ts.session));
  ts.t.term.type("1").press(kEnter);
  EXPECT_THROW(choose_and_open(ts.session), OutOfKeys);
  EXPECT_EQ(ts.t.text(12, 24, 52), "Το αρχείο SCH1 ΔΕΝ ΥΠΑΡΧΕΙ. Να ξαναπροσπαθήσω;(Ν/Ο) ");
}

TEST_F(ChooseServiceTest, EmptyListEndsTheChoice) {
  ts.session.services.clear();
  // This key answers the pause after the notice; with no services, no number is asked for.
  ts.t.term.press(kEnter);
  EXPECT_FALSE(choose_service(ts.session));
}

// A set makes the comparison independent of the order in which directory_iterator yields entries,
// and comparing whole sets also catches unexpected files.
std::set<std::string> names_in(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

// An office's services list holds every field padded with blanks (file name "DIM1VOL   ");
// its files carry the code without them, in DOS capitals: DIM1VOL.EAP.
class OfficeServicesListTest : public ::testing::Test {
 protected:
  OfficeServicesListTest() {
    std::vector<ServicesRecord> records;  // DIM1VOL, NIP2LAR, EIDKAR
    for (const ServicesRecord& r : demo_services(StaffKind::teaching))
      records.push_back(padded_as_the_card_leaves_it(r));
    ts.write_service_records(records);
    // The name on disk is in capitals while the program asks for DIM1VOL.eap, so the lookup has to
    // succeed despite the different case.
    write_whole_file(ts.in_folder("DIM1VOL.EAP"), std::string(514, 'x'));
  }
  TestSession ts;
};

TEST_F(OfficeServicesListTest, TheChosenServicesFileIsFoundWhateverItsCase) {
  ts.t.term.type("1").press(kEnter);
  std::optional<RecordFile> f = choose_and_open(ts.session);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->count(), 1u);
  // The comparison is exact, so a code that kept its padding blanks would fail here.
  EXPECT_EQ(ts.session.run.service_code, "DIM1VOL");
}

TEST_F(OfficeServicesListTest, MessagesNameTheCodeAndNewFilesAreNamedByIt) {
  ts.t.term.type("2").press(kEnter);
  EXPECT_THROW(choose_and_open(ts.session), OutOfKeys);
  // 69 cells from column 12 reach column 80: the question takes 55 and 14 blanks follow, so blanks
  // kept in the code would shift the text and show.
  EXPECT_EQ(ts.t.text(12, 24, 69),
            "Το αρχείο NIP2LAR ΔΕΝ ΥΠΑΡΧΕΙ. Να ξαναπροσπαθήσω;(Ν/Ο) " + std::string(14, ' '));

  ts.t.term.type("3").press(kEnter);
  // Stops at the unanswered question, before anything is created; the next call chooses the same
  // service again and agrees.
  EXPECT_THROW(choose_and_open_or_create(ts.session), OutOfKeys);
  EXPECT_EQ(ts.t.text(12, 24, 69),
            "Το αρχείο EIDKAR ΔΕΝ ΥΠΑΡΧΕΙ. Να ανοίξει; (N/O) " + std::string(21, ' '));
  ts.t.term.type("3").press(kEnter).type("ν");
  EXPECT_TRUE(choose_and_open_or_create(ts.session));
  // The lock files of the service created (under its lock) and of the staff folder stay.
  EXPECT_EQ(names_in(ts.root / "sxoleia"),
            (std::set<std::string>{".staff.lck", "DIM1VOL.EAP", "EIDKAR.eap", "EIDKAR.lck", "mhtr",
                                   "prints", "sxoleia.dat"}));
  // A single name in the folder also shows that NIP2LAR, whose question was left unanswered, got
  // no register file.
  EXPECT_EQ(names_in(ts.root / "sxoleia/mhtr"), std::set<std::string>{"EIDKAR.mtr"});
}

}  // namespace
}  // namespace payroll
