#include "pdf/printout_pdf.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "pdf/pdf_testing.h"
#include "platform/testing_temp_folder.h"

namespace payroll {
namespace {

using testing::pdf_info;
using testing::pdf_text;

class PrintoutPdfTest : public ::testing::Test {
 protected:
  // The document of the bytes, written to a file for the poppler tools.
  std::string render(std::string_view bytes, PaperWidth paper) {
    const std::string path = folder / "printout.pdf";
    std::ofstream(path, std::ios::binary) << printout_pdf(bytes, printer_sequences(PrinterModel::pdf), paper);
    return path;
  }
  testing::TempFolder folder;
};

// Two pages of a narrow list: a wide title, a condensed table of 130 characters with its
// box-drawing frame and an underlined line; the Greek text and the amounts come back, one
// document page per printout page, A4 portrait.
TEST_F(PrintoutPdfTest, ANarrowPrintoutIsPortraitWithItsPages) {
  const PrinterSequences s = printer_sequences(PrinterModel::pdf);
  std::string bytes;
  for (int page = 1; page <= 2; ++page) {
    bytes += std::string(20, ' ') + s.wide_on + std::string("ΜΙΣΘΟΔΟΤΙΚΗ ΚΑΤΑΣΤΑΣΗ"_cp) + s.wide_off + "\r\n";
    bytes += s.condensed + std::string("┌"_cp) + std::string(128, "─"_cp[0]) + std::string("┐"_cp) + "\r\n";
    bytes += std::string("│ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΙΩΡΓΟΣ│"_cp) + std::string(100, ' ') + "1234.56" + "\r\n";
    bytes += s.underline_on + std::string("│ΣΕΛΙΔΑ "_cp) + std::to_string(page) + s.underline_off + "\r\n";
    bytes += s.normal + std::string("Ο ΕΚΚΑΘΑΡΙΣΤΗΣ"_cp) + "\r\n\f";
  }
  const std::string path = render(bytes, PaperWidth::narrow);
  const testing::PdfInfo info = pdf_info(path);
  EXPECT_EQ(info.pages, 2);
  EXPECT_NEAR(info.width, 595.28, 0.01);
  EXPECT_NEAR(info.height, 841.89, 0.01);
  const std::string text = pdf_text(path);
  const std::size_t second = text.find('\f');
  ASSERT_NE(second, std::string::npos);
  for (const std::string_view part : {std::string_view(text).substr(0, second), std::string_view(text).substr(second)}) {
    EXPECT_NE(part.find("ΜΙΣΘΟΔΟΤΙΚΗ ΚΑΤΑΣΤΑΣΗ"), std::string::npos) << text;
    EXPECT_NE(part.find("ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΙΩΡΓΟΣ"), std::string::npos) << text;
    EXPECT_NE(part.find("1234.56"), std::string::npos) << text;
    EXPECT_NE(part.find("┌────"), std::string::npos) << text;
    EXPECT_NE(part.find("Ο ΕΚΚΑΘΑΡΙΣΤΗΣ"), std::string::npos) << text;
  }
  EXPECT_NE(text.find("ΣΕΛΙΔΑ 1"), std::string::npos) << text;
  EXPECT_NE(text.find("ΣΕΛΙΔΑ 2"), std::string::npos) << text;
}

// Wide paper is landscape; a page longer than 66 lines stays one page, its last line on it.
TEST_F(PrintoutPdfTest, AWidePrintoutIsLandscapeAndALongPageShrinks) {
  std::string bytes;
  for (int line = 1; line <= 100; ++line) bytes += std::string("ΓΡΑΜΜΗ "_cp) + std::to_string(line) + "\r\n";
  const std::string path = render(bytes + std::string(136, 'x') + "\r\n", PaperWidth::wide);
  const testing::PdfInfo info = pdf_info(path);
  EXPECT_EQ(info.pages, 1);
  EXPECT_NEAR(info.width, 841.89, 0.01);
  EXPECT_NEAR(info.height, 595.28, 0.01);
  const std::string text = pdf_text(path);
  EXPECT_NE(text.find("ΓΡΑΜΜΗ 1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("ΓΡΑΜΜΗ 100"), std::string::npos) << text;
  EXPECT_NE(text.find(std::string(136, 'x')), std::string::npos) << text;
}

// The grid is the document's: a short first page does not fix it before the long page
// after it, whose last line still lies on its page (text off the page is no text).
TEST_F(PrintoutPdfTest, ALongPageAfterShortOnesShrinksTheWholeDocument) {
  std::string bytes = std::string("ΠΡΩΤΗ ΣΕΛΙΔΑ"_cp) + "\r\n\f";
  for (int line = 1; line <= 100; ++line) bytes += std::string("ΓΡΑΜΜΗ "_cp) + std::to_string(line) + "\r\n";
  const std::string path = render(bytes, PaperWidth::narrow);
  EXPECT_EQ(pdf_info(path).pages, 2);
  const std::string text = pdf_text(path);
  const std::size_t second = text.find('\f');
  ASSERT_NE(second, std::string::npos) << text;
  EXPECT_NE(text.find("ΠΡΩΤΗ ΣΕΛΙΔΑ"), std::string::npos) << text;
  EXPECT_NE(text.find("ΓΡΑΜΜΗ 100", second), std::string::npos) << text;
}

// A sink that fails (a full disk) ends the document with its own error, thrown again past
// cairo; nothing more is written to it.
TEST_F(PrintoutPdfTest, TheSinksFailureIsThrownAgain) {
  std::string bytes;
  for (int page = 1; page <= 50; ++page) bytes += std::string("ΣΕΛΙΔΑ "_cp) + std::to_string(page) + "\r\n\f";
  int pieces = 0;
  try {
    write_printout_pdf([&](const auto& piece) { piece(bytes); }, printer_sequences(PrinterModel::pdf),
                       PaperWidth::narrow, [&](std::string_view) {
                         ++pieces;
                         throw IoError{28, "full"};
                       });
    FAIL() << "no failure";
  } catch (const IoError& e) {
    EXPECT_EQ(e.code, 28);
  }
  EXPECT_EQ(pieces, 1);
}

TEST_F(PrintoutPdfTest, APrintoutWithoutTextIsOneEmptyPage) {
  const std::string path = render("\f\r\n\f", PaperWidth::narrow);
  EXPECT_EQ(pdf_info(path).pages, 1);
  EXPECT_EQ(pdf_text(path).find_first_not_of("\f\n "), std::string::npos);
}

TEST_F(PrintoutPdfTest, APdfPrintoutKeepsItsBytesForTheDocument) {
  PdfPrintout out(printer_sequences(PrinterModel::pdf), PaperWidth::narrow);
  out.line("ΑΒΓ"_cp);
  out.page_end();
  out.line("ΔΕΖ"_cp);
  const std::string path = folder / "out.pdf";
  std::ofstream(path, std::ios::binary) << out.pdf();
  EXPECT_EQ(pdf_info(path).pages, 2);
  EXPECT_NE(pdf_text(path).find("ΔΕΖ"), std::string::npos);
}

}  // namespace
}  // namespace payroll
