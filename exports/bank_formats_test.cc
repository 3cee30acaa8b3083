/*
 * Checks the bank table through its public functions: offered dates and values, row order, and the
 * names and places of payment files. Lists and dialogs are built in memory and today's date is
 * passed as a value, so the results depend on neither files nor the clock. No payment file is
 * converted here; the one call to write_bank_file expects a refusal.
 */
#include "exports/bank_formats.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <vector>

#include "core/base/cp737.h"

namespace payroll {
namespace {

TEST(BankFormats, InitialDebitDate) {
  struct Case {
    BankFormat bank;
    Date today;
    int pay_month, pay_year;
    Date expected;
  };
  // The cases stand on both sides of each rule's limit, 15 and 16 December for the common rule, 13
  // and 14 December for Αγροτική, where one day moves the result into another month and year.
  const std::vector<Case> cases = {
      // A January payroll goes back to December of the year before.
      {BankFormat::eurobank, {15, 12, 2024}, 1, 2025, {16, 12, 2024}},
      {BankFormat::eurobank, {16, 12, 2024}, 1, 2025, {1, 1, 2025}},
      {BankFormat::piraeus, {10, 5, 2025}, 6, 2025, {16, 5, 2025}},
      {BankFormat::alpha, {31, 5, 2025}, 6, 2025, {1, 6, 2025}},
      {BankFormat::agrotiki, {13, 12, 2024}, 1, 2025, {13, 12, 2024}},
      {BankFormat::agrotiki, {14, 12, 2024}, 1, 2025, {26, 1, 2025}},
      {BankFormat::agrotiki, {5, 3, 2025}, 4, 2025, {13, 3, 2025}},
  };
  for (const Case& c : cases) {
    // All cases share one EXPECT_EQ, so the trace is what tells which bank and day failed.
    SCOPED_TRACE(::testing::Message() << "bank " << static_cast<int>(c.bank) << " today "
                                      << c.today.day << "/" << c.today.month);
    EXPECT_EQ(initial_debit_date(c.bank, c.today, c.pay_month, c.pay_year), c.expected);
  }
}

TEST(BankFormats, InitialValuesPerBank) {
  BankList list;
  list.title = "ΙΑΝΟΥΑΡΙΟΣ 2025"_cp;
  // The 10th lies before the limits of both rules, so with a February payroll every date offered
  // below falls in January.
  const Date today{10, 1, 2025};

  BankDialog euro = initial_dialog(BankFormat::eurobank, list, "SCH1.el3", today, 2, 2025);
  EXPECT_EQ(euro.payroll_number, 0);
  EXPECT_EQ(euro.reason, list.title);
  EXPECT_DOUBLE_EQ(euro.charge, 0);
  EXPECT_EQ(euro.debit_date, (Date{16, 1, 2025}));

  BankDialog piraeus = initial_dialog(BankFormat::piraeus, list, "SCH1.el3", today, 2, 2025);
  EXPECT_EQ(piraeus.reason, list.title);
  EXPECT_DOUBLE_EQ(piraeus.charge, 0.30);
  EXPECT_EQ(piraeus.file_name, "SCH1");
  EXPECT_EQ(piraeus.disk_number, 1);
  // Ten characters stand before the dot, so this fails if the cut to 8 is lost; "SCH1" alone would
  // not show it.
  EXPECT_EQ(initial_dialog(BankFormat::piraeus, list, "ABCDEFGHIJ.el1", today, 2, 2025).file_name,
            "ABCDEFGH");

  BankDialog alpha = initial_dialog(BankFormat::alpha, list, "SCH1.el3", today, 2, 2025);
  // The list does have a title, so an empty reason shows that Alpha Bank does not take it over.
  EXPECT_EQ(alpha.reason, "");
  EXPECT_EQ(alpha.disk_number, 0);
  EXPECT_DOUBLE_EQ(alpha.charge, 0);

  BankDialog agrotiki = initial_dialog(BankFormat::agrotiki, list, "SCH1.el3", today, 2, 2025);
  EXPECT_EQ(agrotiki.output, "a:\\pay.dat");
  EXPECT_EQ(agrotiki.debit_date, (Date{13, 1, 2025}));

  BankDialog sepa = initial_dialog(BankFormat::sepa, list, "SCH1.el3", today, 2, 2025);
  EXPECT_EQ(sepa.output, "SCH1-el3.xml");
  EXPECT_EQ(sepa.debit_date, (Date{16, 1, 2025}));
}

// A row is found by its bank, so the rows must stand in the order of the enumeration.
TEST(BankFormats, RowsStandInTheOrderOfTheBankMenu) {
  const std::vector<std::string_view> menu = {" EuroBank  "_cp, " Πειραιώς "_cp, " Alpha Bank"_cp,
                                              " Αγροτική "_cp, " SEPA      "_cp};
  // An assertion that stops the test, because the loop indexes bank_formats() up to the menu's
  // size.
  ASSERT_EQ(bank_formats().size(), menu.size());
  for (std::size_t i = 0; i < menu.size(); ++i) {
    EXPECT_EQ(bank_formats()[i].menu_text, menu[i]);
    // Comparing addresses shows that the lookup returns this very row; two rows swapped in the
    // table would fail here.
    EXPECT_EQ(&bank_format(bank_formats()[i].bank), &bank_formats()[i]);
  }
}

TEST(BankFormats, PaymentFileGoesWhereItsBankPutsIt) {
  // One dialog serves all the banks, as each name rule reads only its own field: the payroll
  // number, the file name or the output.
  BankDialog dialog;
  dialog.payroll_number = 12;
  dialog.file_name = "SCH1";
  dialog.output = "SCH1-el3.xml";
  const std::string list = "PRINTS\\SCH1.el3";
  EXPECT_EQ(payment_file_name(BankFormat::eurobank, dialog, list), "a:F0000012.606");
  EXPECT_EQ(payment_file_name(BankFormat::piraeus, dialog, list), "PRINTS\\SCH1.pir");
  EXPECT_EQ(payment_file_name(BankFormat::alpha, dialog, list), "a:\\bank");
  EXPECT_EQ(payment_file_name(BankFormat::sepa, dialog, list), "PRINTS\\SCH1-el3.xml");
  dialog.output = "a:\\sepa.xml";  // a name with a drive or a folder goes where it says
  EXPECT_EQ(payment_file_name(BankFormat::sepa, dialog, list), "a:\\sepa.xml");
  // Αγροτική takes the output unchanged and never looks at the list's folder.
  EXPECT_EQ(payment_file_name(BankFormat::agrotiki, dialog, list), "a:\\sepa.xml");
  EXPECT_EQ(dos_folder_of("PRINTS\\SCH1.el3"), "PRINTS\\");
  EXPECT_EQ(dos_folder_of("SCH1.el3"), "");
}

TEST(BankFormats, TheSepaTransferHasNoConverter) {
  std::ostringstream out;
  EXPECT_THROW(write_bank_file(BankFormat::sepa, BankList{}, BankDialog{}, BankContext{}, out),
               std::invalid_argument);
  // The refusal must come before any byte reaches the stream.
  EXPECT_EQ(out.str(), "");
}

TEST(BankFormats, OutputNames) {
  BankDialog dialog;
  dialog.payroll_number = 12;
  // The trailing blanks must be gone before ".pir" is added, or they would end up inside the file
  // name.
  dialog.file_name = "SCH1    ";
  dialog.output = "a:\\misthoi.dat";
  EXPECT_EQ(bank_output_name(BankFormat::eurobank, dialog), "a:F0000012.606");
  EXPECT_EQ(bank_output_name(BankFormat::piraeus, dialog), "SCH1.pir");
  // Alpha Bank's name is fixed, so none of the values set above may change it.
  EXPECT_EQ(bank_output_name(BankFormat::alpha, dialog), "a:\\bank");
  EXPECT_EQ(bank_output_name(BankFormat::agrotiki, dialog), "a:\\misthoi.dat");
}

}  // namespace
}  // namespace payroll
