// The parameters of one run of a program: the payroll month, the staff kind, the current
// service and the option words of the command line. One RunParameters lives for the whole
// run (the session's, or a batch command's own) and is passed to the operations that read
// or change it. The menus' highlights and the output choice are the shell's
// (shell/menu_state.h, shell/output_settings.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/base/program.h"
#include "platform/printer_models.h"

namespace payroll {

enum class StaffKind { teaching, administrative };

/// One flag per option word of the command line (store/options.h).
struct OptionFlags {
  bool kenhgram = false;      // every report page heading starts with an empty line
  bool mish = false;          // the overtime hourly rate is halved
  bool ora = false;           // hourly_rate_override replaces the built-in rates
  bool front = false;         // the overtime list pays the fixed hourly rate 6.34
  bool tsay = false;          // the ΤΣΑΥ scheme replaces the ΤΣΜΕΔΕ one
  bool xa = false;            // differences runs in list mode print no analysis
  bool three = false;         // the special-fees list starts from 150.00 instead of 50.00
  bool noallincyear = false;  // differences runs keep the period dates entered last
  bool lpt2 = false, lpt3 = false, lpt4 = false;
  // permpay only
  bool oxita = false;         // the ΤΕΑΔΥ share of the withheld increase is always 0
  bool ola0 = false;          // pay items 16..40 of every computed month are 0
  bool eex1 = false, eex2 = false;  // 40.00 added to item 30 / 31 for special case "1" or "Κ"
  // subpay only
  bool samonimoi = false;     // same-year flag: the month after today, administrative output
  bool eidika = false;        // implies samonimoi; provident-fund catalogue variant
  bool epoxi = false;
  bool teady = false;
  bool olympia = false;       // list headings print the code "690"
};

/// What the printer words of the command line ask for; a batch run prints with them, an
/// interactive one starts its output choice from them.
struct PrinterWords {
  bool wide_paper = false;              // FARDY
  std::optional<PrinterModel> model;    // the last of EPSON, IBM, HP, HP2, BROTHER
  int port = 1;                         // LPT1..LPT4: LPT4 beats LPT3 beats LPT2
};

struct RunParameters {
  Program program = Program::permpay;

  int pay_month = 1;       // 1..12; 13..15 name the three bonuses
  int pay_year = 0;
  std::string pay_year_text;
  int today_day = 1;

  StaffKind staff_kind = StaffKind::teaching;
  /// subpay keeps the administrative variants of headings, codes and file names apart from
  /// staff_kind (option SAMONIMOI); permpay never sets it.
  bool administrative_output = false;

  bool whole_period = true;
  std::string overtime_title = "     ";

  OptionFlags options;
  PrinterWords printer_words;
  /// The ORA amount: a decimal number in permpay, a whole number in subpay; 0 when it did
  /// not parse (the option stays set).
  double hourly_rate_override = 0;
  /// The command line as given, for the one operation that scans it itself ("DORO").
  std::vector<std::string> arguments;

  // The services list (store/services_table.h).
  int current_service = 1;   // 1..services_count; 0 while none is chosen during a choice
  std::string service_code;  // the current service's ServicesRecord::service_code()
  bool service_pending = true;
  bool service_file_ok = false;

  /// The teaching flag of the pay calculation, set from staff_kind on leaving the
  /// parameters screen.
  bool teaching() const { return staff_kind == StaffKind::teaching; }
};

}  // namespace payroll
