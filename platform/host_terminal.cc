/*
 * Makes the ncurses terminal and returns it as a plain Terminal.
 */
#include "platform/host_terminal.h"

#include "platform/ncurses_terminal.h"

namespace payroll {

std::unique_ptr<Terminal> make_host_terminal() { return std::make_unique<NcursesTerminal>(); }

}  // namespace payroll
