// JSON texts for the batch listings: a code-page-737 text as a quoted JSON string in UTF-8,
// with quotes, backslashes and control characters escaped.
#pragma once

#include <string>
#include <string_view>

namespace payroll {

std::string json_text(std::string_view cp737);

}  // namespace payroll
