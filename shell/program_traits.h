// What the shell of the two programs does differently by data: the program's name, its two
// working folders, the record sizes of its employee and register files, whether it writes a
// bank list file. Chosen once at start-up from the Program.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/base/program.h"

namespace payroll {

struct ProgramTraits {
  Program program;
  std::string_view name;                   // "permpay" / "subpay"
  std::string_view banner_staff;           // "ΜΟΝΙΜΩΝ" / "ΑΝΑΠΛΗΡΩΤΩΝ" (code page 737)
  std::string_view teaching_folder;        // "sxoleia" / "anapl"
  std::string_view administrative_folder;  // "dioik" / "danapl"
  std::size_t employee_record_size;        // 514 / 400
  std::size_t register_record_size;        // 6775 / 5875
  bool writes_bank_list_file;
};

const ProgramTraits& traits(Program program);

/// The second banner line of main1.dat names the staff a program pays, and both programs
/// may share an installation and with it one main1.dat: a line that names the other
/// program's staff (as its --init wrote it) is this program's own staff here, so that the
/// clerk can tell the programs apart. Any other text is the office's own and is kept.
std::string banner_staff_line(std::string_view file_line, Program program);

}  // namespace payroll
