/*
 * Runs the menu, the general check and the service check against real files in a test folder and
 * reads the result back from the screen. The fixture holds two services: the first with posted
 * months and an overtime mark, the second with difference slots and one inconsistent slot. Most
 * tests go through run, which also demands that every queued key was used, so a missing or an
 * extra wait shows up as a failure.
 */
#include "screens/register_utilities.h"

#include <gtest/gtest.h>

#include "core/base/failure.h"
#include "platform/keys.h"
#include "screens/register_utilities_testing.h"
#include "variants/subpay/subpay_record.h"

namespace payroll {
namespace {

using namespace keys;

class RegisterUtilitiesTest : public ::testing::Test {
 protected:
  RegisterUtilitiesTest() {
    ts.write_services({"ΠΡΩΤΟ"_cp, "ΔΕΥΤΕΡΟ"_cp});
    RegisterRecord overtime = months_posted(3);
    // Only the first employee has slot 19, so the general check counts 1 there while the service
    // check shows the mark itself, 2.
    overtime.set_slot_mark(19, 2);
    write_service_files(ts, "SCH1", {{"ΑΛΦΑ"_cp, 1, overtime}, {"ΒΗΤΑ"_cp, 0, months_posted(3)}});
    RegisterRecord differences;
    for (int slot = 21; slot <= 25; ++slot) differences.set_slot_mark(slot, 7);
    // Overwrites the 7 the loop has just set, so slots 21 to 25 read 9 7 7 7 7.
    differences.set_slot_mark(21, 9);  // the fifth and latest posting, in September
    differences.set_slot_mark(14, 1);
    differences.set_amount(14, 14, 500);  // gross without its net: inconsistent
    write_service_files(ts, "SCH2", {{"ΓΑΜΜΑ"_cp, 1, differences}});
  }
  void run(RegisterUtilitiesItem item) {
    run_register_utilities_item(ts.session, item);
    EXPECT_EQ(ts.t.term.keys_left(), 0u);
  }
  TestSession ts;
};

TEST_F(RegisterUtilitiesTest, GeneralCheckCountsTheWrittenSlotsOfEveryService) {
  // The single key answers finish; two services fill no page.
  ts.t.term.press('x');
  run(RegisterUtilitiesItem::general_check);
  EXPECT_EQ(ts.t.text(1, 1, 69),
            "Τίτλος Σχολείου                Μήνες           Δώρα  Υπερ.   Διαφορές");
  EXPECT_EQ(ts.t.text(23, 2, 1), "┌");
  // The months posted show their letters, the others " -"; slot 19 counts one employee,
  // slot 20 always counts as written.
  EXPECT_EQ(ts.t.text(1, 3, 71),
            "ΠΡΩΤΟ                 Ι Φ Μ - - - - - - - - - - - - - - - 1 2 - - - - -");
  // Slot 14 has its mark set and counts as written here, although its amounts disagree; only the
  // service check turns it into a question mark.
  EXPECT_EQ(ts.t.text(1, 4, 71),
            "ΔΕΥΤΕΡΟ               - - - - - - - - - - - - - Χ - - - - - 1 1 1 1 1 1");
  // Odd and even slots in two colours.
  EXPECT_NE(ts.t.attr(23, 3), ts.t.attr(25, 3));
  // Each slot is two columns wide, so columns 23, 25 and 27 are slots 1, 2 and 3.
  EXPECT_EQ(ts.t.attr(23, 3), ts.t.attr(27, 3));
}

TEST_F(RegisterUtilitiesTest, ServiceCheckShowsEachEmployeesSlots) {
  // Service 2 is shown first and service 1 then replaces it, so the rows read below are those of
  // SCH1. The Esc answers the third service prompt.
  ts.t.term.type("2").press(kEnter).type("1").press(kEnter).press(kEsc);
  run(RegisterUtilitiesItem::service_check);
  EXPECT_EQ(ts.t.text(1, 1, 75),
            "α/α   Ονοματεπώνυμο                  Μήνες           Δώρα  Υπερ.   Διαφορές");
  EXPECT_EQ(ts.t.text(29, 2, 1), "┌");
  EXPECT_EQ(ts.t.text(1, 3, 77),
            "  1  ΑΛΦΑ ΝΙΚΟΣ             Ι Φ Μ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ 2 0 _ _ _ _ _");
  // ΒΗΤΑ has list_order 0, which the file comparison counts as deleted, yet its register record
  // still gets a row.
  EXPECT_EQ(ts.t.text(1, 4, 77),
            "  2  ΒΗΤΑ ΝΙΚΟΣ             Ι Φ Μ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ 0 _ _ _ _ _");
}

TEST_F(RegisterUtilitiesTest, ServiceCheckShowsTheMonthTagsOfTheDifferencesAndInconsistentSlots) {
  ts.t.term.type("2").press(kEnter).press(kEsc);
  run(RegisterUtilitiesItem::service_check);
  EXPECT_EQ(ts.t.text(1, 3, 77),
            "  1  ΓΑΜΜΑ ΝΙΚΟΣ            _ _ _ _ _ _ _ _ _ _ _ _ _ ? _ _ _ _ _ 0 9 7 7 7 7");
}

TEST_F(RegisterUtilitiesTest, PagesWaitForAKeyAndEscEndsTheTable) {
  std::vector<TestEmployee> many;
  for (int i = 0; i < 25; ++i)
    many.push_back({"ΑΛΦΑ"_cp, static_cast<std::uint16_t>(i + 1), months_posted(1)});
  write_service_files(ts, "SCH1", many);
  // With two heading lines a page holds 21 rows, so the 25 employees need one page wait; Esc then
  // answers the service prompt, as no key is asked for after the last row.
  ts.t.term.type("1").press(kEnter).press('x').press(kEsc);  // a key after 21 rows, then the rest
  run(RegisterUtilitiesItem::service_check);
  EXPECT_EQ(ts.t.text(1, 3, 3), " 22");
  EXPECT_EQ(ts.t.text(1, 6, 3), " 25");
  // Row 7 held employee 5 on the first page; blank now, it proves that the page was cleared.
  EXPECT_EQ(ts.t.text(1, 7, 3), "   ");
  EXPECT_EQ(ts.t.text(1, 1, 3), "α/α");

  // No second Esc is queued: ending the table ends the service check too.
  ts.t.term.type("1").press(kEnter).press(kEsc);  // Esc at the first page wait: back to the menu
  run(RegisterUtilitiesItem::service_check);
  // The first page is still in view, its row 21 on screen row 2 + 21 = 23.
  EXPECT_EQ(ts.t.text(1, 23, 3), " 21");
}

TEST_F(RegisterUtilitiesTest, AServiceWithoutItsRegisterEndsTheProgram) {
  std::filesystem::remove(ts.in_folder("mhtr/SCH2.mtr"));
  // Called directly, because the exception would skip the key check in run. SCH1 is still
  // complete, so the error comes from the second service.
  EXPECT_THROW(general_check(ts.session), IoError);
}

TEST_F(RegisterUtilitiesTest, TheMenuRunsItsItemsUntilEsc) {
  // The general check waits for a key; the menu of the export files comes and goes with Esc.
  ts.t.term.press(kEnter).press('x');
  // The menu offers the last choice again, so three steps down from item 1 reach item 4. The Esc
  // here leaves the export menu, the next one the utilities menu.
  ts.t.term.press(kDown).press(kDown).press(kDown).press(kEnter).press(kEsc);
  ts.t.term.press(kEsc);
  register_utilities(ts.session);
  EXPECT_EQ(ts.t.term.keys_left(), 0u);
}

TEST(RegisterUtilitiesSubpay, ServiceCheckReadsTheSubstituteStaffFiles) {
  // Needs a session of its own: the staff file and the register record have other layouts under
  // subpay.
  TestSession ts(Program::subpay);
  ts.write_services({"ΑΝΑΠΛΗΡΩΤΕΣ"_cp});
  SubpayRecord employee = SubpayRecord::new_record(2024);
  employee.set_surname("ΔΕΛΤΑ"_cp);
  employee.set_first_name("ΕΛΕΝΗ"_cp);
  employee.set_list_order(1);
  write_whole_file(ts.in_folder("SCH1.eap"),
                   std::string(employee.bytes().begin(), employee.bytes().end()));
  RegisterRecord r(kSubpayItemCount);
  r.set_slot_mark(1, 20);  // the days of service of the month
  // 800 less 50 leaves the 750 of item 32, so slot 1 agrees and shows its letter.
  for (auto [item, value] : {std::pair{0, 800.0}, {15, 800.0}, {17, 50.0}, {31, 50.0}, {32, 750.0}})
    r.set_amount(1, item, value);
  r.set_slot_mark(2, 20);
  r.set_amount(2, 15, 800);  // no net: inconsistent
  write_whole_file(ts.in_folder("mhtr/SCH1.mtr"), std::string(r.bytes().begin(), r.bytes().end()));
  ts.t.term.type("1").press(kEnter).press(kEsc);
  run_register_utilities_item(ts.session, RegisterUtilitiesItem::service_check);
  EXPECT_EQ(ts.t.term.keys_left(), 0u);
  // Slot 1 is consistent, slot 2 has a gross without its net, and slot 3 was never marked.
  EXPECT_EQ(ts.t.text(1, 3, 33), "  1  ΔΕΛΤΑ ΕΛΕΝΗ            Ι ? _");
}

}  // namespace
}  // namespace payroll
