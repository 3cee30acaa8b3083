// Entry point of permpay. Arguments beginning with "--" choose a batch command; all others are
// the option words of an interactive run.
#include <string>
#include <vector>

#include "apps/operations.h"
#include "shell/interactive.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  if (payroll::is_batch_command(arguments))
    return payroll::run_command(arguments, payroll::Program::permpay);
  return payroll::run_interactive(arguments, payroll::Program::permpay, payroll::install_operations);
}
