// Test double of the differences run's scratch file: memory in place of temp.tmp.xml, and
// what is appended is the XML file.
#pragma once

#include <string>

#include "reports/lists/differences_xml.h"

namespace payroll::testing {

struct MemoryScratch : XmlScratch, ReportOutput {
  ReportOutput& out() override { return *this; }
  void write(std::string_view bytes) override { scratch += bytes; }
  void append_to_xml() override { xml += scratch; }
  void empty() override { scratch.clear(); }
  std::string scratch;
  std::string xml;
};

}  // namespace payroll::testing
