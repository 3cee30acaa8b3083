#include "shell/employee_file_menu.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "platform/keys.h"
#include "shell/employee_selection.h"
#include "shell/session_testing.h"
#include "store/staff_file_testing.h"
#include "variants/subpay/subpay_record.h"

namespace payroll {
namespace {

using Orders = std::vector<std::uint16_t>;

std::vector<int> repeat(int key, int n) {
  return std::vector<int>(static_cast<std::size_t>(n), key);
}

class EmployeeFileMenuTest : public ::testing::Test {
 protected:
  EmployeeFileMenuTest() : clock_(Date{15, 3, 2026}) {
    ts_.write_services({"ΠΡΩΤΟ"_cp, "ΔΕΥΤΕΡΟ"_cp});
    hooks_.clock = &clock_;
  }
  /// Service `code` with records of these list orders, and the service chosen.
  void given_service(const std::string& code, const Orders& orders) {
    TempWorkingFolder::write_bytes(ts_.in_folder(code + ".eap"),
                                   employee_file_bytes(staff_with_orders(orders)));
    TempWorkingFolder::write_bytes(ts_.in_folder("mhtr/" + code + ".mtr"),
                                   register_file_bytes(orders.size()));
  }
  void choose_first_service() {
    ts_.session.run.service_pending = false;
    ts_.session.run.current_service = 1;
    ts_.session.run.service_code = "SCH1";
  }
  /// Keys that pick submenu item n (1-based) from item 1.
  void menu_item(int n) { keys().press(repeat(keys::kDown, n - 1)).press(keys::kEnter); }
  /// Keys that select the employee at `position` at the number prompt.
  void select(int position) {
    keys().press(repeat(keys::kBackspace, 4)).type(std::to_string(position)).press(keys::kEnter);
  }
  HeadlessTerminal& keys() { return ts_.t.term; }
  void run() { employee_file_menu(ts_.session, hooks_); }
  Orders orders(const std::string& code) {
    StaffFile file = open_host_staff_file(ts_.root / "sxoleia", code);
    return list_orders(file);
  }
  EmployeeRecord record(const std::string& code, std::uint64_t n) {
    return open_host_staff_file(ts_.root / "sxoleia", code).read(n);
  }
  std::uintmax_t register_size(const std::string& code) {
    return std::filesystem::file_size(ts_.in_folder("mhtr/" + code + ".mtr"));
  }

  TestSession ts_;
  FixedClock clock_;
  EmployeeFileMenuHooks hooks_;
};

TEST_F(EmployeeFileMenuTest, CreatesThreeEmployeesThroughTheFormAfterChoosingTheService) {
  // service_pending: choose service 1, whose files are missing, and agree to create them.
  keys().type("1").press(keys::kEnter).type("N");
  menu_item(1);
  for (const char* surname : {"ΑΛΦΑ", "ΒΗΤΑ", "ΓΑΜΜΑ"})
    keys().press(repeat(keys::kEnter, 4)).type(surname).press(keys::kEnd);
  keys().press(keys::kEsc);  // the fourth new record abandoned: nothing written
  keys().press(keys::kEsc);  // leave the menu
  run();
  EXPECT_FALSE(ts_.session.run.service_pending);
  ASSERT_EQ(orders("SCH1"), (Orders{1, 2, 3}));
  for (std::uint64_t n = 0; n < 3; ++n) EXPECT_EQ(record("SCH1", n).record_no(), n + 1);
  EXPECT_EQ(record("SCH1", 1).surname(), "ΒΗΤΑ"_cp);
  EXPECT_EQ(record("SCH1", 2).branch(), "ΠΕ2"_cp);
  EXPECT_EQ(register_size("SCH1"), 3u * 6775u);
  EXPECT_EQ(keys().keys_left(), 0u);
}

TEST_F(EmployeeFileMenuTest, EscWhileChoosingThePendingServiceLeavesTheMenu) {
  keys().press(keys::kEsc);
  run();
  EXPECT_TRUE(ts_.session.run.service_pending);
}

TEST_F(EmployeeFileMenuTest, ServiceWhoseFilesTheClerkDidNotCreateIsAskedAgain) {
  given_service("SCH2", {1});
  // Pending: service 1 has no files and the clerk declines; asked again, service 2.
  keys().type("1").press(keys::kEnter).type("O");
  keys().type("2").press(keys::kEnter);
  menu_item(2);  // view a card of service 2
  select(1);
  keys().press('x').press(keys::kEsc);
  // Change service to 1, declined again: asked at once, and Esc there leaves the menu.
  keys().press(repeat(keys::kDown, 5)).press(keys::kEnter);
  keys().type("1").press(keys::kEnter).type("O");
  keys().press(keys::kEsc);
  run();
  EXPECT_EQ(keys().keys_left(), 0u);
  EXPECT_FALSE(std::filesystem::exists(ts_.in_folder("SCH1.eap")));
}

TEST_F(EmployeeFileMenuTest, DeleteKeepsTheOrderGapFreeAndEscMakesItAPlainDeletion) {
  given_service("SCH1", {1, 2, 3, 4, 5});
  choose_first_service();
  menu_item(4);
  select(3);
  keys().type("N");          // delete or move this record: yes
  keys().press(keys::kEsc);  // no target service: a plain deletion
  select(3);                 // now deleted: three bells, asked again
  keys().press(keys::kEsc).press(keys::kEsc);
  run();
  EXPECT_EQ(orders("SCH1"), (Orders{1, 2, 0, 3, 4}));
  EXPECT_EQ(ts_.t.term.bell_count(), 3);
}

TEST_F(EmployeeFileMenuTest, MovedRecordArrivesAtTheEndOfTheTargetWithRecordNumberZero) {
  given_service("SCH1", {1, 2, 3});
  given_service("SCH2", {1, 2});
  choose_first_service();
  menu_item(4);
  select(1);
  keys().type("N");
  keys().type("2").press(keys::kEnter);  // target: service 2
  keys().press(keys::kEsc).press(keys::kEsc);
  run();
  EXPECT_EQ(orders("SCH1"), (Orders{0, 1, 2}));
  EXPECT_EQ(orders("SCH2"), (Orders{1, 2, 3}));
  EXPECT_EQ(record("SCH2", 2).record_no(), 0);
  EXPECT_EQ(register_size("SCH2"), 3u * 6775u);
  EXPECT_EQ(ts_.session.run.service_code, "SCH1");  // back on the source service
  EXPECT_EQ(ts_.session.run.current_service, 1);
}

TEST_F(EmployeeFileMenuTest, TargetQuestionGivesTheCardItsLowerFrameBack) {
  given_service("SCH1", {1, 2});
  given_service("SCH2", {1});
  choose_first_service();
  menu_item(4);
  select(1);
  keys().type("N");
  keys().type("2").press(keys::kEnter);  // the keys end at the next number prompt
  EXPECT_THROW(run(), OutOfKeys);
  EXPECT_EQ(orders("SCH2"), (Orders{1, 2}));
  // Where "Σχολείο που θα πάει ( Esc = Διαγραφή )" stood (columns 15-52): the bottom edges
  // of the two lower frames, columns 1-40 and 41-79.
  std::string rule;
  for (int i = 0; i < 25; ++i) rule += "─";
  EXPECT_EQ(ts_.t.text(15, 23, 30), rule + "┘└───");
}

TEST_F(EmployeeFileMenuTest, RenumberAndRestore) {
  given_service("SCH1", {1, 2, 3, 4, 0, 5});
  choose_first_service();
  menu_item(6);
  select(6);                             // list order 5 ...
  keys().type("2").press(keys::kEnter);  // ... to 2: the old 2, 3, 4 become 3, 4, 5
  select(1);
  keys().type("9").press(keys::kEnter);  // above the largest order: nothing changes
  keys().press(keys::kEsc);
  keys().press(keys::kUp).press(keys::kEnter);  // the highlight stayed on item 6; 5 restores
  select(1);                                    // a live record: three bells
  select(5);
  keys().type("N");
  keys().press(keys::kEsc).press(keys::kEsc);
  run();
  EXPECT_EQ(orders("SCH1"), (Orders{1, 3, 4, 5, 6, 2}));
  EXPECT_EQ(ts_.t.term.bell_count(), 3);
}

TEST_F(EmployeeFileMenuTest, EditCardWritesTheRecordBackAndViewCardWritesNothing) {
  given_service("SCH1", {1, 2});
  choose_first_service();
  menu_item(3);
  select(2);
  keys().press(repeat(keys::kEnter, 4)).type("ΝΕΟ").press(keys::kEnd);
  keys().press(keys::kEsc);
  keys().press(keys::kUp).press(keys::kEnter);  // view card
  keys().press(keys::kEnter);                   // the default: the last one selected, 2
  keys().press('x');                            // press a key
  keys().press(keys::kEsc).press(keys::kEsc);
  run();
  EXPECT_EQ(record("SCH1", 1).surname(), "ΝΕΟ"_cp);
  EXPECT_EQ(record("SCH1", 0).surname(), "");
  EXPECT_EQ(keys().keys_left(), 0u);
}

TEST_F(EmployeeFileMenuTest, NewRecordPastTheLastListOrderIsRefusedWithAMessage) {
  given_service("SCH1", {65535});
  choose_first_service();
  menu_item(1);  // the keys end while the message waits for its key
  try {
    run();
  } catch (const OutOfKeys&) {
  }
  EXPECT_NE(ts_.t.text(1, 24, 80).find("65"), std::string::npos) << ts_.t.text(1, 24, 80);
  EXPECT_EQ(orders("SCH1"), (Orders{65535}));
}

TEST_F(EmployeeFileMenuTest, SubmenuListsTheItemsInOrder) {
  given_service("SCH1", {});
  choose_first_service();
  try {
    run();
  } catch (const OutOfKeys&) {
  }
  EXPECT_EQ(ts_.t.text(4, 6, 12), " Νέα εγγραφή");
  EXPECT_EQ(ts_.t.text(4, 7, 20), " Κάρτα εκπαιδευτικού");
  EXPECT_EQ(ts_.t.text(4, 12, 17), " Αλλαγή υπηρεσίας");
  EXPECT_EQ(ts_.t.attr(4, 6), ts_.t.screen.colours().highlight);
}

// The submenu comes back over the banner only: nothing of the screen an item or the service
// choice left (pick list and its help line, a card, "Πάτα ένα πλήκτρο ...") stays behind it.
TEST_F(EmployeeFileMenuTest, SubmenuComesBackOverAClearedWorkArea) {
  struct Case {
    const char* what;
    bool pending;  // the service is chosen from the pick list first
    std::vector<int> keys;
  };
  const std::vector<Case> cases = {
      {"service from the pick list", true, {keys::kEnter, keys::kEnter}},
      {"after a card", false, {keys::kDown, keys::kEnter, keys::kEnter, 'x', keys::kEsc}},
  };
  given_service("SCH1", {1, 2});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    choose_first_service();
    ts_.session.run.service_pending = c.pending;
    keys().press(c.keys);
    EXPECT_THROW(run(), OutOfKeys);  // the keys end in the submenu
    EXPECT_EQ(ts_.t.text(4, 7, 20), " Κάρτα εκπαιδευτικού");
    // Row 6 right of the submenu box, where the pick list's first line stood, and the rows
    // below the banner, where the card's lower frame, prompts and help lines stood.
    EXPECT_EQ(ts_.t.text(28, 6, 53), std::string(53, ' '));
    EXPECT_EQ(ts_.t.attr(40, 6), ts_.t.screen.colours().normal);
    for (int row = 21; row <= 25; ++row)
      EXPECT_EQ(ts_.t.text(1, row, 80), std::string(80, ' ')) << "row " << row;
  }
}

TEST_F(EmployeeFileMenuTest, NewRecordShowsThePayScreenWhenTheMonthCanBeComputed) {
  given_service("SCH1", {});
  choose_first_service();
  std::vector<std::string> computed;
  hooks_.compute_pay = [&](const EmployeeRecord& r) {
    computed.push_back(r.surname());
    ResultsVector v;
    v[0] = 1000;
    return v;
  };
  menu_item(1);
  keys().press(repeat(keys::kEnter, 4)).type("ΑΛΦΑ").press(keys::kEnd);
  keys().press(keys::kEnd);  // the pay screen: kept
  keys().press(repeat(keys::kEnter, 4)).type("ΒΗΤΑ").press(keys::kEnd);
  keys().press(keys::kEsc);  // the pay screen abandoned: this one is not written
  keys().press(keys::kEsc).press(keys::kEsc);
  run();
  EXPECT_EQ(computed, (std::vector<std::string>{std::string("ΑΛΦΑ"_cp), std::string("ΒΗΤΑ"_cp)}));
  EXPECT_EQ(orders("SCH1"), (Orders{1}));
}

// subpay's menu works on its 400-byte records: a new record has the substitute's defaults,
// its register record is 5875 bytes, and its own fields are typed on its personal screen.
TEST(EmployeeFileMenuSubpay, CreatesAndDeletesSubstituteRecords) {
  TestSession ts(Program::subpay);
  ts.write_services({"ΠΡΩΤΟ"_cp});
  ts.session.run.pay_year = 2026;
  HeadlessTerminal& keys = ts.t.term;
  keys.type("1").press(keys::kEnter).type("N");  // choose service 1 and create its files
  keys.press(keys::kEnter);                       // " Νέα εγγραφή"
  keys.press(repeat(keys::kEnter, 4)).type("ΑΛΦΑ");
  keys.press(repeat(keys::kEnter, 29)).type("103");  // field 33, the package
  keys.press(keys::kEnter).type("Ν");                // the twelve-month reduction
  keys.press(keys::kEnter).press(repeat(keys::kBackspace, 3)).type("18.5").press(keys::kEnd);
  keys.press(repeat(keys::kEnter, 4)).type("ΒΗΤΑ").press(keys::kEnd);
  keys.press(keys::kEsc);  // the third new record abandoned
  // " Διαγραφή/Μεταφορά" of the first record, a plain deletion (Esc at the target service).
  keys.press(repeat(keys::kDown, 3)).press(keys::kEnter);
  keys.press(repeat(keys::kBackspace, 4)).type("1").press(keys::kEnter).type("N");
  keys.press(keys::kEsc).press(keys::kEsc).press(keys::kEsc);
  employee_file_menu(ts.session);

  EXPECT_EQ(std::filesystem::file_size(ts.in_folder("SCH1.eap")), 2u * 400u);
  EXPECT_EQ(std::filesystem::file_size(ts.in_folder("mhtr/SCH1.mtr")), 2u * 5875u);
  SubpayStaffFile file = open_host_subpay_staff_file(ts.root / "sxoleia", "SCH1");
  EXPECT_EQ(list_orders(file), (Orders{0, 1}));
  const SubpayRecord first = file.read(0);
  EXPECT_EQ(first.surname(), "ΑΛΦΑ"_cp);
  EXPECT_EQ(first.record_no(), 1u);
  EXPECT_EQ(first.insurance_package(), 103u);
  EXPECT_TRUE(first.contribution_reduction());
  EXPECT_DOUBLE_EQ(first.working_hours(), 18.5);
  EXPECT_TRUE(first.ika_insured());
  EXPECT_EQ(first.appointment_date(), (Date{1, 9, 2026}));
  EXPECT_EQ(first.release_date(), (Date{21, 6, 2027}));
  EXPECT_EQ(first.branch(), "ΠΕ2"_cp);
  EXPECT_EQ(first.pay_grade(), 18u);
  EXPECT_EQ(file.read(1).surname(), "ΒΗΤΑ"_cp);
  EXPECT_EQ(file.read(1).record_no(), 2u);
}

}  // namespace
}  // namespace payroll
