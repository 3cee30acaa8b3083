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

// What the printer would take as commands is left out of the screen's lines: the model's
// sequences (Epson's wide print 0E showed as a note glyph before "ΒΕΒΑΙΩΣΗ"), the page
// lengths, and any other control byte.
TEST(Destination, ScreenOutputKeepsLinesWithoutThePrinterControls) {
  TextListOutput epson(printer_sequences(PrinterModel::epson));
  epson.write(kShortPage);
  epson.line("\x0E" + std::string("ΒΕΒΑΙΩΣΗ"_cp));
  epson.write("\x0F" "two" "\x1B" "E" "bold" "\x1B" "F" "\x07");
  epson.line("");
  epson.page_end();
  epson.write("tail" "\x1B" "-\x01" "under");
  TextList& lines = epson.lines();
  ASSERT_EQ(lines.count(), 3);
  EXPECT_EQ(lines.line(1), "ΒΕΒΑΙΩΣΗ"_cp);
  EXPECT_EQ(lines.line(2), "twobold");
  EXPECT_EQ(lines.line(3), "tailunder");

  // HP Laser's sequences are ESC and printable characters: known, they go whole.
  TextListOutput hp(printer_sequences(PrinterModel::hp_laser));
  hp.line(std::string(36, ' ') + "\x1B(s14v5h" + std::string("ΑΠΟΔΕΙΞΗ"_cp) + "\x1B(s12v10h");
  EXPECT_EQ(hp.lines().line(1), std::string(36, ' ') + std::string("ΑΠΟΔΕΙΞΗ"_cp));
}

}  // namespace
}  // namespace payroll
