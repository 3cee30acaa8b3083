// The option words of the command line. Every argument is converted to code page 737,
// upper-cased with the Greek-aware rule and compared with the words of the running program;
// unknown words (and batch arguments beginning with "--") are ignored. Cannot fail.
#pragma once

#include <string>
#include <vector>

#include "store/run_parameters.h"

namespace payroll {

/// Clears every option flag, then reads `arguments` (UTF-8, as the host gives them) into
/// g.options, g.printer_words (last printer word wins, LPT4 beats LPT3 beats LPT2) and
/// hourly_rate_override (ORA + amount), for the program g.program.
void read_option_words(const std::vector<std::string>& arguments, RunParameters& g);

/// The ORA amount of one program: permpay reads a decimal number with a point, subpay a
/// whole number; anything else (a decimal comma, trailing letters, empty) gives 0.
double ora_amount(std::string_view rest, Program program);

/// True when one argument, upper-cased, equals `word` (the differences run looks for "DORO").
bool argument_given(const std::vector<std::string>& arguments, std::string_view word);

}  // namespace payroll
