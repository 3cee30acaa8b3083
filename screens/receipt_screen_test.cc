/*
 * Plays whole receipt sessions on a headless terminal and checks what reached the screen and the
 * captured printer text. All keys are queued before pay_receipts is called, so they must stand in
 * the order the program asks: the service, seven form answers, the reply to the question, then
 * whatever the returning form needs. The fixture covers an employee file with one deleted record,
 * and a separate test covers the substitutes' records of subpay.
 */
#include "screens/receipt_screen.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "platform/keys.h"
#include "screens/statement_screens_testing.h"
#include "shell/session_testing.h"
#include "store/staff_file.h"

namespace payroll {
namespace {

using keys::kEnter;
using keys::kEsc;
using testing::capture_printer;
using testing::statement_employee;

struct ReceiptScreenTest : ::testing::Test {
  void SetUp() override {
    ts.write_services({"ΠΡΩΤΟ"_cp});
    EmployeeRecord gone = statement_employee("ΔΙΑΓΡΑΜΜΕΝΟΣ", "ΚΩΣΤΑΣ");
    // List order 0 marks the deleted employee. The record stands first in the file, so code that
    // simply took record 1 for the sample would show the wrong name.
    gone.set_list_order(0);
    const std::vector<EmployeeRecord> staff = {gone, statement_employee("ΑΛΦΑ", "ΑΝΝΑ"),
                                               statement_employee("ΒΗΤΑ", "ΒΑΣΩ")};
    write_whole_file(ts.in_folder("SCH1.eap"), employee_file_bytes(staff));
    capture_printer(ts.session, printed);
    ts.t.term.type("1").press(kEnter);  // the service
  }
  void fill_form() {
    for (const char* value : {"ΣΥΛΛΟΓΟΣ", "Α ΑΘΗΝΩΝ", "15.00", "Συνδρομή 2027", "Athens",
                              "15/03/2027", "ΤΑΜΙΑΣ"})
      ts.t.term.type(value).press(kEnter);
  }
  TestSession ts;
  std::string printed;
};

TEST_F(ReceiptScreenTest, ReceiptsOfTheLiveEmployeesOnYesThenTheFormAgain) {
  fill_form();
  ts.t.term.type("ν");                              // Να συνεχίσω; yes
  for (int i = 0; i < 7; ++i) ts.t.term.press(kEnter);  // the form again, values kept
  ts.t.term.type("ο").press(kEsc);                  // no, then Esc on the form
  pay_receipts(ts.session);
  EXPECT_EQ(printed.find("ΔΙΑΓΡΑΜΜΕΝΟΣ"_cp), std::string::npos);
  const std::size_t alfa = printed.find("κ. ΑΛΦΑ ΑΝΝΑ το ποσό των 15.00 ΕΥΡΩ"_cp);
  const std::size_t vita = printed.find("κ. ΒΗΤΑ ΒΑΣΩ το ποσό των 15.00 ΕΥΡΩ"_cp);
  // find gives npos, the largest size_t, for a missing text, so this order check alone would pass
  // without the second receipt. The next check rules that out.
  EXPECT_LT(alfa, vita);
  EXPECT_NE(vita, std::string::npos);
  // The literal is in two pieces because a hex escape swallows following hex digits: "\x1BC" would
  // be read as one number.
  EXPECT_EQ(printed.substr(0, 3), "\x1B" "C\x16");
  // One batch: the second form was answered Ο.
  EXPECT_EQ(printed.find("\x1B" "C\x16", 1), std::string::npos);
}

TEST_F(ReceiptScreenTest, SampleForTheFirstLiveEmployeeAndEscAtTheQuestionPrintsNothing) {
  fill_form();
  ts.t.term.press(kEsc);
  pay_receipts(ts.session);
  EXPECT_EQ(ts.t.text(1, 10, 39), "        κ. ΑΛΦΑ ΑΝΝΑ το ποσό των 15.00 ");
  EXPECT_EQ(ts.t.text(41, 13, 18), "Athens  15/03/2027");
  EXPECT_EQ(printed, "");
}

TEST(ReceiptScreenSubpay, ReceiptsOfSubstituteStaff) {
  TestSession ts(Program::subpay);
  ts.write_services({"ΑΝΑΠΛΗΡΩΤΕΣ"_cp});
  SubpayRecord r = SubpayRecord::new_record(2027);
  r.set_list_order(1);
  r.set_surname("ΓΑΜΑ"_cp);
  r.set_first_name("ΓΙΩΤΑ"_cp);
  write_whole_file(ts.in_folder("SCH1.eap"), std::string(r.bytes().begin(), r.bytes().end()));
  std::string printed;
  capture_printer(ts.session, printed);
  ts.t.term.type("1").press(kEnter);
  // The amount is free text and is printed as typed: the answer 1 comes out as "1 ΕΥΡΩ", with no
  // decimals added.
  for (int i = 0; i < 7; ++i) ts.t.term.type("1").press(kEnter);
  ts.t.term.type("ν").press(kEsc);
  pay_receipts(ts.session);
  EXPECT_NE(printed.find("κ. ΓΑΜΑ ΓΙΩΤΑ το ποσό των 1 ΕΥΡΩ"_cp), std::string::npos);
}

}  // namespace
}  // namespace payroll
