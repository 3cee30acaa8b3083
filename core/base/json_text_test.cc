#include "core/base/json_text.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"

namespace payroll {
namespace {

TEST(JsonText, GreekInUtf8AndTheSpecialCharactersEscaped) {
  EXPECT_EQ(json_text("ΑΒΓ"_cp), "\"ΑΒΓ\"");
  EXPECT_EQ(json_text("a\"b\\c"), "\"a\\\"b\\\\c\"");
  EXPECT_EQ(json_text(std::string("x\ny\x01", 4)), "\"x\\u000ay\\u0001\"");
  EXPECT_EQ(json_text(""), "\"\"");
}

}  // namespace
}  // namespace payroll
