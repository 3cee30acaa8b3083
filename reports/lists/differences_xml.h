// The payment authority's XML file of a differences run (the monthly file, differences
// variant). Each employee is written into a scratch file first: the identification with the
// first piece, one income element per piece (type "01" with the piece's dates, month and
// year); closing the employee adds the deductions-only income element (flat tax, ΤΕΑΔΥ share)
// and the net amounts and appends the scratch file byte for byte to the XML file. The scratch
// file is emptied whenever an employee is closed or abandoned, so an employee dropped with
// Esc, or one the list does not pay, leaves no trace in the XML file, and it is removed when
// the run ends. Output failures are the files' own (IoError).
#pragma once

#include <array>

#include "core/calc/differences.h"
#include "core/records/catalogue.h"
#include "exports/psp_item_map.h"
#include "exports/psp_xml.h"
#include "reports/lists/difference_columns.h"
#include "store/data_files.h"

namespace payroll {

/// Where the employee's elements wait until the employee is closed.
class XmlScratch {
 public:
  virtual ~XmlScratch() = default;
  virtual ReportOutput& out() = 0;
  /// Appends what was written since the last emptying to the XML file.
  virtual void append_to_xml() = 0;
  virtual void empty() = 0;
};

/// The scratch file "temp.tmp.xml" of the working folder beside the XML file `xml`
/// (both the null device outside list mode, when nothing is appended). The scratch file
/// is removed when this goes, however the run ends: finished, abandoned or failed.
class FileXmlScratch final : public XmlScratch, private ReportOutput {
 public:
  FileXmlScratch(DataFiles& data, XmlFile& xml, bool list_mode);
  ~FileXmlScratch() override;
  FileXmlScratch(const FileXmlScratch&) = delete;
  FileXmlScratch& operator=(const FileXmlScratch&) = delete;
  ReportOutput& out() override { return *this; }
  void append_to_xml() override;
  void empty() override;

 private:
  void write(std::string_view bytes) override { scratch_.file.write(bytes); }

  DataFiles& data_;
  XmlFile& xml_;
  bool list_mode_;
  XmlFile scratch_;
};

/// What one piece sends: per item of the program its amount with the bonus share, and the
/// piece's employer shares (in the order of ComputedPay's).
struct XmlPiece {
  DifferencePiece piece;
  ResultsVector amounts;
  PspEmployerAmounts employer;
};

XmlPiece xml_piece(const DifferencePiece& piece, const DifferenceColumns& columns,
                   const std::array<double, kEmployerShareCount>& employer);

class DifferencesXml {
 public:
  DifferencesXml(XmlScratch& scratch, const PayItemsCatalogue& catalogue,
                 const PspAddresses& addresses, const PspListKind& kind);

  /// A new employee: whatever an unfinished one left in the scratch file is dropped.
  void begin_employee();
  /// One piece: the identification before the first, then the piece's income element with
  /// its amounts (the bonus share included; the flat tax and the ΤΕΑΔΥ share, subpay's
  /// "ΕΞΑΓΟΡΑ", wait for the closing; amounts below zero carried into the items before them
  /// as the closing carries them) and employer shares.
  void piece(const PspPerson& person, const XmlPiece& piece);
  /// Closing with the employee's `results`: deductions-only element, net amounts, the
  /// scratch file appended to the XML file and emptied.
  void close(const ResultsVector& results);
  /// Esc: the employee's elements are dropped.
  void abandon();

 private:
  XmlScratch& scratch_;
  const PspItemMap& map_;
  PspWriter writer_;
  bool identified_ = false;
  std::string last_type_;
};

}  // namespace payroll
