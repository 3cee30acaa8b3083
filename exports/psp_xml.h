// The payment authority's XML file ("psp"), written beside the paper by every payroll list run
// in list mode: the monthly file (schema 2.3, no prefix) for the regular payroll, the bonus
// lists and the pay differences, and the overtime file (schema 2.2, prefix "ns:"). Both
// programs write it: which items go where is the program's item map (psp_item_map.h), and
// the employee is the view of either program's record (psp_person.h).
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
#include <optional>
#include <string>
#include <string_view>

#include "core/base/date.h"
#include "core/base/output_buffer.h"
#include "core/base/report_output.h"
#include "core/records/catalogue.h"
#include "core/base/program.h"
#include "core/records/results.h"
#include "exports/psp_item_map.h"
#include "exports/psp_person.h"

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

/// The employer contributions the file carries beside the results vector: permpay's ΤΕΑΔΥ
/// employer share sent as item 13 (code 4012501; subpay has none), and the pension fund's
/// (ΤΣΜΕΔΕ's) employer shares with codes 4033500 (pension: permpay item 25, subpay 20),
/// 4033800 (supplementary: 29, subpay 25) and 4034000 (health: 28, subpay 24).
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
  bool administrative = false;  // staff kind of the working folder (subpay: its output flag)
  bool bonus = false;           // a bonus list (Δώρα): item 0 is sent with code 149
  bool quarterly = false;       // run option "Τρίμηνες Αποδοχές"
  Program program = Program::permpay;
  // subpay's option words: SAMONIMOI or EIDIKA (a month's periodType 1), EIDIKA and TEADY
  // (the provident fund's and ΤΕΑΔΥ's codes for items 22 and 23).
  bool same_year = false;
  bool eidika = false;
  bool teady = false;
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
/// `period` 1..15 names the regular and bonus lists, 16 subpay's leave compensation.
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
  // The working budget codes point into the writer's own copy of the catalogue's.
  PspWriter(const PspWriter&) = delete;
  PspWriter& operator=(const PspWriter&) = delete;

  // --- Monthly file (schema 2.3) ---------------------------------------------------------
  /// `period` is the list's period number (1..12 months, 13 Easter, 14 Christmas, 15 leave,
  /// 16 subpay's leave compensation, which is paid in `month`, 1..12; other periods leave
  /// `month` unused). The engine calls it with the first printed employee, so a list that
  /// pays nobody leaves the file empty.
  void monthly_header(int period, int year, std::string_view organisation_id, int month = 0);
  void employee_identification(const PspPerson& person);
  /// One <income> element of the regular payroll or a bonus list (type "00", "02" with the
  /// quarterly option, "04" for subpay's leave compensation). The reductions it makes touch
  /// a working copy only. `items` has the program's item count (45 or 39).
  void income(const PspPerson& person, const ResultsVector& items,
              const PspEmployerAmounts& employer);
  /// The same element with the type text given (the pay-differences months).
  void income(const PspPerson& person, const ResultsVector& items,
              const PspEmployerAmounts& employer, std::string_view type);
  /// Pay differences: the income element with the income tax (permpay item 15, subpay 16)
  /// and the ΤΕΑΔΥ purchase (item 21, subpay's "ΕΞΑΓΟΡΑ" 19, code 4012505) only.
  void deductions_only_income(const ResultsVector& items, std::string_view type);
  void net_amounts(const ResultsVector& items);
  /// `sums` holds the list's totals of the items as the credit note leaves them (permpay:
  /// items 18, 20, 21, 26 and 27 merged into 17, 19 and 25; subpay: items 21 and 23 merged
  /// into 20), `employer_sums` the sums of the employer amounts. The budget-code merges work
  /// on a copy.
  void monthly_totals(const ResultsVector& sums, const PspEmployerAmounts& employer_sums);

  // --- Overtime file (schema 2.2) --------------------------------------------------------
  void overtime_header(const PspOvertimeHeader& header);
  void overtime_employee_identification(const PspPerson& person);
  /// Items 0, 1 and 11 hold the hours, the hourly rate and the gross overtime pay.
  void overtime_income(const PspPerson& person, const ResultsVector& items,
                       const PspEmployerAmounts& employer);
  void overtime_net_amounts(const ResultsVector& items);
  void overtime_totals(const ResultsVector& sums);

 private:
  using CodeTable = std::array<std::string_view, kPermpayItemCount>;

  /// The working copies of the authority and budget codes, reset at every employee (and
  /// for the totals, with no employee). They follow from the file's flavour and whether the
  /// person's deduction kind is one of ΤΣΜΕΔΕ's lump sum alone, so they are set again only
  /// when one of these differs from the last reset's.
  void reset_codes(bool monthly, const PspPerson* person);
  void write(std::string_view text) { buf_.put(text); }
  void end_line() { buf_.put("\r\n"); }
  std::string_view kae(int item) const { return kae_[static_cast<std::size_t>(item)]; }
  void de_element(std::string_view ns, const PspPerson& person, const PspDeduction& de,
                  double amount);
  void identification(std::string_view ns, const PspPerson& person, bool monthly);
  void income_elements(std::string_view ns, const PspPerson& person, const ResultsVector& items,
                       const PspEmployerAmounts& employer,
                       std::span<const PspEmployerLine> employer_lines,
                       std::span<const PspDeduction> deductions);
  void net_amounts_with(std::string_view ns, const ResultsVector& items);
  void totals_attributes(std::string_view prefix, const ResultsVector& sums, bool split_line);
  void earnings_kae_lines(const ResultsVector& sums);
  void deductions_kae_lines(const ResultsVector& sums, const PspEmployerAmounts& employer);

  /// Each call's elements are built here and written in one piece when the call ends.
  OutputBuffer buf_;
  const PspItemMap& map_;
  PspAddresses addresses_;
  PspListKind kind_;
  int period_ = 0;
  CodeTable codes_{};
  std::array<std::string, kPermpayItemCount> catalogue_kae_;  ///< the catalogue's, as XML text
  CodeTable kae_{};
  struct CodesKey {
    bool monthly;
    bool tsmede_lump_sum;
    friend bool operator==(const CodesKey&, const CodesKey&) = default;
  };
  std::optional<CodesKey> codes_key_;  ///< what codes_ and kae_ were last set for
  std::string overtime_title_;
  /// The overtime header's start date, `" endDate="` and its end date, formatted once.
  std::string overtime_period_;
};

}  // namespace payroll
