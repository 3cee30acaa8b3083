// JSON texts for the batch listings: a code-page-737 text as a quoted JSON string in UTF-8,
// with quotes, backslashes and control characters escaped.
#pragma once

#include <string>
#include <string_view>

#include "core/base/output_buffer.h"

namespace payroll {

/// The quoted text converted by table straight into the buffer, for the listings that write
/// a line per employee.
void put_json_text(OutputBuffer& out, std::string_view cp737);

/// The same as a string.
std::string json_text(std::string_view cp737);

}  // namespace payroll
