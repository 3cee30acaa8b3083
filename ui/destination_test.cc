#include "ui/destination.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "core/base/failure.h"

namespace payroll {
namespace {

struct NamedOutput : StringOutput {
  explicit NamedOutput(std::string n) : name(std::move(n)) {}
  std::string name;
};

DestinationOpeners recording_openers() {
  return {[] { return std::make_unique<NamedOutput>("screen"); },
          [] { return std::make_unique<NamedOutput>("printer"); },
          [](std::string_view f) { return std::make_unique<NamedOutput>("file " + std::string(f)); }};
}

TEST(Destination, EachChoiceOpensItsOwnOutput) {
  const DestinationOpeners openers = recording_openers();
  const struct { int choice; std::string opened; } cases[] = {
      {0, "screen"}, {1, "printer"}, {2, "file PRINTS\\SCH1.mis"}};
  for (const auto& c : cases) {
    auto out = open_destination(c.choice, openers, "PRINTS\\SCH1.mis");
    EXPECT_EQ(static_cast<NamedOutput&>(*out).name, c.opened) << c.choice;
  }
  EXPECT_THROW(open_destination(3, openers, ""), IoError);
  EXPECT_EQ(destination_name(1), "Εκτυπωτής"_cp);
  EXPECT_EQ(destination_name(7), "");
}

TEST(Destination, ScreenOutputKeepsLinesAndControlBytes) {
  TextListOutput out;
  out.line("one");
  out.write("\x0F" "two");
  out.line("");
  out.page_end();
  out.write("tail");
  TextList& lines = out.lines();
  ASSERT_EQ(lines.count(), 3);
  EXPECT_EQ(lines.line(1), "one");
  EXPECT_EQ(lines.line(2), "\x0F" "two");
  EXPECT_EQ(lines.line(3), "tail");
}

}  // namespace
}  // namespace payroll
