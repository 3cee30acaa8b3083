/*
 * Drives the bank dialog with scripted keys and checks both what it draws and what it leaves in
 * the caller's values. The scripts rely on the highlight starting on the continue row and
 * returning there after each change, so the kUp presses count from the bottom row. Dialog texts
 * are CP737 while the expected screen texts are UTF-8, which is why some strings are converted
 * before they are measured or compared.
 */
#include "screens/bank_dialog_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/cp737.h"
#include "platform/keys.h"
#include "ui/screen_testing.h"

namespace payroll {
namespace {

using keys::kEnter;
using keys::kEsc;
using keys::kHome;
using keys::kUp;

// The year given to a date typed without one: 1/2 becomes 1 February 2025.
constexpr int kShortYear = 25;

// Starting values shared by the tests, also for other banks. What is not set here keeps its
// default, such as payroll number 0 and charge 0.00.
BankDialog eurobank_values() {
  BankDialog d;
  d.debit_date = {16, 12, 2024};  // a Monday
  d.reason = "ΙΑΝΟΥΑΡΙΟΣ 2025"_cp;
  return d;
}

/// Runs the dialog until the scripted keys run out, so the screen shows it still open.
void run_open(TestScreen& t, BankFormat bank, BankDialog d) {
  // The dialog is left by the exception, so nothing useful comes back in d and a copy is enough.
  EXPECT_THROW(edit_bank_dialog(t.screen, bank, d, kShortYear), OutOfKeys);
}

struct Layout {
  BankFormat bank;
  BankDialog values;
  // Follows from the pop-up's width. Where the shown date is the widest value, the width is 48,
  // the frame starts at (80 - 48) / 2 = 16 and the inside at 17.
  int x;  // first column inside the frame
  std::vector<std::string> rows;
};

TEST(BankDialogScreen, EachBankShowsItsRowsWithTheHighlightOnContinue) {
  BankDialog piraeus = eurobank_values();
  piraeus.charge = 0.30;
  piraeus.file_name = "SCH1";
  piraeus.disk_number = 1;
  BankDialog alpha;
  alpha.debit_date = {16, 12, 2024};
  BankDialog agrotiki;
  agrotiki.debit_date = {13, 12, 2024};  // a Friday
  agrotiki.output = "C:\\euro\\pay.dat";
  const std::vector<Layout> layouts = {
      {BankFormat::eurobank, eurobank_values(), 13,
       {" Α/Α Μισθοδοσίας     :  0", " Ημερομηνία Χρέωσης  :  16/12/2024 (  Δευτέρα )",
        " Αιτιολόγηση         :  ΙΑΝΟΥΑΡΙΟΣ 2025", " Ποσό κράτησης       :  0.00"}},
      {BankFormat::piraeus, piraeus, 17,
       {" Ημερομηνία Χρέωσης  :  16/12/2024 (  Δευτέρα )",
        " Περιγραφή           :  ΙΑΝΟΥΑΡΙΟΣ 2025", " Ποσό κράτησης       :  0.30",
        " Ονομα Αρχείου       :  SCH1", " Α/Α Δισκέτας        :  1"}},
      {BankFormat::alpha, alpha, 17,
       {" Α/Α Δισκέτας        :  0", " Ημερομηνία Χρέωσης  :  16/12/2024 (  Δευτέρα )",
        " Αιτιολόγηση         :   ", " Ποσό κράτησης       :  0.00"}},
      {BankFormat::agrotiki, agrotiki, 17,
       {" Ημερομηνία Χρέωσης  :  13/12/2024 ( Παρασκευή)",
        " Θέση Αρχείου        :  C:\\euro\\pay.dat"}},
  };
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.rows[0]);
    TestScreen t;
    run_open(t, layout.bank, layout.values);
    for (std::size_t i = 0; i < layout.rows.size(); ++i) {
      // Measured in CP737, where a character is one byte and so one column. The UTF-8 size would
      // count each Greek letter twice and read past the row.
      const int length = static_cast<int>(utf8_to_cp737(layout.rows[i]).size());
      // The frame's top edge is on row 9, so the first value row is 10.
      EXPECT_EQ(t.text(layout.x, 10 + static_cast<int>(i), length), layout.rows[i]);
    }
    const int last = 10 + static_cast<int>(layout.rows.size());
    EXPECT_EQ(t.text(layout.x, last, 11), " Συνέχεια..");
    EXPECT_EQ(t.attr(layout.x, last), t.screen.colours().highlight);
    // The row just above must be plain, which shows that the highlight lies on the continue row
    // alone.
    EXPECT_EQ(t.attr(layout.x, last - 1), t.screen.colours().normal);
    EXPECT_EQ(t.text(layout.x - 1, 9, 1), "┌");
  }
}

TEST(BankDialogScreen, ValuesAreTypedAfreshAndTheHighlightReturnsToContinue) {
  TestScreen t;
  t.term.press({kHome, kEnter}).type("99999").press(kEnter);          // payroll number, 5 digits
  // Four value rows stand above the continue row, so one kUp reaches the charge, two the reason
  // and three the date.
  t.term.press({kUp, kEnter}).type(".3").press(kEnter);               // charge
  t.term.press({kUp, kUp, kEnter}).type("ΔΩΡΟ ΠΑΣΧΑ 2025").press(kEnter);  // reason
  t.term.press({kUp, kUp, kUp, kEnter}).type("1/2").press(kEnter);    // date without its year
  t.term.press(kEnter);                                                // Συνέχεια..
  BankDialog d = eurobank_values();
  ASSERT_TRUE(edit_bank_dialog(t.screen, BankFormat::eurobank, d, kShortYear));
  EXPECT_EQ(d.payroll_number, 99999);
  EXPECT_DOUBLE_EQ(d.charge, 0.30);
  EXPECT_EQ(d.reason, "ΔΩΡΟ ΠΑΣΧΑ 2025"_cp);
  EXPECT_EQ(d.debit_date, (Date{1, 2, 2025}));
}

TEST(BankDialogScreen, ValuesARowCannotTakeBeepAndKeepTheOldOne) {
  TestScreen t;
  // This bank has five value rows: three kUp reach the charge, two the file name and one the disk
  // number.
  t.term.press({kUp, kUp, kUp, kEnter}).type("-1").press(kEnter);          // negative charge
  t.term.press({kUp, kUp, kEnter}).press(kEnter);                          // empty file name
  t.term.press({kUp, kEnter}).type("123").press(kEnter);                   // 2 digits only
  t.term.press(kEnter);
  BankDialog d = eurobank_values();
  d.charge = 0.30;
  d.file_name = "SCH1";
  d.disk_number = 1;
  ASSERT_TRUE(edit_bank_dialog(t.screen, BankFormat::piraeus, d, kShortYear));
  EXPECT_EQ(t.term.bell_count(), 3);  // two refused values and the third digit
  EXPECT_EQ(d.debit_date, (Date{16, 12, 2024}));
  EXPECT_DOUBLE_EQ(d.charge, 0.30);
  EXPECT_EQ(d.file_name, "SCH1");
  // The field itself turns away the third digit, so the first two remain and are stored as a valid
  // value.
  EXPECT_EQ(d.disk_number, 12);
}

// The date is typed as the row shows it, and a day the calendar lacks is asked again with
// the reason on the message row (the old value was 16/12/2024).
TEST(BankDialogScreen, TheDebitDateIsADayOfTheCalendarTypedAsShown) {
  TestScreen t;
  // Screens are recorded from the start because the message on row 24 is gone by the time the
  // dialog returns.
  t.term.record_screens();
  t.term.press({kHome, kEnter}).type("31/02/2027").press(kEnter);
  const std::size_t asked_again = 14;  // the screen at the first key of the next entry
  t.term.type("15/01/2027").press(kEnter);
  t.term.press(kEnter);
  BankDialog d = eurobank_values();
  ASSERT_TRUE(edit_bank_dialog(t.screen, BankFormat::piraeus, d, kShortYear));
  EXPECT_EQ(d.debit_date, (Date{15, 1, 2027}));  // not 15/01/2020 of its first 8 characters
  std::string row24;
  // Index 23 is row 24, since the recorded rows count from 0.
  for (const Cell& c : t.term.screens_at_keys()[asked_again][23]) row24 += static_cast<char>(c.ch);
  // Cut to 30 characters while still in CP737; cutting after the conversion would count bytes and
  // could split a letter.
  EXPECT_EQ(cp737_to_utf8(row24.substr(0, 30)), "Δεν υπάρχει αυτή η ημερομηνία:");
  EXPECT_EQ(t.text(1, 24, 80), std::string(80, ' '));  // gone with the dialog
  // The one beep belongs to 31/02/2027; the second date is taken silently.
  EXPECT_EQ(t.term.bell_count(), 1);
}

TEST(BankDialogScreen, EscInTheListOrInAFieldLeavesTheValuesUntouched) {
  // The second script completes a change to 7 before Esc stops the typing of 8. Payroll number 0
  // afterwards shows that finished changes are dropped too.
  const std::vector<std::vector<int>> scripts = {
      {kEsc},
      {kHome, kEnter, '7', kEnter, kHome, kEnter, '8', kEsc},
  };
  for (const std::vector<int>& keys : scripts) {
    TestScreen t;
    t.term.press(keys);
    BankDialog d = eurobank_values();
    EXPECT_FALSE(edit_bank_dialog(t.screen, BankFormat::eurobank, d, kShortYear));
    EXPECT_EQ(d.payroll_number, 0);
    // With no keys left over, the dialog ended at the last Esc and not before it.
    EXPECT_EQ(t.term.keys_left(), 0u);
    // Column 12, row 9 is where this bank's frame has its corner while the dialog is open.
    EXPECT_NE(t.text(12, 9, 1), "┌");  // the pop-up is gone
  }
}

}  // namespace
}  // namespace payroll
