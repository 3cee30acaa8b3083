/*
 * Looks up printed names by number in two constant tables of code-page-737 text. A period's name
 * also depends on the program, because one slot has a different meaning for substitute staff.
 * Numbers outside a table are caught before indexing, with a different fallback for each lookup.
 */
#include "core/base/names.h"

#include <array>

#include "core/base/cp737.h"

namespace payroll {
namespace {

// The position is the period number, so an entry must not be moved. With the size fixed at 26, a
// forgotten entry would still compile and leave an empty name at the end.
constexpr std::array<std::string_view, 26> kPeriodNames = {
    "ΣΥΝΟΛΑ"_cp,          "ΙΑΝΟΥΑΡΙΟΣ"_cp,      "ΦΕΒΡΟΥΑΡΙΟΣ"_cp,     "ΜΑΡΤΙΟΣ"_cp,
    "ΑΠΡΙΛΙΟΣ"_cp,        "ΜΑΙΟΣ"_cp,           "ΙΟΥΝΙΟΣ"_cp,         "ΙΟΥΛΙΟΣ"_cp,
    "ΑΥΓΟΥΣΤΟΣ"_cp,       "ΣΕΠΤΕΜΒΡΙΟΣ"_cp,     "ΟΚΤΩΒΡΙΟΣ"_cp,       "ΝΟΕΜΒΡΙΟΣ"_cp,
    "ΔΕΚΕΜΒΡΙΟΣ"_cp,      "ΔΩΡΟ ΠΑΣΧΑ"_cp,      "Δ.ΧΡΙΣΤΟΥΓΕΝΝΩΝ"_cp, "ΕΠΙΔΟΜΑ ΑΔΕΙΑΣ"_cp,
    "ΤΡΙΜΗΝΟ"_cp,         "ΑΦΟΡΟΛΟΓΗΤΑ"_cp,     "ΕΙΔΙΚΕΣ ΑΜΟΙΒΕΣ"_cp, "ΥΠΕΡΩΡΙΕΣ"_cp,
    "ΕΚΤΑΚΤΕΣ ΑΜΟΙΒ."_cp, "ΔΙΑΦΟΡΕΣ"_cp,        "ΔΙΑΦΟΡΕΣ"_cp,        "ΔΙΑΦΟΡΕΣ"_cp,
    "ΔΙΑΦΟΡΕΣ"_cp,        "ΔΙΑΦΟΡΕΣ"_cp,
};

// Substitute staff are paid a leave compensation in the slot of the permanent staff's
// quarter.
constexpr int kLeaveCompensationPeriod = 16;

constexpr std::array<std::string_view, 7> kWeekdayNames = {
    "  Κυριακή "_cp, "  Δευτέρα "_cp, "   Τρίτη  "_cp, "  Τετάρτη "_cp,
    "  Πέμπτη  "_cp, " Παρασκευή"_cp, "  Σάββατο "_cp,
};

}  // namespace

std::string_view period_name(int k, Program program) {
  // This goes before the table lookup, which would give the quarter's name for 16.
  if (k == kLeaveCompensationPeriod && program == Program::subpay) return "ΑΠΟΖΗΜ. ΑΔΕΙΑΣ"_cp;
  if (k < 0 || k >= static_cast<int>(kPeriodNames.size())) return "  ";
  return kPeriodNames[k];
}

std::string_view weekday_name(int k) {
  if (k < 0 || k >= static_cast<int>(kWeekdayNames.size())) return {};
  return kWeekdayNames[k];
}

}  // namespace payroll
