// The installation check (`--check [--fix] [--format json]`): every service of both staff
// folders of the program is looked at file by file, without opening it through the data-file
// layer (which would settle what it finds). A problem names the staff folder, the service,
// the file and, where there is one, the record position (1-based):
//
// * the employee file and the register are whole numbers of records, and the register has a
//   record per employee;
// * every employee record's texts, reals and dates decode (store/record_field_check.h);
// * the live records' list_order values (0 marks a deleted record) are unique;
// * no posting journal (mhtr/CODE.jrn) nor year-end journal (CODE.yend) is left by a run
//   that stopped;
// * every file of the folder and its mhtr folder is named by a service (its .eap, .mtr and
//   .lck), or is the services list or the folder lock; a `*.tmp` is told as a stray temporary.
//
// `--fix` settles a journal by opening the service's files through the data-file layer, whose
// openers finish a year end and roll back a posting run, and removes the stray temporaries
// that are plain files inside the folder (never a link). Status 0 clean, 1 problems found,
// 2 bad arguments.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "commands/batch_frame.h"
#include "core/base/program.h"

namespace payroll {

struct CheckProblem {
  std::string folder;    // "sxoleia"
  std::string service;   // the service code, empty for a file no service names (cp737)
  std::string file;      // the file's name in the folder, "mhtr/CODE.mtr"
  long long position;    // the record, 1-based; 0 when the problem is the whole file
  std::string text;      // what is wrong (cp737)
};

/// Every problem of the program's staff folders under `installation`, in folder order.
std::vector<CheckProblem> check_installation(const std::filesystem::path& installation,
                                             Program program);

/// The command's flags and usage.
const CommandUsage& installation_check_command();

int installation_check(const std::vector<std::string>& arguments, Program program,
                       const std::filesystem::path& installation, std::ostream& out,
                       std::ostream& err);

}  // namespace payroll
