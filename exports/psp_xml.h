// The payment authority's XML file ("psp"), written beside the paper by every payroll list run
// in list mode: the monthly file (schema 2.3, no prefix) for the regular payroll, the bonus
// lists and the pay differences, and the overtime file (schema 2.2, prefix "ns:").
//
// The list engine calls the writer at three moments: the header before the first employee, the
// identification, income and net amounts after each printed employee, the totals at the end.
// Every line ends with CR LF; amounts are written only when above zero, except in the totals
// and the fixed elements. Output failures are the output's own (it throws IoError).
//
// Every text taken from a record, the services list, a dialog or the installation settings,
// codes and numbers kept as text included, goes through xml_text.h: UTF-8, the reserved
// characters as entities, a control XML cannot hold as a blank. The file is well formed
// whatever the records hold; records as the office's forms write them come out unchanged.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/base/date.h"
#include "core/base/report_output.h"
#include "core/records/catalogue.h"
#include "core/records/employee_record.h"
#include "core/records/results.h"

namespace payroll {

/// Addresses the file names; they belong to the installation settings. The defaults are the
/// authority's published ones.
struct PspAddresses {
  std::string namespace_2_3 = "http://www.gsis.gr/psp/2.3";
  std::string namespace_unversioned = "http://www.gsis.gr/psp";  // in xsi:schemaLocation
  std::string namespace_2_2 = "http://www.gsis.gr/psp/2.2";
  std::string xsi_namespace = "http://www.w3.org/2001/XMLSchema-instance";
  std::string editor_email = "payroll@example.invalid";  // the overtime file's editor
};

/// The employer contributions the file carries beside the results vector: the ΤΕΑΔΥ employer
/// share sent as item 13 (code 4012501), and the pension fund's employer shares with codes
/// 4033500 (pension, in item 25), 4033800 (supplementary, in item 29) and 4034000 (health, in
/// item 28).
struct PspEmployerAmounts {
  double e13 = 0;
  double e1 = 0;
  double e2 = 0;
  double e3 = 0;
  PspEmployerAmounts& operator+=(const PspEmployerAmounts& other);
};

/// From the calculation's employer shares E0..E5 (E0 ΤΕΑΔΥ, E2 pension, E3 supplementary,
/// E4 health).
PspEmployerAmounts psp_employer_amounts(const std::array<double, 6>& employer_shares);

/// Which list the file belongs to; it decides the period element and the authority codes.
struct PspListKind {
  bool administrative = false;  // staff kind of the working folder
  bool bonus = false;           // a bonus list (Δώρα): item 0 is sent with code 149
  bool quarterly = false;       // run option "Τρίμηνες Αποδοχές"
};

/// The overtime list's dialog values and the service data its header carries (cp737 texts).
struct PspOvertimeHeader {
  int month = 0;
  int year = 0;
  std::string service_name;
  std::string service_city;
  std::string clearing_officer;
  std::string organisation_id;
  std::string title;  // up to 25 characters
  Date start;
  Date end;
};

/// The income type text of the pay-differences variant, quotes included:
/// "01" startDate= "yyyy-mm-dd" endDate= "yyyy-mm-dd" month= "m" year= "y".
std::string psp_differences_income_type(Date start, Date end, int month, int year);

/// The file's DOS name in ..\xml\ (cp737; the data-file layer makes it a UTF-8 host name);
/// the code is the first 8 characters of the service's file name, trailing blanks removed.
/// `period` 1..15 names the regular and bonus lists.
std::string psp_monthly_file_name(std::string_view service_code, int period, int year,
                                  const PspListKind& kind);
std::string psp_overtime_file_name(std::string_view service_code, Date today,
                                   const PspListKind& kind);
std::string psp_differences_file_name(std::string_view service_code, Date today,
                                      const PspListKind& kind);

class PspWriter {
 public:
  PspWriter(ReportOutput& out, const PayItemsCatalogue& catalogue, PspAddresses addresses,
            PspListKind kind);

  // --- Monthly file (schema 2.3) ---------------------------------------------------------
  /// `period` is the list's period number (1..12 months, 13 Easter, 14 Christmas, 15 leave).
  /// The engine calls it with the first printed employee, so a list that pays nobody leaves
  /// the file empty.
  void monthly_header(int period, int year, std::string_view organisation_id);
  void employee_identification(const EmployeeRecord& record);
  /// One <income> element of the regular payroll or a bonus list (type "00", or "02" with the
  /// quarterly option). The reductions it makes touch a working copy only.
  void income(const EmployeeRecord& record, const ResultsVector& items,
              const PspEmployerAmounts& employer);
  /// The same element with the type text given (the pay-differences months).
  void income(const EmployeeRecord& record, const ResultsVector& items,
              const PspEmployerAmounts& employer, std::string_view type);
  /// Pay differences: the income element with the deductions of items 15 and 21 only.
  void deductions_only_income(const ResultsVector& items, std::string_view type);
  void net_amounts(const ResultsVector& items);
  /// `sums` holds the list's totals of the items as the credit note leaves them (items 18,
  /// 20, 21, 26 and 27 merged into 17, 19 and 25), `employer_sums` the sums of the employer
  /// amounts. The budget-code merges work on a copy.
  void monthly_totals(const ResultsVector& sums, const PspEmployerAmounts& employer_sums);

  // --- Overtime file (schema 2.2) --------------------------------------------------------
  void overtime_header(const PspOvertimeHeader& header);
  void overtime_employee_identification(const EmployeeRecord& record);
  /// Items 0, 1 and 11 hold the hours, the hourly rate and the gross overtime pay.
  void overtime_income(const EmployeeRecord& record, const ResultsVector& items,
                       const PspEmployerAmounts& employer);
  void overtime_net_amounts(const ResultsVector& items);
  void overtime_totals(const ResultsVector& sums);

 private:
  using CodeTable = std::array<std::string_view, kPermpayItemCount>;

  void reset_codes(bool bonus_rule);
  void write(std::string_view text) { out_.write(text); }
  void end_line() { out_.write("\r\n"); }
  std::string kae(int item) const;
  void de_element(std::string_view prefix, const EmployeeRecord& record, int item, double amount);
  void identification(std::string_view ns, const EmployeeRecord& record, bool monthly);
  void net_amounts_with(std::string_view ns, const ResultsVector& items);
  void employer_elements(std::string_view ns, std::string_view kae_text,
                         const PspEmployerAmounts& employer);
  void totals_attributes(std::string_view prefix, const ResultsVector& sums, bool split_line);

  ReportOutput& out_;
  const PayItemsCatalogue& catalogue_;
  PspAddresses addresses_;
  PspListKind kind_;
  CodeTable codes_{};
  std::string overtime_title_;
  Date overtime_start_;
  Date overtime_end_;
};

}  // namespace payroll
