/*
 * Gathers bytes in blocks and writes any stretch of them to a stream. A new block is begun only
 * when the last is full, so write_to can find a byte by division and remainder alone.
 */
#include "commands/held_output.h"

#include <algorithm>
#include <stdexcept>

namespace payroll {

void HeldOutput::write(std::string_view bytes) {
  size_ += bytes.size();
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

void HeldOutput::write_to(std::ostream& out, std::size_t offset, std::size_t size) const {
  // The second test subtracts because offset + size could wrap round and pass.
  if (offset > size_ || size > size_ - offset) throw std::out_of_range("beyond the held bytes");
  while (size > 0) {
    const std::string& block = blocks_.at(offset / kBlockSize);
    const std::size_t at = offset % kBlockSize;
    const std::size_t n = std::min(size, block.size() - at);
    out.write(block.data() + at, static_cast<std::streamsize>(n));
    offset += n;
    size -= n;
  }
}

}  // namespace payroll
