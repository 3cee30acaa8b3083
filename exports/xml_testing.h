// Test helpers: expected files written with "\n" given their CR LF line ends, and whether the
// system's XML parser (xmllint) accepts a text as well-formed XML, and as valid against a
// schema.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace payroll::testing {

/// The lines with CR LF for every "\n".
inline std::string crlf(std::string_view lines) {
  std::string text;
  for (char c : lines) {
    if (c == '\n') text += '\r';
    text += c;
  }
  return text;
}

/// Runs xmllint with `options` on the text; true when it exits with 0.
inline bool xmllint_passes(const std::string& xml, const std::string& options) {
  char path[] = "/tmp/payroll_xml_XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return false;
  close(fd);
  std::ofstream(path, std::ios::binary) << xml;
  const bool accepted =
      std::system(("xmllint --noout " + options + path + " 2>/dev/null").c_str()) == 0;
  std::remove(path);
  return accepted;
}

inline bool xmllint_accepts(const std::string& xml) { return xmllint_passes(xml, ""); }

/// Valid against the schema at `xsd_path` (a host path).
inline bool xmllint_validates(const std::string& xml, const std::string& xsd_path) {
  return xmllint_passes(xml, "--schema " + xsd_path + " ");
}

/// The sum of attribute `attribute` over the elements whose tag begins with `tag`, in cents
/// (what a file's totals are compared with).
inline double sum_of(const std::string& xml, const std::string& tag, const std::string& attribute) {
  double sum = 0;
  for (std::size_t at = xml.find(tag); at != std::string::npos; at = xml.find(tag, at + 1)) {
    const std::size_t end = xml.find('>', at);
    const std::size_t a = xml.find(attribute + "=\"", at);
    if (a < end) sum += std::stod(xml.substr(a + attribute.size() + 2));
  }
  return std::round(sum * 100) / 100;
}

/// The payment authority's file adds up: each total is the sum of its elements, and what is
/// paid is the gross less what is kept.
inline void expect_totals_add_up(const std::string& xml) {
  const auto total = [&](const std::string& a) { return sum_of(xml, "<totals ", a); };
  EXPECT_EQ(total("gross"), sum_of(xml, "<gr ", "amount"));
  EXPECT_EQ(total("employerTax"), sum_of(xml, "<et ", "amount"));
  EXPECT_EQ(total("deduction"), sum_of(xml, "<de ", "amount"));
  EXPECT_EQ(total("netAmount1"), sum_of(xml, "<netAmount1 ", "value"));
  EXPECT_EQ(total("netAmount2"), sum_of(xml, "<netAmount2 ", "value"));
  EXPECT_NEAR(total("gross") - total("deduction"), total("netAmount1") + total("netAmount2"),
              0.005);
}

/// The file's totals, worked by hand.
struct XmlTotals {
  double gross = 0;
  double deduction = 0;
  double employer_tax = 0;
  double net1 = 0;
  double net2 = 0;
};

/// The totals of the file are `want`, and they add up.
inline void expect_totals(const std::string& xml, const XmlTotals& want) {
  const auto total = [&](const std::string& a) { return sum_of(xml, "<totals ", a); };
  EXPECT_DOUBLE_EQ(total("gross"), want.gross);
  EXPECT_DOUBLE_EQ(total("deduction"), want.deduction);
  EXPECT_DOUBLE_EQ(total("employerTax"), want.employer_tax);
  EXPECT_DOUBLE_EQ(total("netAmount1"), want.net1);
  EXPECT_DOUBLE_EQ(total("netAmount2"), want.net2);
  expect_totals_add_up(xml);
}

}  // namespace payroll::testing
