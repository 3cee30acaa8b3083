/*
 * Takes codes through the whole chain, from text to stored line to parsed value to typed keys, and
 * parses blank and damaged lines directly.
 */
#include "store/access_code.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"

namespace payroll {
namespace {

TEST(AccessCodeTest, StoredLineKeepsLengthAndHashNotTheCode) {
  std::string line = access_code_line("κλειδι"_cp);
  // Code page 737 holds each Greek letter in one byte, so six letters give length 6.
  EXPECT_EQ(line.substr(0, 2), "6 ");
  EXPECT_EQ(line.find("ΚΛΕΙΔΙ"_cp), std::string::npos);
  EXPECT_EQ(line.find("κλειδι"_cp), std::string::npos);
  AccessCode code = parse_access_code(line + "   ");  // trailing blanks are trimmed
  EXPECT_EQ(code.length, 6);
  EXPECT_TRUE(access_code_accepts(code, "ΚΛΕΙΔΙ"_cp));  // the keys arrive in capitals
  EXPECT_FALSE(access_code_accepts(code, "ΚΛΕΙΔΑ"_cp));
}

TEST(AccessCodeTest, LongCodesCompareTheirFirstEight) {
  AccessCode code = parse_access_code(access_code_line("ABCDEFGHIJ"));
  EXPECT_EQ(code.length, 10);  // ten keys are read ...
  EXPECT_TRUE(access_code_accepts(code, "ABCDEFGH"));  // ... and eight kept
}

TEST(AccessCodeTest, EmptyLineMeansNoCodeAndDamagedLinesLock) {
  EXPECT_TRUE(parse_access_code("").none());
  EXPECT_TRUE(parse_access_code("    ").none());
  EXPECT_TRUE(access_code_accepts(parse_access_code(""), ""));
  // In order: no blank, a hash without $, a length that is no number, a length of 0, and a line
  // whose only blank is trimmed away, leaving "4" without a hash.
  for (std::string_view damaged : {"SECRET", "4 plain", "x $argon2id$", "0 $argon2id$x", "4 "}) {
    AccessCode code = parse_access_code(damaged);
    EXPECT_FALSE(code.none()) << damaged;
    EXPECT_FALSE(access_code_accepts(code, "SECRET")) << damaged;
    EXPECT_FALSE(access_code_accepts(code, "")) << damaged;
  }
}

}  // namespace
}  // namespace payroll
