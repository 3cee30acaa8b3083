// Where the session's printouts go and on which printer: the output chosen last in a
// printout's dialog, and the printer model, paper and port, which start from the printer
// words of the command line and change on the parameters screen. The report destinations
// (shell/report_destinations.h) open the printer of this choice.
#pragma once

#include "store/run_parameters.h"

namespace payroll {

struct OutputSettings {
  int output_choice = 0;  // 0 "Οθόνη", 1 "Εκτυπωτής", 2 "Αρχείο"
  int printer_model = 4;  // "Epson Mode"
  bool wide_paper = false;
  int printer_port = 1;   // LPT1..LPT4

  /// The printer words given: FARDY makes the paper wide, a printer word sets the model;
  /// the port is always the words' own.
  void take(const PrinterWords& words) {
    if (words.wide_paper) wide_paper = true;
    if (words.model) printer_model = static_cast<int>(*words.model);
    printer_port = words.port;
  }
};

}  // namespace payroll
