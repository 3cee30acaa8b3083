/*
 * Runs the payment over three employees held in memory and compares the file and the listing with
 * the expected text, byte for byte. The fixture gives each employee a different case: slots 1 and
 * 13 written, no slot written, and slot 1 alone with a short account and a short father's name.
 * One test checks the whole output for a month, the other the choice of item and the totals for a
 * bonus.
 */
#include "reports/register/register_printouts_agrotiki.h"

#include <gtest/gtest.h>

#include <sstream>

#include "reports/register/register_printouts_testing.h"

namespace payroll {
namespace {

using testing::lines;
using testing::post;

std::string b(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

struct AgrotikiFromRegisterTest : ::testing::Test {
  void SetUp() override {
    EmployeeRecord a = testing::person("ΑΛΦΑ", "ΑΝΝΑ");
    a.set_father_name("ΓΕΩΡΓΙΟΣ"_cp);
    a.set_bank_account("012345678901234");
    RegisterRecord ra;
    // The halves differ, so paying the wrong one, or the whole 800, would change the total.
    post(ra, 1, {{42, 800}, {43, 400.50}, {44, 399.50}});
    post(ra, 13, {{42, 250}});
    f.add(a, ra);
    // Placed between the two who are paid, so a slip in pairing the two files by record number
    // would show in the output.
    f.add(testing::person("ΓΑΜΑ", "ΓΙΩΤΑ"), RegisterRecord());  // not paid in January
    EmployeeRecord c = testing::person("ΒΗΤΑ", "ΒΑΣΩ");
    c.set_father_name("ΚΩ"_cp);
    c.set_bank_account("555");
    RegisterRecord rc;
    post(rc, 1, {{43, 100}});
    f.add(c, rc);
    bank.service = {"", "12345  ", "678 "};
    bank.today = Date{15, 1, 2011};
    dialog.debit_date = Date{26, 1, 2011};
  }
  testing::PrintoutFixture f;
  BankContext bank;
  BankDialog dialog;
  std::ostringstream file;
};

TEST_F(AgrotikiFromRegisterTest, FirstHalfOfAMonthWithTheFathersInitials) {
  const BankTotals totals =
      agrotiki_from_register(f.context(), f.sources(), {1, false}, dialog, bank, "a:\\pay.dat", file);
  EXPECT_EQ(totals.employees, 2);
  EXPECT_DOUBLE_EQ(totals.sent, 500.50);
  // Amounts are in cents with leading zeros: 400.50 is 40050 and 100.00 is 10000, and the last
  // record carries their sum, 50050. ΚΩ is filled to four characters, so the fields after it keep
  // their place.
  const std::string expected_file =
      "1" "43" "12345" "15012011" + b(94) +
      "2" "12345" "678" "0123456789012" + b(20) + "EUR" "0000000040050" "3" +
      utf8_to_cp737("ΑΛΦΑ") + b(16) + utf8_to_cp737("ΑΝΝΑ") + b(2) + utf8_to_cp737("ΓΕΩΡ") + b(10) +
      "26012011" + b(2) +
      "2" "12345" "678" "555" + b(10) + b(20) + "EUR" "0000000010000" "3" + utf8_to_cp737("ΒΗΤΑ") +
      b(16) + utf8_to_cp737("ΒΑΣΩ") + b(2) + utf8_to_cp737("ΚΩ") + b(2) + b(10) + "26012011" + b(2) +
      "3" "43" "12345" "0000002" "000000000050050" + b(80);
  EXPECT_EQ(file.str(), expected_file);
  EXPECT_EQ(f.printed(),
            cp737_to_utf8(lines({"0123456789012ΑΛΦΑ ΑΝΝΑ" + b(21) + "     400.50",
                                 "555" + b(10) + "ΒΗΤΑ ΒΑΣΩ" + b(21) + "     100.00", std::string(62, '-'),
                                 "  Ατομα :      2    Ποσό :        500.50        Ημ. Πληρωμής :26/01/2011  a:\\pay.dat"}) +
                          "\f"));
}

TEST_F(AgrotikiFromRegisterTest, SecondHalfOrTheWholeNetOfABonus) {
  RegisterRecord r;
  // The halves add up to 89.99, not 90, so a second half worked out as net less first half would
  // give 45 and fail.
  post(r, 2, {{42, 90}, {43, 45}, {44, 44.99}});
  post(r, 14, {{42, 120}, {43, 60}, {44, 60}});
  EXPECT_DOUBLE_EQ(register_payment(r, {2, false}), 45);
  EXPECT_NEAR(register_payment(r, {2, true}), 44.99, 1e-9);  // as the 6-byte real holds it
  EXPECT_DOUBLE_EQ(register_payment(r, {14, true}), 120);
  const BankTotals totals =
      agrotiki_from_register(f.context(), f.sources(), {13, false}, dialog, bank, "x", file);
  EXPECT_EQ(totals.employees, 1);
  EXPECT_DOUBLE_EQ(totals.sent, 250);
}

}  // namespace
}  // namespace payroll
