// The one fault of a batch command's arguments, and the readers of the values that several
// commands take. A value that does not read throws BadArguments with a message naming the
// flag, which the command's frame shows with its usage.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/calc/bonuses.h"

namespace payroll {

struct BadArguments {
  std::string message;
};

/// The whole text as a decimal number in lo..hi.
int whole_number_argument(const std::string& flag, const std::string& text, int lo, int hi);

/// The bonus of --bonus: easter, christmas or leave.
BonusKind bonus_argument(const std::string& text);

/// A comma-separated list of positions 1..65535 ("3,1,7"), in the order given.
std::vector<std::size_t> positions_argument(const std::string& flag, const std::string& text);

}  // namespace payroll
