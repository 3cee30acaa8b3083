// For tests: a PDF file read back by the poppler tools, which we did not write: its text as
// pdftotext lays it out, and its pages and page size as pdfinfo tells them. Header-only.
#pragma once

#include <stdio.h>

#include <array>
#include <regex>
#include <stdexcept>
#include <string>

namespace payroll::testing {

/// The standard output of a command line (run by the shell; the tests' own paths only).
inline std::string command_output(const std::string& command) {
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot run " + command);
  std::string out;
  std::array<char, 4096> buffer;
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
  if (::pclose(pipe) != 0) throw std::runtime_error(command + " failed");
  return out;
}

/// The text of the PDF in UTF-8, pages ended by form feeds, each line as it lies on the page.
inline std::string pdf_text(const std::string& path) {
  return command_output("pdftotext -layout -enc UTF-8 '" + path + "' -");
}

struct PdfInfo {
  int pages = 0;
  double width = 0, height = 0;  // of the first page, in points
};

inline PdfInfo pdf_info(const std::string& path) {
  const std::string info = command_output("pdfinfo '" + path + "'");
  std::smatch m;
  PdfInfo result;
  if (std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)"))) result.pages = std::stoi(m[1]);
  if (std::regex_search(info, m, std::regex("Page size:\\s+([0-9.]+) x ([0-9.]+)"))) {
    result.width = std::stod(m[1]);
    result.height = std::stod(m[2]);
  }
  return result;
}

}  // namespace payroll::testing
