#include "core/records/services_record.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/base/cp737.h"

namespace payroll {
namespace {

TEST(ServicesRecordTest, FieldsLandAtTheirOffsets) {
  ServicesRecord r;
  r.set_title("1ο ΔΗΜ. ΣΧΟΛΕΙΟ"_cp);
  r.set_eap_code("1234"_cp);
  r.set_city("ΒΟΛΟΣ"_cp);
  r.set_clearing_officer("Παπαδόπουλος"_cp);
  r.set_file_name("SCHOOL01XY");
  r.set_contract_number("0042");

  auto b = r.bytes();
  EXPECT_EQ(b[0], 15);           // "1ο ΔΗΜ. ΣΧΟΛΕΙΟ" is 15 characters
  EXPECT_EQ(b[1], '1');
  EXPECT_EQ(b[2], 0xA6);         // ο
  EXPECT_EQ(b[26], 4);
  EXPECT_EQ(b[27], '1');
  EXPECT_EQ(b[36], 5);
  EXPECT_EQ(b[37], 0x81);        // Β
  EXPECT_EQ(b[52], 0);           // public_fund left empty
  EXPECT_EQ(b[68], 12);
  EXPECT_EQ(b[104], 10);
  EXPECT_EQ(b[105], 'S');
  EXPECT_EQ(b[114], 'Y');
  EXPECT_EQ(b[144], 4);
  EXPECT_EQ(b[148], '2');
  for (std::size_t i = 149; i < 166; ++i) EXPECT_EQ(b[i], 0) << i;
  EXPECT_EQ(r.service_code(), "SCHOOL01");
  EXPECT_EQ(r.city(), "ΒΟΛΟΣ"_cp);
}

TEST(ServicesRecordTest, StoredBytesSurviveAnEdit) {
  std::vector<std::uint8_t> stored(166);
  for (std::size_t i = 0; i < stored.size(); ++i) stored[i] = static_cast<std::uint8_t>(i * 7);
  stored[0] = 3;      // title "\x07\x0e\x15", then undefined bytes
  stored[144] = 200;  // length byte beyond capacity 4
  ServicesRecord r(stored);
  EXPECT_EQ(r.contract_number().size(), 4u);
  r.set_title("AB");
  std::vector<std::uint8_t> expected = stored;
  expected[0] = 2;
  expected[1] = 'A';
  expected[2] = 'B';
  EXPECT_EQ(std::vector<std::uint8_t>(r.bytes().begin(), r.bytes().end()), expected);
}

TEST(ServicesRecordTest, RefusesWrongSizesAndLongTexts) {
  std::vector<std::uint8_t> short_record(165);
  EXPECT_THROW(ServicesRecord{short_record}, std::invalid_argument);
  ServicesRecord r;
  EXPECT_THROW(r.set_customer_code("12345678"), std::invalid_argument);
  EXPECT_NO_THROW(r.set_customer_code("1234567"));
}

// The service code names the service's files: the first 8 characters of the file name
// without the blanks the services card pads it with, as DOS drops them from a name.
TEST(ServicesRecordTest, ServiceCodeIsTheFileNamesStartWithoutTrailingBlanks) {
  const struct {
    const char* file_name;
    const char* code;
  } cases[] = {
      {"DIM1VOL   ", "DIM1VOL"},  // as the card stores a short name
      {"DIM1VOL", "DIM1VOL"},
      {"SCHOOL01XY", "SCHOOL01"},
      {"ABCDEFG H9", "ABCDEFG"},  // the blank that ends the 8 characters goes too
      {"AB CD     ", "AB CD"},    // a blank inside the code stays
      {"          ", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    ServicesRecord r;
    r.set_file_name(c.file_name);
    EXPECT_EQ(r.service_code(), c.code) << '"' << c.file_name << '"';
  }
}

}  // namespace
}  // namespace payroll
