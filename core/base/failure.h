// The three ways a program ends early. They are thrown at the failing operation and caught
// only in main, which runs the one end-of-program routine (the closing box, the exit code).
#pragma once

#include <string>

namespace payroll {

/// A failed file or device operation, with its DOS error code (2 file not found, 3 path
/// not found, 5 access denied, 100 read past end, 101 disk full, 152 drive not ready, ...).
/// `detail` is what failed, and nothing else: the host path in UTF-8, or the device ("A:",
/// "lpt1"). The closing box shows the Greek text of the code; batch messages add the detail.
struct IoError {
  int code;
  std::string detail;
};

/// A run-time fault with its code (200 division by zero, 201 range, 205 overflow, ...).
struct RuntimeFault {
  int code;
  std::string detail;
};

/// An end of the program with one of its own exit codes (0 normal end, 1..9 the checks).
struct ProgramEnd {
  int exit_code;
};

}  // namespace payroll
