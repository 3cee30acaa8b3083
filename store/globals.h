// The global state of one run of a program: the payroll month, the staff kind, the current
// service, the output choices, the printer and the option words. One Globals lives for the
// whole run and is passed to the operations that read or change it.
#pragma once

#include <string>
#include <vector>

#include "core/base/program.h"

namespace payroll {

enum class MenuKind { payroll, register_menu };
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

struct Globals {
  Program program = Program::permpay;

  bool leave_menu = false;
  MenuKind menu_kind = MenuKind::payroll;
  int main_item = 2;
  int services_item = 2;
  int utilities_item = 1;
  int output_choice = 0;  // 0 "Οθόνη", 1 "Εκτυπωτής", 2 "Αρχείο"
  bool alphabetical = false;
  int check_scope = 3;

  int pay_month = 1;       // 1..12; 13..15 name the three bonuses
  int pay_year = 0;
  std::string pay_year_text;
  int today_day = 1;

  StaffKind staff_kind = StaffKind::teaching;
  /// subpay keeps the administrative variants of headings, codes and file names apart from
  /// staff_kind (option SAMONIMOI); permpay never sets it.
  bool administrative_output = false;

  int printer_model = 4;  // "Epson Mode"
  bool wide_paper = false;
  int printer_port = 1;   // LPT1..LPT4
  bool whole_period = true;
  std::string overtime_title = "     ";

  OptionFlags options;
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
