// A conversion that the bank files cannot take, refused before any payment file is written:
// a bank list line whose amount does not read, a bank list without its closing line (a run
// that was stopped), an amount wider than its field in the bank's record. what() is the
// code-page-737 text for the clerk, naming the file and the line where there is one.
#pragma once

#include <stdexcept>

namespace payroll {

class BankFileRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace payroll
