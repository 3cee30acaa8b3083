// Whole host files for the batch commands: read all bytes, or write all bytes under a
// temporary name in the same folder and rename it over the target, so that a reader never
// sees a half-written file. Failures throw std::system_error naming the path.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace payroll {

std::string read_whole_file(const std::filesystem::path& path);
void write_whole_file(const std::filesystem::path& path, std::string_view bytes);

}  // namespace payroll
