#include "exports/psp_person.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"

namespace payroll {
namespace {

// A person kept from one employee to the next takes every field of the next record: a short
// name after a long one keeps nothing of it, and a substitute after a permanent employee has
// no loans and no court orders.
TEST(PspPerson, APersonReadAgainHoldsTheNextRecordAlone) {
  EmployeeRecord permanent = EmployeeRecord::new_record();
  permanent.set_surname("ΚΩΝΣΤΑΝΤΙΝΟΠΟΥΛΟΣ   "_cp);
  permanent.set_first_name("ΧΑΡΑΛΑΜΠΟΣ"_cp);
  permanent.set_iban("0110125000000001234567890");
  permanent.set_register_no("123456");
  permanent.set_pay_grade(7);
  permanent.set_loan(LoanSlot::teady, Loan{25, {}, "TEADY-0001"});
  permanent.set_loan(LoanSlot::mtpy, Loan{15, {}, "MTPY-00002"});
  permanent.set_garnishment(100);
  permanent.set_alimony(50);

  SubpayRecord substitute = SubpayRecord::new_record(2010);
  substitute.set_surname("ΡΗΓΑ"_cp);
  substitute.set_first_name("ΙΩ"_cp);
  substitute.set_iban("0260");
  substitute.set_register_no("9");
  substitute.set_tax_id("111111111");
  substitute.set_deduction_kind(4);

  PspPerson person;
  read_psp_person(permanent, person);
  EXPECT_EQ(person.surname, "ΚΩΝΣΤΑΝΤΙΝΟΠΟΥΛΟΣ   "_cp);  // as stored, blanks and all
  EXPECT_EQ(person.teady_loan_code, "TEADY-0001");
  EXPECT_EQ(person.mtpy_loan_code, "MTPY-00002");
  EXPECT_EQ(person.garnishment, 100);
  EXPECT_EQ(person.alimony, 50);

  read_psp_person(substitute, person);
  EXPECT_EQ(person.surname, "ΡΗΓΑ"_cp);
  EXPECT_EQ(person.first_name, "ΙΩ"_cp);
  EXPECT_EQ(person.iban, "0260");
  EXPECT_EQ(person.register_no, "9");
  EXPECT_EQ(person.tax_id, "111111111");
  EXPECT_EQ(person.pay_grade, 18);  // a new substitute's default
  EXPECT_EQ(person.deduction_kind, 4);
  EXPECT_EQ(person.teady_loan_code, "");
  EXPECT_EQ(person.mtpy_loan_code, "");
  EXPECT_EQ(person.garnishment, 0);
  EXPECT_EQ(person.alimony, 0);
}

}  // namespace
}  // namespace payroll
