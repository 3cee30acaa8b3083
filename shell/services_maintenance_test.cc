#include "shell/services_maintenance.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/keys.h"
#include "shell/choose_service.h"
#include "shell/session_testing.h"

namespace payroll {
namespace {

using namespace keys;

class ServicesMaintenanceTest : public ::testing::Test {
 protected:
  std::string list_bytes() { return read_whole_file(ts.in_folder("sxoleia.dat")); }
  ServicesRecord stored(int index) {
    ServicesTable t;
    t.load(list_bytes());
    return t.at(index);
  }
  TestSession ts;
};

TEST_F(ServicesMaintenanceTest, NewCardAbandonedWithEscWritesNothingAndEndsTheScreen) {
  ts.write_services({"ΠΡΩΤΟ"_cp, "ΔΕΥΤΕΡΟ"_cp});
  std::string before = list_bytes();
  ts.t.term.press({kUp, kEnter}).type("ΝΕΟ").press(kEsc);
  maintain_services_list(ts.session);
  EXPECT_EQ(list_bytes(), before);
  EXPECT_EQ(ts.session.services.count(), 2);
  EXPECT_EQ(ts.t.term.keys_left(), 0u);
}

// Esc inside an item (the service choice, the key after a card) ends the maintenance; a card
// looked at with another key, or a deletion answered no, goes back to the items.
TEST_F(ServicesMaintenanceTest, EscInsideAnItemEndsTheMaintenanceAndOtherEndingsDoNot) {
  struct Case {
    const char* name;
    std::function<void(HeadlessTerminal&)> keys;
    bool ends;
  } cases[] = {
      {"Esc at the service of a card", [](HeadlessTerminal& k) { k.press({kEnter, kEsc}); }, true},
      {"Esc after a card",
       [](HeadlessTerminal& k) { k.press(kEnter).type("1").press({kEnter, kEsc}); }, true},
      {"a key after a card",
       [](HeadlessTerminal& k) { k.press(kEnter).type("1").press({kEnter, 'x'}); }, false},
      {"Esc at the service to delete",
       [](HeadlessTerminal& k) { k.press({kDown, kDown, kEnter, kEsc}); }, true},
      {"no to the deletion",
       [](HeadlessTerminal& k) { k.press({kDown, kDown, kEnter}).type("1").press(kEnter).type("O"); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestSession fresh;
    fresh.write_services({"ΠΡΩΤΟ"_cp, "ΔΕΥΤΕΡΟ"_cp});
    c.keys(fresh.t.term);
    if (c.ends) {
      maintain_services_list(fresh.session);
      EXPECT_EQ(fresh.t.term.keys_left(), 0u);
    } else {
      EXPECT_THROW(maintain_services_list(fresh.session), OutOfKeys);  // the items again
      EXPECT_EQ(fresh.t.text(62, 10, 16), "Κάρτα υπηρεσίας ");
    }
    EXPECT_EQ(fresh.session.services.count(), 2);
  }
}

TEST_F(ServicesMaintenanceTest, NewCardIsAppendedPaddedWithCapitalsWhereKept) {
  ts.write_services({"ΠΡΩΤΟ"_cp});
  ts.t.term.press({kUp, kEnter});
  ts.t.term.type("Νέο σχολείο").press(kEnter);  // title, as typed
  ts.t.term.type("12").press(kEnter);           // eap_code
  ts.t.term.type("βόλος").press(kEnter);        // city, in capitals
  ts.t.term.press({kEnter, kEnter, kEnter, kEnter, kEnter});
  ts.t.term.type("new1x").press(kUp).press(kDown);  // file_name, then back and forth
  ts.t.term.press({kEnter, kEnter});  // Enter on the last field stays on it
  ts.t.term.press(kEnd);
  ts.t.term.press(kEsc);  // leaves the maintenance
  maintain_services_list(ts.session);
  ASSERT_EQ(list_bytes().size(), 2 * ServicesRecord::kSize);
  ServicesRecord r = stored(2);
  EXPECT_EQ(r.title(), "Νέο σχολείο              "_cp);
  EXPECT_EQ(r.eap_code(), "12       ");
  EXPECT_EQ(r.city(), "ΒΟΛΟΣ          "_cp);
  EXPECT_EQ(r.file_name(), "NEW1X     ");
  EXPECT_EQ(r.service_code(), "NEW1X");
  EXPECT_EQ(r.contract_number(), "    ");
  EXPECT_EQ(ts.session.services.count(), 2);
}

// The card pads the file name "DIM3VOL" to "DIM3VOL   "; the service's files take the code
// without the blanks.
TEST_F(ServicesMaintenanceTest, ANewCardsFilesAreNamedByItsCodeWithoutBlanks) {
  ts.write_services({"ΠΡΩΤΟ"_cp});
  ts.t.term.press({kUp, kEnter}).type("ΤΡΙΤΟ").press(kEnter);
  for (int field = 2; field <= 8; ++field) ts.t.term.press(kEnter);
  ts.t.term.type("dim3vol").press({kEnd, kEsc});
  maintain_services_list(ts.session);
  ASSERT_EQ(stored(2).file_name(), "DIM3VOL   ");
  ts.t.term.type("2").press(kEnter).type("ν");
  EXPECT_TRUE(choose_and_open_or_create(ts.session));
  EXPECT_EQ(ts.session.run.service_code, "DIM3VOL");
  EXPECT_TRUE(std::filesystem::exists(ts.in_folder("DIM3VOL.eap")));
  EXPECT_TRUE(std::filesystem::exists(ts.in_folder("mhtr/DIM3VOL.mtr")));
  EXPECT_FALSE(std::filesystem::exists(ts.in_folder("DIM3VOL .eap")));
  EXPECT_FALSE(std::filesystem::exists(ts.in_folder("mhtr/DIM3VOL .mtr")));
}

TEST_F(ServicesMaintenanceTest, EditingReachesTheContractNumberButNotTheFileName) {
  ts.write_services({"ΠΡΩΤΟ"_cp});
  ts.session.menus.services_item = 3;
  ts.t.term.press(kEnter).type("1").press(kEnter);
  for (int i = 0; i < 10; ++i) ts.t.term.press(kDown);
  ts.t.term.type("77").press({kEnd, kEsc});
  maintain_services_list(ts.session);
  ServicesRecord r = stored(1);
  EXPECT_EQ(r.contract_number(), "77  ");
  EXPECT_EQ(r.file_name(), "SCH1");
  EXPECT_EQ(ts.session.services.at(1).contract_number(), "77  ");
}

TEST_F(ServicesMaintenanceTest, DeletingTheOnlyServiceTruncatesTheFile) {
  ts.write_services({"ΜΟΝΟ"_cp});
  write_whole_file(ts.in_folder("SCH1.eap"), "keep");
  ts.t.term.press({kDown, kDown, kEnter}).type("1").press(kEnter).type("N").press(kEsc);
  maintain_services_list(ts.session);
  EXPECT_EQ(list_bytes(), "");
  EXPECT_EQ(ts.session.services.count(), 0);
  EXPECT_EQ(read_whole_file(ts.in_folder("SCH1.eap")), "keep");  // its files stay
}

// The clerk works on service 1 and makes a card for a new service, or edits another's:
// leaving the maintenance he is still on service 1, its title and its files, and the message
// row says so. A card abandoned changes nothing and says nothing.
TEST_F(ServicesMaintenanceTest, AfterANewOrEditedCardTheClerkStaysOnHisService) {
  const std::string stays = "Τρέχουσα υπηρεσία μένει η   1 ΠΡΩΤΟ     ";
  const struct {
    std::function<void(HeadlessTerminal&)> script;
    std::string message;
  } cases[] = {
      {[](HeadlessTerminal& k) {  // a new card "ΤΕΣΤ ΣΧΟΛΕΙΟ" / TEST1
         k.press({kUp, kEnter}).type("ΤΕΣΤ ΣΧΟΛΕΙΟ");
         for (int i = 0; i < 8; ++i) k.press(kEnter);
         k.type("TEST1").press({kEnd, kEsc});
       },
       stays},
      {[](HeadlessTerminal& k) {  // the card of service 2 edited
         k.press({kDown, kEnter}).type("2").press(kEnter).type("ΑΛΛΑΓΜΕΝΟ").press({kEnd, kEsc});
       },
       stays},
      {[](HeadlessTerminal& k) { k.press({kUp, kEnter}).type("ΝΕΟ").press(kEsc); },  // abandoned
       std::string(40, ' ')},
  };
  for (const auto& c : cases) {
    TestSession ts;
    ts.write_services({"ΠΡΩΤΟ"_cp, "ΔΕΥΤΕΡΟ"_cp});
    ts.session.run.current_service = 1;
    ts.session.run.service_code = "SCH1";
    ts.session.run.service_pending = false;
    c.script(ts.t.term);
    maintain_services_list(ts.session);
    EXPECT_EQ(ts.t.term.keys_left(), 0u);
    EXPECT_EQ(ts.session.run.current_service, 1);
    EXPECT_EQ(ts.session.run.service_code, "SCH1");
    EXPECT_EQ(ts.session.current_title(), ts.session.services.at(1).title());
    EXPECT_FALSE(ts.session.run.service_pending);
    EXPECT_EQ(ts.t.text(1, 24, 40), c.message);
  }
}

// Deleting the service the clerk is on leaves no title without its files: the first service
// of the list is shown and the menus ask for a service before they use one. A deletion
// before it keeps him on his service, one place up.
TEST_F(ServicesMaintenanceTest, DeletingTheCurrentServiceAsksForAnother) {
  const struct {
    int current, deleted;
    int then;
    const char* code;
    bool pending;
    const char* message;
  } cases[] = {
      {2, 2, 1, "SCH1", true, "Η τρέχουσα υπηρεσία διαγράφηκε: διάλεξε άλλη"},
      {3, 1, 2, "SCH3", false, "Τρέχουσα υπηρεσία μένει η   2 ΤΡΙΤΟ"},
  };
  for (const auto& c : cases) {
    TestSession ts;
    ts.write_services({"ΠΡΩΤΟ"_cp, "ΔΕΥΤΕΡΟ"_cp, "ΤΡΙΤΟ"_cp});
    ts.session.run.current_service = c.current;
    ts.session.run.service_code = "SCH" + std::to_string(c.current);
    ts.session.run.service_pending = false;
    ts.t.term.press({kDown, kDown, kEnter}).type(std::to_string(c.deleted)).press(kEnter);
    ts.t.term.type("N").press(kEsc);
    maintain_services_list(ts.session);
    EXPECT_EQ(ts.session.run.current_service, c.then) << c.current;
    EXPECT_EQ(ts.session.run.service_code, c.code);
    EXPECT_EQ(ts.session.run.service_pending, c.pending);
    EXPECT_EQ(ts.t.text(1, 24, 80).substr(0, std::string(c.message).size()), c.message);
  }
}

TEST_F(ServicesMaintenanceTest, ShowCardLayout) {
  ts.write_services({"ΠΡΩΤΟ"_cp, "ΔΕΥΤΕΡΟ"_cp});
  ts.t.term.press(kEnter).type("2").press(kEnter);  // item 2 is where it starts
  EXPECT_THROW(maintain_services_list(ts.session), OutOfKeys);  // waiting for a key
  EXPECT_EQ(ts.t.text(20, 3, 37), "Σ Τ Ο Ι Χ Ε Ι Α     Υ Π Η Ρ Ε Σ Ι Α Σ");  // two blanks, spread
  EXPECT_EQ(ts.t.attr(20, 3), kColourScheme.form_heading);
  EXPECT_EQ(ts.t.text(64, 4, 10), "α/α   0002");
  EXPECT_EQ(ts.t.attr(70, 4), kColourScheme.title);
  EXPECT_EQ(ts.t.text(3, 6, 29), "Τίτλος υπηρεσίας      ΔΕΥΤΕΡΟ");
  EXPECT_EQ(ts.t.attr(25, 6), kColourScheme.title);  // the title as the menu frame shows it
  EXPECT_EQ(ts.t.attr(25, 9), kColourScheme.normal);
  EXPECT_EQ(ts.t.text(3, 7, 18), "( α/α είδος πολη )");
  EXPECT_EQ(ts.t.text(1, 8, 1), "┌");
  EXPECT_EQ(ts.t.text(62, 17, 1), "┘");
  EXPECT_EQ(ts.t.text(3, 16, 26), "Ονομα Αρχείου         SCH2");
  EXPECT_NE(ts.t.text(1, 25, 80).find("Πάτα ένα πλήκτρο"), std::string::npos);
}

}  // namespace
}  // namespace payroll
