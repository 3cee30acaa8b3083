// Entry point of permpay. Arguments beginning with "--" choose a batch command; all others are
// the option words of an interactive run.
#include <iostream>
#include <string>
#include <vector>

#include "shell/batch_command.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  if (payroll::is_batch_command(arguments))
    return payroll::run_batch_command(arguments, payroll::Program::permpay, std::cout, std::cerr);
  std::cerr << "permpay: the interactive program is not built yet\n";
  return 1;
}
