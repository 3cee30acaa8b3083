// The Greek Windows code page (Windows-1253) of the tax authority's ΦΜΥ file: code-page-737
// letters mapped to their Windows-1253 codes, every other byte copied unchanged. Never fails.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace payroll {

/// One byte: Α..Ρ +0x41, Σ..Ω +0x42, α..ψ +0x49 (σ 0xF3, ς 0xF2), ω 0xF9, the accented
/// letters to their own codes.
std::uint8_t windows_greek(std::uint8_t cp737);

/// Every byte of the text converted.
std::string to_windows_greek(std::string_view cp737_text);

}  // namespace payroll
