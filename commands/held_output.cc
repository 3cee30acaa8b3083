#include "commands/held_output.h"

#include <algorithm>

namespace payroll {

void HeldOutput::write(std::string_view bytes) {
  while (!bytes.empty()) {
    if (blocks_.empty() || blocks_.back().size() == kBlockSize) {
      blocks_.emplace_back();
      blocks_.back().reserve(kBlockSize);
    }
    std::string& block = blocks_.back();
    const std::size_t taken = std::min(bytes.size(), kBlockSize - block.size());
    block.append(bytes.substr(0, taken));
    bytes.remove_prefix(taken);
  }
}

void HeldOutput::write_to(std::ostream& out) const {
  for (const std::string& block : blocks_)
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
}

}  // namespace payroll
