/*
 * Checks the field codec on buffers of a few bytes, comparing both the stored bytes and the values
 * read back. The tests of text contents share kCode and surround its field with the guard bytes
 * 'x' and 'y', so an access outside the field shows. The last tests cover fields past the end of
 * the buffer and the conversion from UTF-8.
 */
#include "core/records/field_codec.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

#include "core/base/cp737.h"
#include "core/base/real6.h"

namespace payroll {
namespace {

constexpr TextField kCode{1, 4, "code"};  // text[4] at offset 1, bytes 1..5

TEST(FieldCodecTest, WordsAndDatesAreLittleEndianAndDatesSigned) {
  std::array<std::uint8_t, 8> b{};
  write_word(b, 1, 0xBEEF);
  EXPECT_EQ(b[1], 0xEF);
  EXPECT_EQ(b[2], 0xBE);
  EXPECT_EQ(read_word(b, 1), 0xBEEF);

  // Six bytes from offset 2 fill the buffer exactly to its end and overwrite the high byte of the
  // word.
  write_date(b, 2, Date{-1, 12, 2024});
  // 2024 = 0x07E8; -1 = 0xFFFF
  EXPECT_EQ((std::array<std::uint8_t, 6>{b[2], b[3], b[4], b[5], b[6], b[7]}),
            (std::array<std::uint8_t, 6>{0xFF, 0xFF, 0x0C, 0x00, 0xE8, 0x07}));
  EXPECT_EQ(read_date(b, 2), (Date{-1, 12, 2024}));
}

TEST(FieldCodecTest, AnyNonZeroFlagReadsYesAndFlagsAreWrittenAsZeroOrOne) {
  std::array<std::uint8_t, 1> b{7};
  EXPECT_TRUE(read_flag(b, 0));
  write_flag(b, 0, true);
  EXPECT_EQ(b[0], 1);
  write_flag(b, 0, false);
  EXPECT_EQ(b[0], 0);
}

TEST(FieldCodecTest, MoneyIsStoredRoundedToCentsAndOtherRealsAsGiven) {
  Real6Bytes b{};
  write_money(b, 0, 12.345);
  EXPECT_EQ(b, encode_real6(12.35));
  // A half cent goes away from zero for negative amounts too: -2.35, not -2.34.
  write_money(b, 0, -2.345);
  EXPECT_EQ(b, encode_real6(-2.35));
  write_real(b, 0, 0.125);  // e.g. hours: 0.125 = 2^-3, exact in the format
  EXPECT_EQ(read_real(b, 0), 0.125);
}

TEST(FieldCodecTest, LengthByteAboveCapacityReadsAsCapacity) {
  struct Case {
    std::uint8_t length;
    std::string expected;
  };
  // 4 is the capacity itself, 5 the first length past it and 255 the largest a byte can hold.
  const Case cases[] = {{0, ""}, {2, "AB"}, {4, "ABCD"}, {5, "ABCD"}, {255, "ABCD"}};
  for (const Case& c : cases) {
    std::array<std::uint8_t, 7> b{'x', c.length, 'A', 'B', 'C', 'D', 'y'};
    EXPECT_EQ(read_text(b, kCode), c.expected) << "length byte " << int{c.length};
  }
}

TEST(FieldCodecTest, ShorterTextLeavesTheBytesAfterItsLengthAsTheyWere) {
  std::array<std::uint8_t, 7> b{'x', 4, 'A', 'B', 'C', 'D', 'y'};
  write_text(b, kCode, "Ω"_cp);
  EXPECT_EQ(b, (std::array<std::uint8_t, 7>{'x', 1, 0x97, 'B', 'C', 'D', 'y'}));
  EXPECT_EQ(read_text(b, kCode), "Ω"_cp);
}

TEST(FieldCodecTest, TextLongerThanCapacityIsRefusedAndNothingIsWritten) {
  std::array<std::uint8_t, 7> b{'x', 2, 'A', 'B', 'C', 'D', 'y'};
  const auto before = b;
  try {
    write_text(b, kCode, "ABCDE");
    FAIL() << "five characters accepted in text[4]";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "code: text of 5 characters does not fit in 4");
  }
  // The size is checked ahead of the first write, so even the length byte still holds 2.
  EXPECT_EQ(b, before);
}

TEST(FieldCodecTest, FieldPastTheEndOfTheRecordIsALayoutError) {
  std::array<std::uint8_t, 5> b{};  // one byte short of the text[4] at offset 1
  // The text needs bytes 1 to 5, the word bytes 4 and 5, the real bytes 0 to 5; the buffer ends at
  // byte 4.
  EXPECT_THROW(read_text(b, kCode), std::out_of_range);
  EXPECT_THROW(write_word(b, 4, 1), std::out_of_range);
  EXPECT_THROW(read_real(b, 0), std::out_of_range);
}

TEST(FieldCodecTest, Utf8FromOutsideIsConvertedOrRefusedByCharacter) {
  EXPECT_EQ(record_text_from_utf8("ΠΑΠΑΔΟΠΟΥΛΟΣ Ά."), "ΠΑΠΑΔΟΠΟΥΛΟΣ Ά."_cp);
  EXPECT_EQ(record_text_from_utf8(""), "");
  try {
    record_text_from_utf8("Café");
    FAIL() << "é accepted";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "\"é\" is not a code-page-737 character (in \"Café\")");
  }
  // 0xCE announces a second byte that does not come; 0xFF on the next line is not valid anywhere
  // in UTF-8.
  EXPECT_THROW(record_text_from_utf8("AB\xCE"), std::invalid_argument);  // cut sequence
  EXPECT_THROW(record_text_from_utf8("\xFF"), std::invalid_argument);
}

}  // namespace
}  // namespace payroll
