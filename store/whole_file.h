// Whole host files for the batch commands: read all bytes, or write all bytes through a text
// file of the platform, which a reader never sees half-written (a temporary file beside it
// is renamed over it). Failures throw IoError{DOS code, path}.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace payroll {

std::string read_whole_file(const std::filesystem::path& path);
void write_whole_file(const std::filesystem::path& path, std::string_view bytes);

}  // namespace payroll
