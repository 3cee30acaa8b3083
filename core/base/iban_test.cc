#include "core/base/iban.h"

#include <gtest/gtest.h>

#include <string>

namespace payroll {
namespace {

struct Case {
  std::string iban;
  IbanFault fault;
};

// The valid IBANs are the registry's examples; the check digits of the misplaced cases were
// worked out anew so that only the place of a character is wrong.
TEST(Iban, Faults) {
  const Case cases[] = {
      {"GR1601101250000000012300695", IbanFault::none},
      {"GR9201101250000000012300ABC", IbanFault::none},  // letters in the Greek account
      {"DE89370400440532013000", IbanFault::none},
      {"GB29NWBK60161331926819", IbanFault::none},
      {"FR1420041010050500013M02606", IbanFault::none},
      {"MT84MALT011000012345MTLCAST001S", IbanFault::none},
      {"IT60X0542811101000000123456", IbanFault::none},
      {"NO9386011117947", IbanFault::none},  // the shortest
      {"GR1701101250000000012300695", IbanFault::wrong_check_digits},
      {"GR1601101250000000013200695", IbanFault::wrong_check_digits},  // two digits swapped
      {"GR160110125000000001230069", IbanFault::wrong_length},
      {"GR16011012500000000123006950", IbanFault::wrong_length},
      {"DE47370400440532013A00", IbanFault::misplaced_character},  // German accounts are digits
      {"GB321WBK60161331926819", IbanFault::misplaced_character},  // the bank code is letters
      {"GRA601101250000000012300695", IbanFault::misplaced_character},  // check digit a letter
      {"GR16011012500000000123-0695", IbanFault::misplaced_character},
      {"US64SVBKUS6S3300958879", IbanFault::unknown_country},  // outside SEPA
      {"gr1601101250000000012300695", IbanFault::unknown_country},  // not yet electronic form
      {"", IbanFault::unknown_country},
  };
  for (const Case& c : cases) EXPECT_EQ(iban_fault(c.iban), c.fault) << c.iban;
}

TEST(Iban, ElectronicFormOfThePaperForm) {
  EXPECT_EQ(iban_electronic_form(" gr16 0110 1250 0000 0001 2300 695 "),
            "GR1601101250000000012300695");
}

}  // namespace
}  // namespace payroll
