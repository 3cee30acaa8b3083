// What the two programs do differently by data: the program's name, its two working
// folders, its pay items (count and catalogue), the record sizes of its employee and
// register files and which of the menus' items it has built. Chosen once at start-up from
// the Program; nothing here fails.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/base/program.h"
#include "core/records/catalogue.h"

namespace payroll {

/// The menu items a program has built. One it has not shows "Δεν είναι ακόμη διαθέσιμο";
/// the loans ending are not in subpay's menu at all.
struct ProgramItems {
  bool payroll_lists;        // "Μισθοδοτικές καταστάσεις", and --payroll
  bool register_management;  // "Διαχείριση μητρώου"
  bool register_printouts;   // "Εκτυπώσεις" of the register
  bool loan_printout;        // " Εκτύπωση δανείων"
  bool loans_ending;         // " Λήξη Δανείων"
};

struct ProgramTraits {
  Program program;
  std::string_view name;                   // "permpay" / "subpay"
  std::string_view banner_staff;           // "ΜΟΝΙΜΩΝ" / "ΑΝΑΠΛΗΡΩΤΩΝ" (code page 737)
  std::string_view teaching_folder;        // "sxoleia" / "anapl"
  std::string_view administrative_folder;  // "dioik" / "danapl"
  int item_count;                          // 45 / 39: the results vector and register slots
  /// The pay-items catalogue under the staff kind, TSAY and the overtime view; subpay's
  /// table has no staff-kind or TSAY variant.
  PayItemsCatalogue (*catalogue)(const CatalogueOptions& options);
  std::size_t employee_record_size;        // 514 / 400
  std::size_t register_record_size;        // 6775 / 5875
  ProgramItems items;
};

const ProgramTraits& traits(Program program);

/// The second banner line of main1.dat names the staff a program pays, and both programs
/// may share an installation and with it one main1.dat: a line that names the other
/// program's staff (as its --init wrote it) is this program's own staff here, so that the
/// clerk can tell the programs apart. Any other text is the office's own and is kept.
std::string banner_staff_line(std::string_view file_line, Program program);

}  // namespace payroll
