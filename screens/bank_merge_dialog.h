// The dialog of the merged summary: " Eξόδοs        : " (Enter moves on through "Οθόνη",
// "Εκτυπωτής", "Αρχείο"), " Ποσό κράτησης : " (the per-transfer charge, typed afresh as an
// amount; a negative one beeps and the old value stays) and " Τίτλος        : " (40 Greek
// letters and digits), then " Συνέχεια..". As in the other option dialogs, Esc while a value
// is typed keeps the old value; Esc in the list abandons the dialog. Nothing fails.
#pragma once

#include <string>

#include "ui/screen.h"

namespace payroll {

struct MergeChoices {
  int output = 0;  ///< kOutputScreen, kOutputPrinter or kOutputFile
  double charge = 0.30;
  std::string title;
};

/// True when accepted, with the values chosen in `choices`; false on Esc, with `choices`
/// untouched.
bool edit_merge_dialog(Screen& screen, MergeChoices& choices);

}  // namespace payroll
