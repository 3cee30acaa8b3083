// Reading the flag values of the batch commands. A value that does not read throws
// BadArguments with a message naming the flag, for the command to show with its usage.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace payroll {

struct BadArguments {
  std::string message;
};

/// The word after the flag at `i`, which moves `i` on to it; BadArguments "<flag> needs a
/// value" when the words end there.
const std::string& flag_value(const std::vector<std::string>& words, std::size_t& i);

/// The whole text as a decimal number in lo..hi.
int whole_number_argument(const std::string& flag, const std::string& text, int lo, int hi);

/// A comma-separated list of positions 1..65535 ("3,1,7"), in the order given.
std::vector<std::size_t> positions_argument(const std::string& flag, const std::string& text);

}  // namespace payroll
