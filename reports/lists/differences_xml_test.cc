#include "reports/lists/differences_xml.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "core/calc/dated_rules.h"
#include "store/installation_testing.h"
#include "store/whole_file.h"

namespace payroll {
namespace {

PspPerson person(std::string_view surname) {
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_surname(utf8_to_cp737(surname));
  r.set_first_name(utf8_to_cp737("ΝΙΚΟΣ"));
  return psp_person(r);
}

XmlPiece piece(const DifferencePiece& piece, double basic) {
  PieceVectors v;
  v.amount[0] = basic;
  v.amount[11] = basic;
  v.amount[14] = basic;
  v.amount[15] = 99;  // sent with the closing only
  return xml_piece(piece, difference_columns(v), v.employer);
}

ResultsVector closed(double basic, double tax) {
  ResultsVector r;
  r[0] = r[11] = r[14] = basic;
  r[15] = r[41] = tax;
  r[42] = r[43] = basic - tax;
  return r;
}

// Through the real scratch file "temp.tmp.xml" of the working folder: the employee dropped
// between pieces leaves nothing; the one closed appears whole, with both of its months.
TEST(DifferencesXml, AnAbandonedEmployeeLeavesNoTraceInTheXmlFile) {
  TestInstallation ts;
  XmlFile xml = ts.files.open_xml_file("diafores", true);
  FileXmlScratch scratch(ts.files, xml, true);
  const PayItemsCatalogue catalogue = permpay_catalogue({});
  DifferencesXml writer(scratch, catalogue, {}, {});
  const DifferencePiece march{on(1, 3, 2009), on(30, 3, 2009), 30, ""};
  const DifferencePiece april{on(1, 4, 2009), on(15, 4, 2009), 15, "1"};

  writer.begin_employee();
  writer.piece(person("ΠΡΩΤΟΣ"), piece(march, 10));
  writer.abandon();  // Esc at the continue prompt

  writer.begin_employee();
  writer.piece(person("ΔΕΥΤΕΡΟΣ"), piece(march, 20));
  writer.piece(person("ΔΕΥΤΕΡΟΣ"), piece(april, 5));
  writer.close(closed(25, 3.75));

  writer.begin_employee();  // computed, but not paid by the list: dropped at the next one
  writer.piece(person("ΤΡΙΤΟΣ"), piece(march, 30));
  writer.begin_employee();
  xml.file.close();

  const std::string text = read_whole_file(ts.in_folder("diafores.xml"));
  EXPECT_EQ(text.find("ΠΡΩΤΟΣ"), std::string::npos);
  EXPECT_EQ(text.find("ΤΡΙΤΟΣ"), std::string::npos);
  const std::string want =
      "<employee><identification><lastName>ΔΕΥΤΕΡΟΣ</lastName><firstName>ΝΙΚΟΣ</firstName>";
  EXPECT_EQ(text.rfind(want, 0), 0u) << text;
  EXPECT_EQ(text.find("<lastName>", text.find("<lastName>") + 1), std::string::npos);  // once
  EXPECT_NE(text.find("<income type=\"01\" startDate= \"2009-03-01\" endDate= \"2009-03-30\" "
                      "month= \"3\" year= \"2009\">"),
            std::string::npos);
  EXPECT_NE(text.find("<income type=\"01\" startDate= \"2009-04-01\" endDate= \"2009-04-15\" "
                      "month= \"4\" year= \"2009\"><de code="),
            std::string::npos)
      << "the deductions-only element of the last month";
  EXPECT_NE(text.find("amount=\"3.75\""), std::string::npos);
  EXPECT_EQ(text.find("amount=\"99.00\""), std::string::npos);
  EXPECT_NE(text.find("<netAmount1 value=\"21.25\"/><netAmount2 value=\"0.00\"/>"
                      "</payment></employee>\r\n"),
            std::string::npos);
}

// However the run ends, the scratch file is gone afterwards: after the last employee was
// closed, after an employee was abandoned at the end, and when a failure ends the run in the
// middle of an employee. Outside list mode there never is one.
TEST(DifferencesXml, TheScratchFileGoesWhenTheRunEnds) {
  enum class End { closed, abandoned, failed };
  const PayItemsCatalogue catalogue = permpay_catalogue({});
  const DifferencePiece march{on(1, 3, 2009), on(30, 3, 2009), 30, ""};
  for (End end : {End::closed, End::abandoned, End::failed}) {
    TestInstallation ts;
    const std::filesystem::path scratch_path = ts.in_folder("temp.tmp.xml");
    XmlFile xml = ts.files.open_xml_file("diafores", true);
    try {
      FileXmlScratch scratch(ts.files, xml, true);
      DifferencesXml writer(scratch, catalogue, {}, {});
      writer.begin_employee();
      writer.piece(person("ΠΡΩΤΟΣ"), piece(march, 10));
      ASSERT_TRUE(std::filesystem::exists(scratch_path));
      if (end == End::closed) writer.close(closed(10, 1));
      if (end == End::abandoned) writer.abandon();
      if (end == End::failed) throw IoError{101, "disk full"};
    } catch (const IoError&) {
    }
    EXPECT_FALSE(std::filesystem::exists(scratch_path)) << static_cast<int>(end);
  }

  TestInstallation ts;
  XmlFile xml = ts.files.open_xml_file("diafores", false);
  {
    FileXmlScratch scratch(ts.files, xml, false);
    DifferencesXml writer(scratch, catalogue, {}, {});
    writer.begin_employee();
    writer.piece(person("ΠΡΩΤΟΣ"), piece(march, 10));
    writer.close(closed(10, 1));
  }
  EXPECT_FALSE(std::filesystem::exists(ts.in_folder("temp.tmp.xml")));
  EXPECT_FALSE(std::filesystem::exists(ts.in_folder("diafores.xml")));
}

}  // namespace
}  // namespace payroll
