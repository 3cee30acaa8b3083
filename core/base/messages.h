// The Greek texts the end-of-program routine shows: one table for file and run-time error
// codes, one for the program's own exit codes.
#pragma once

#include <string_view>

namespace payroll {

/// Text of a file or run-time error code (2 "Δε βρίσκω το αρχείο", ...); any other code
/// "Αγνωστο λάθος". Code-page-737 bytes.
std::string_view run_time_error_text(int code);

/// Text of an exit code (0 "Ευχαριστούμε για τη συνεργασία", 1..8 the checks); any other
/// code "Λάθος". Code-page-737 bytes.
std::string_view exit_code_text(int code);

}  // namespace payroll
