/*
 * Checks when OutputBuffer lets its bytes go, that they leave in the order they were put, and that
 * padding and numbers written in place give the same text as the string functions. Each test puts
 * pieces through a buffer over an output declared before it, since the buffer keeps only a
 * reference. The output is read after flush(), except where a test looks at what went out early or
 * was dropped. RecordingOutput serves the tests that look at single writes; the others compare the
 * whole text.
 */
#include "core/base/output_buffer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/base/text.h"

namespace payroll {
namespace {

// Records each write apart, so a test sees when the bytes left the buffer.
class RecordingOutput final : public ReportOutput {
 public:
  // Copies the bytes, because the view may point into the buffer's own array, which later pieces
  // overwrite.
  void write(std::string_view bytes) override { writes.emplace_back(bytes); }
  // The writes joined, for checks on order that should not depend on where the buffer split them.
  std::string all() const {
    std::string text;
    for (const std::string& w : writes) text += w;
    return text;
  }
  std::vector<std::string> writes;
};

TEST(OutputBuffer, HoldsThePiecesUntilFlushThenWritesThemInOnePiece) {
  RecordingOutput out;
  OutputBuffer buffer(out);
  buffer.put("<de code=\"");
  buffer.put('5');
  buffer.put(std::string_view{});  // a view of no bytes, with no pointer behind it
  buffer.put("\"/>");
  EXPECT_TRUE(out.writes.empty());
  buffer.flush();
  EXPECT_EQ(out.writes, std::vector<std::string>{"<de code=\"5\"/>"});
  buffer.flush();  // nothing held: nothing written
  EXPECT_EQ(out.writes.size(), 1u);
}

TEST(OutputBuffer, APieceBeyondTheRoomLeftKeepsTheOrderOfTheBytes) {
  RecordingOutput out;
  OutputBuffer buffer(out);
  const std::string held(OutputBuffer::kCapacity - 3, 'a');
  const std::string next(10, 'b');
  const std::string longer_than_the_buffer(OutputBuffer::kCapacity + 1, 'c');
  buffer.put(held);
  buffer.put(next);  // does not fit: the held bytes go first
  EXPECT_EQ(out.writes, std::vector<std::string>{held});
  buffer.put(longer_than_the_buffer);  // written as it is, after what was held
  buffer.put("d");
  // The "d" leaves 4095 bytes free, so the first chunk of 4096 sends it out alone. Each later
  // chunk sends out the one before it, and the last waits for flush().
  buffer.put_repeated('e', 3 * static_cast<int>(OutputBuffer::kCapacity));
  buffer.flush();
  EXPECT_EQ(out.all(), held + next + longer_than_the_buffer + "d" +
                           std::string(3 * OutputBuffer::kCapacity, 'e'));
}

TEST(OutputBuffer, DropsWhatItHoldsWhenDestroyedUnflushed) {
  RecordingOutput out;
  {
    // The inner scope ends the buffer's life while the output still exists to be checked.
    OutputBuffer buffer(out);
    buffer.put("half a line");
  }
  EXPECT_TRUE(out.writes.empty());
}

TEST(OutputBuffer, LeftAlignedTextsAsPadMakesThem) {
  struct Case {
    std::string_view text;
    int width;
  };
  const Case cases[] = {{"ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΙΩΡΓΟΣ"_cp, 18}, {"ΝΙΚΟΥ"_cp, 18}, {"", 15},
                        {"5000000001", 15},          {"ABC", 3},    {"ABC", 0},
                        {"ABC", -4},                 {"A", 1},
                        {std::string_view{}, 4}};
  for (const Case& c : cases) {
    StringOutput out;
    OutputBuffer buffer(out);
    buffer.put_left(c.text, c.width);
    // A count below zero must add nothing, so the expected text stays that of pad() alone.
    buffer.put_repeated(' ', -2);
    buffer.flush();
    EXPECT_EQ(out.text(), pad(c.text, c.width, 'L')) << c.text << " width " << c.width;
  }
}

TEST(OutputBuffer, RightAlignedTextsFilledInFrontOrCutAtTheirEnd) {
  struct Case {
    std::string_view text;
    int width;
    std::string_view expected;
  };
  // Cutting keeps the front of a text even when it is right-aligned: "ABCDEF" in 4 gives "ABCD",
  // not "CDEF".
  const Case cases[] = {{"5000000001", 15, "     5000000001"}, {"ABCDEF", 4, "ABCD"},
                        {"ABC", 3, "ABC"}, {"ABC", 0, ""}, {"ABC", -2, ""},
                        {std::string_view{}, 2, "  "}};
  for (const Case& c : cases) {
    StringOutput out;
    OutputBuffer buffer(out);
    buffer.put_right(c.text, c.width);
    buffer.flush();
    EXPECT_EQ(out.text(), c.expected) << c.text << " width " << c.width;
  }
}

TEST(OutputBuffer, AmountsOfZeroOrLessLeftBlank) {
  StringOutput out;
  OutputBuffer buffer(out);
  buffer.put_amount_or_blank(12.5, 6, 2);
  buffer.put('|');
  buffer.put_amount_or_blank(0.0, 6, 2);
  buffer.put('|');
  buffer.put_amount_or_blank(-3.25, 4, 1);
  buffer.put('|');
  buffer.put_amount_or_blank(2.5, 5, 1);
  buffer.flush();
  EXPECT_EQ(out.text(), " 12.50|      |    |  2.5");
}

// An amount put as the buffer fills: what is held goes out first, then the padded amount.
TEST(OutputBuffer, AnAmountPutIntoAFullBufferFollowsWhatItHeld) {
  StringOutput out;
  OutputBuffer buffer(out);
  const std::string held(OutputBuffer::kCapacity - 5, 'x');
  buffer.put(held);
  // Five bytes are free but put_amount() asks for a run of 32, so the held bytes go out first.
  // Only 10 of the 32 are committed, so the next amount starts right behind this one, over the
  // spare blanks.
  buffer.put_amount(-1234.5, 10, 2);
  buffer.put_amount(7, 3, 0);
  buffer.flush();
  EXPECT_EQ(out.text(), held + "  -1234.50  7");
}

TEST(OutputBuffer, AmountsAndWholeNumbersAsTheirTexts) {
  const double values[] = {0.0, -0.0, 12.345, -12.345, 0.005, -0.004, 1234567.891, 1e20, -1e300,
                           std::numeric_limits<double>::quiet_NaN(),
                           -std::numeric_limits<double>::infinity()};
  for (double x : values) {
    // Width 40 exceeds the run of 32 blanks, so its padding goes through put_repeated().
    for (int width : {-1, 0, 1, 3, 12, 40}) {
      // 25 decimals are more than a ScaledAmount takes, which sends even small values through
      // put_amount_chars().
      for (int decimals : {0, 2, 25}) {
        StringOutput out;
        OutputBuffer buffer(out);
        buffer.put_amount(x, width, decimals);
        buffer.flush();
        EXPECT_EQ(out.text(), amount_text(x, width, decimals))
            << x << " width " << width << " decimals " << decimals;
      }
    }
  }
  StringOutput out;
  OutputBuffer buffer(out);
  // The expected text takes long as 64 bits; LONG_MIN is then the longest at 20 characters, within
  // the 24 that put_int() reserves.
  for (long n : {0L, 7L, -45L, LONG_MAX, LONG_MIN}) {
    buffer.put_int(n);
    buffer.put(' ');
  }
  buffer.flush();
  EXPECT_EQ(out.text(), "0 7 -45 9223372036854775807 -9223372036854775808 ");
}

}  // namespace
}  // namespace payroll
