// The output of a batch command that writes nothing unless it completes: everything written
// is held in blocks of a mebibyte, and written on only when the whole has been made. Held in
// blocks, a listing of any size is never copied on the way as one growing string would be,
// and takes no more memory than its bytes.
#pragma once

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
  /// Everything held, in order, a block a write.
  void write_to(std::ostream& out) const;

 private:
  std::vector<std::string> blocks_;
};

}  // namespace payroll
