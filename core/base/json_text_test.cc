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
  // Box drawing is three bytes of UTF-8; DEL is no control of JSON; 255 is the no-break space.
  EXPECT_EQ(json_text("╔═░"_cp), "\"╔═░\"");
  EXPECT_EQ(json_text("\x7f\xff"), "\"\x7f\xc2\xa0\"");
}

// A text longer than the buffer's room, put after bytes that nearly fill it, goes through
// whole and in order.
TEST(JsonText, ALongTextInTheBufferKeepsItsOrder) {
  std::string text;
  std::string want = "\"";
  for (int i = 0; i < 1000; ++i) {
    text += "Α\"\x1f"_cp;
    want += "Α\\\"\\u001f";
  }
  want += '"';
  const std::string held(OutputBuffer::kCapacity - 3, 'x');
  StringOutput out;
  OutputBuffer buffer(out);
  buffer.put(held);
  put_json_text(buffer, text);
  buffer.flush();
  EXPECT_EQ(out.text(), held + want);
  EXPECT_EQ(json_text(text), want);
}

}  // namespace
}  // namespace payroll
