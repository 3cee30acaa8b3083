// The output of a batch command that writes nothing unless it completes: everything written
// is held in blocks of a mebibyte, and the pieces are written on, in the order the command
// chooses, only when the whole has been made. Held in blocks, a listing of any size is never
// copied on the way as one growing string would be, and takes no more memory than its bytes.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/report_output.h"

namespace payroll {

class HeldOutput : public ReportOutput {
 public:
  static constexpr std::size_t kBlockSize = 1 << 20;

  void write(std::string_view bytes) override;
  /// The bytes held: the offset of the next byte written.
  std::size_t size() const { return size_; }
  /// The `size` bytes held from `offset` on; std::out_of_range beyond what is held.
  void write_to(std::ostream& out, std::size_t offset, std::size_t size) const;

 private:
  // Every block but the last is full.
  std::vector<std::string> blocks_;
  std::size_t size_ = 0;
};

}  // namespace payroll
