// The bank file screen of one service: the service's files in the printouts' folder (the
// current folder, PRINTS) with their dates, to view, print and delete them, to mark bank
// lists for the merged summary, to build a list's charges file and to start the bank menu
// on a list. It returns at once when the service has no file, and on Esc. A file that
// cannot be read or written ends the program (IoError).
//
// Keys on the highlighted file (Latin or Greek letters, small or capital):
//   Enter   bank lists: the mark goes 0, 1 "χωρίς κράτηση", 2 "με κράτηση", 0 ...; the
//           file's description becomes the current list title (the merge's title)
//   E       view the file (screens/bank_file_view.h)
//   T       print it: a bank list in pages of 60 lines, another file with its empty lines as
//           page ends; 2 prints any file as a bank list, double spaced (exports/bank_file_print.h)
//   D       delete it after " Εισαι σίγουρος  ; (N/O)" is answered yes
//   B       bank lists: the bank menu on this file (screens/bank_menu.h)
//   K       bank lists: the charges file "<code>.kra" (exports/bank_charges.h), after the
//           per-transfer charge is asked on the message line (Enter keeps it), ending with
//           the run summary (screens/run_summary_screen.h); a list of nobody writes no
//           file and says so
//   A       merge the marked files: output, charge and title in a dialog, then the summary
//           on the screen, the printer or the file "<code>.sum" (exports/bank_merge.h), the
//           file ending with the run summary; the marks are cleared. With no file marked it
//           says "Δεν υπάρχουν σημειωμένα αρχεία (Enter)" until a key: an empty summary would
//           write over an earlier "<code>.sum" with nothing; marked lists of nobody write no
//           "<code>.sum" either and say so.
// A list that the bank files refuse (exports/bank_list_reader.h: a line whose amount is not
// a number, a list without its closing line) is told on the message line by B, K and A,
// and nothing is written. A key a file cannot take beeps. After every change of files (D, B, K, A) the folder is read
// again, the marks kept, so new files show and the list closes up. The summary on the screen
// is shown in the screen preview, 23 lines a page.
//
// Layout: row 2 the service's title, rows 3-22 the files from column 7 (extension, description,
// date and time, mark), row 23 " ΠΡΟΣΟΧΗ : Υπάρχουν και άλλα αρχεία ... " when files were left
// out, row 24 the questions, row 25 the keys. The screen is put back as it was on leaving.
#pragma once

#include <string>

#include "platform/printer_models.h"
#include "screens/bank_menu.h"
#include "ui/destination.h"
#include "ui/screen.h"

namespace payroll {

/// What the screen works with; one context serves every service chosen in one visit, so
/// the charge, the output and the debit date (in `bank`) are kept between them.
struct BankFileScreenContext {
  std::string service_code;  ///< the service's file name, trailing blanks removed
  std::string service_name;  ///< the service's title, for the merged summary
  /// The bank menu's context without its list file; `bank.paths` has PRINTS current and
  /// `bank.today` dates the files.
  BankMenuContext bank;
  PrinterSequences sequences;  ///< of the printer model in use, recognised by the view
  bool kenhgram = false;       ///< start-up option: printed bank lists begin with an empty line
  /// Screen, printer (nothing when its wait was abandoned) and files by DOS name in PRINTS.
  DestinationOpeners outputs;
  double charge = 0.30;        ///< the per-transfer charge of the merge and the charges file
  int merge_output = kOutputScreen;
  std::string list_title;      ///< the title the merge dialog offers
};

void bank_file_screen(Screen& screen, BankFileScreenContext& context);

}  // namespace payroll
