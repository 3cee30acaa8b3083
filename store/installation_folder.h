// Whether a folder is an installation the interactive program can start in. Nothing fails.
#pragma once

#include <filesystem>
#include <string>

#include "core/base/program.h"

namespace payroll {

/// Why `root` is not an installation the interactive program can start in: which file is
/// missing and how to make one ("permpay --init DIR"); empty when the settings file is there.
std::string not_an_installation(const std::filesystem::path& root, Program program);

}  // namespace payroll
