// The electronic files of one payroll-list run, opened before the list and closed after it:
// the payment authority's XML file in ..\xml\ (the null device outside list mode and for the
// kinds that have none) and, in list mode for the kinds that have one, the next free bank
// list file PRINTS\<code>.el<n>; the list feeds them through the hooks. The differences
// lists write the differences file (named by today's date) through the scratch file
// temp.tmp.xml; the overtime list writes the overtime file (schema 2.2). Opening, writing and
// closing failures throw IoError (the data-file layer's).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/base/date.h"
#include "core/records/catalogue.h"
#include "core/records/services_record.h"
#include "reports/lists/differences_xml.h"
#include "reports/lists/electronic_files.h"
#include "reports/lists/list_files.h"
#include "reports/lists/list_kind_table.h"
#include "store/data_files.h"
#include "store/installation_settings.h"

namespace payroll {

struct ListRunKind {
  KindXml xml = KindXml::monthly;  // the payment-authority file of the kind
  bool bank_list = true;           // the kind writes a bank list file in list mode
  Date today{};  // names the differences and overtime files
  bool list_mode = true;
  bool administrative = false;
  bool bonus = false;
  bool quarterly = false;
  int period = 1;  // 1..12, 13..15 for the bonuses, 16 subpay's leave compensation
  int year = 0;
  std::string list_title;
  std::optional<PspOvertimeHeader> overtime;  // the overtime list's file header
  /// The program and subpay's option words SAMONIMOI, EIDIKA and TEADY, which the
  /// payment authority's file follows.
  Program program = Program::permpay;
  bool same_year = false;
  bool eidika = false;
  bool teady = false;
  /// The month the leave compensation (period 16) is paid with.
  int month = 0;
};

/// The payment authority's addresses as the installation settings give them.
PspAddresses psp_addresses(const InstallationSettings& installation);

class ListRunFiles {
 public:
  ListRunFiles(DataFiles& data, const InstallationSettings& installation,
               const ServicesRecord& service, const PayItemsCatalogue& catalogue,
               const ListRunKind& kind);
  ListRunFiles(const ListRunFiles&) = delete;
  ListRunFiles& operator=(const ListRunFiles&) = delete;

  ListHooks& hooks() { return *files_; }
  /// The differences lists' XML writer; null for the other kinds.
  DifferencesXml* differences() { return differences_ ? &*differences_ : nullptr; }
  /// Writes out both files and closes them whole under their temporary names (throwing on
  /// failure), for the run's commit to put in place; the null device has none. The
  /// destructor of a run that stops removes them.
  std::vector<WrittenFile> close_unplaced();
  /// Closes both files without putting them in place, for a run that took nobody: neither
  /// appears, and what stood under their names stays.
  void abandon();
  /// The host paths of the files the run writes for others to read: the XML file (in list
  /// mode, for the kinds that have one) and the bank list file; none once abandoned.
  std::vector<std::string> written() const;

 private:
  XmlFile xml_;
  bool xml_written_;
  bool abandoned_ = false;
  std::optional<TextFile> bank_list_;
  TextFileOutput xml_out_;
  std::optional<TextFileOutput> bank_list_out_;
  std::optional<ElectronicFiles> files_;
  std::optional<FileXmlScratch> scratch_;
  std::optional<DifferencesXml> differences_;
};

}  // namespace payroll
