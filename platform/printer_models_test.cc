/*
 * Pins the bytes of the printer models, since reports write them into their output as they are.
 * The first test compares the ten strings of every model with a table, the second checks what a
 * printer is sent on opening, and the third feeds the strings back to PrinterControls to see which
 * control it names and how many bytes it counts. The expected bytes are spelt out here rather than
 * taken from the code under test, so a change to a sequence must be made in both places.
 */
#include "platform/printer_models.h"

#include <gtest/gtest.h>

namespace payroll {
namespace {

// Joins the strings with bars so that empty ones still hold their place: Windows gives nine bars
// and nothing else, and a string in the wrong field shows as a difference.
std::string all_ten(const PrinterSequences& s) {
  return s.condensed + "|" + s.normal + "|" + s.wide_on + "|" + s.wide_off + "|" + s.underline_on +
         "|" + s.underline_off + "|" + s.bold_on + "|" + s.bold_off + "|" + s.pitch12 + "|" + s.pitch10;
}

// Each row written out byte by byte from the printer manuals' table.
TEST(PrinterModels, TheTenSequencesOfEveryModel) {
  struct Case { PrinterModel model; std::string expected; };
  const std::string e = "\x1B";
  const std::string hp2a = e + "(12G" + e + "(s0p18.75h9.5v0s0b6T";
  const std::string hp2b = e + "(12G" + e + "(s0p12.00h12.0v0s0b6T";
  const std::string hp2c = e + "(12G" + e + "(s0p9.38h13.9v0s0b6T";
  // The length of 2 is needed for the second string, whose zero byte would otherwise end it after
  // one character.
  const std::string ul_on = e + std::string("\x2D\x01", 2), ul_off = e + std::string("\x2D\x00", 2);
  const Case cases[] = {
      {PrinterModel::hp_laser, e + "(s16.67h|" + e + "(s10h|" + e + "(s14v5h|" + e + "(s12v10h|" + e +
                                   "&dD|" + e + "&d@|" + e + "(s3B|" + e + "(s0B|" + e + "(s12h|" + e + "(s10h"},
      {PrinterModel::windows, "|||||||||"},
      {PrinterModel::brother, e + "(3X|" + e + "(1X|" + e + "(2X" + e + "&k26H|" + e + "(1X|" + e + "&dD|" +
                                  e + "&d@|" + e + "(s3B@|" + e + "(s0B@|" + e + "(1X|" + e + "(1X"},
      {PrinterModel::hp_laser_2, hp2a + "|" + hp2b + "|" + hp2c + "|" + hp2b + "|" + e + "&dD|" + e + "&d@|" +
                                     e + "(s3B@|" + e + "(s0B@|" + hp2a + "|" + hp2b},
      {PrinterModel::epson, "\x0F|\x12|\x0E||" + ul_on + "|" + ul_off + "|" + e + "E|" + e + "F|" + e + "M|" + e + "P"},
      {PrinterModel::ibm, "\x0F|\x12|\x0E||" + ul_on + "|" + ul_off + "|" + e + "E|" + e + "F|\x0F|\x12"},
      {PrinterModel::pdf, "\x0F|\x12|\x0E||" + ul_on + "|" + ul_off + "|" + e + "E|" + e + "F|" + e + "M|" + e + "P"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(all_ten(printer_sequences(c.model)), c.expected) << printer_model_name(c.model);
}

TEST(PrinterModels, InitialisationByModel) {
  const std::string e = "\x1B";
  auto init = [](PrinterModel m) { return printer_initialisation(m, printer_sequences(m)); };
  EXPECT_EQ(init(PrinterModel::hp_laser), e + "(s12v10h" + e + "&d@" + e + "(s0B");
  EXPECT_EQ(init(PrinterModel::brother), e + "(1X");
  EXPECT_EQ(init(PrinterModel::epson), "");
  EXPECT_EQ(init(PrinterModel::windows), "");
  EXPECT_EQ(init(PrinterModel::pdf), "");
  // Checks only the first five bytes, ESC and "(12G", which begin the long font string that serves
  // as wide off.
  EXPECT_EQ(init(PrinterModel::hp_laser_2).substr(0, 5), e + "(12G");
}

// Brother's ESC "(1X" is its normal, its wide off and both pitches: it reads as normal. HP's
// wide on ESC "(s14v5h" is longer than, and not begun by, any other of its sequences.
TEST(PrinterModels, ControlsFoundInAPrintout) {
  struct Case {
    PrinterModel model;
    std::string bytes;
    std::optional<PrinterControl> control;
    std::size_t size;
  };
  const std::string e = "\x1B";
  // The size counts the sequence alone, not the text after it: Brother's wide on is 4 bytes plus
  // 6, so 10, and the "X" after HP's 8 bytes is left out. In the last row the text begins with a
  // plain "E", and a control further on must not be found.
  const Case cases[] = {
      {PrinterModel::brother, e + "(1XABC", PrinterControl::normal, 4},
      {PrinterModel::brother, e + "(2X" + e + "&k26H", PrinterControl::wide_on, 10},
      {PrinterModel::hp_laser, e + "(s14v5hX", PrinterControl::wide_on, 8},
      {PrinterModel::hp_laser, e + "(s10h", PrinterControl::normal, 6},
      {PrinterModel::epson, e + "M", PrinterControl::pitch12, 2},
      {PrinterModel::pdf, std::string("\x0F", 1), PrinterControl::condensed, 1},
      {PrinterModel::pdf, e + "C\x16", PrinterControl::short_page, 3},
      {PrinterModel::windows, e + "E", std::nullopt, 0},
      {PrinterModel::epson, "E" + e, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    // The PrinterControls object is gone after this line; the result stays usable because it holds
    // just a control and a size.
    const auto found = PrinterControls(printer_sequences(c.model)).at(c.bytes);
    // ASSERT rather than EXPECT: a mismatch ends the test here, so c.control is never read below
    // while empty.
    ASSERT_EQ(found.has_value(), c.control.has_value()) << printer_model_name(c.model) << " " << c.bytes;
    if (!found) continue;
    EXPECT_EQ(found->control, *c.control) << printer_model_name(c.model) << " " << c.bytes;
    EXPECT_EQ(found->size, c.size) << printer_model_name(c.model) << " " << c.bytes;
  }
}

}  // namespace
}  // namespace payroll
