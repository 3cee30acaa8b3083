/*
 * Splits the stored bytes into lines and unscrambles each, or does the reverse. Line ends and ^Z
 * are stored unscrambled, so the file is cut into lines before a byte is mapped.
 */
#include "store/settings_file.h"

#include <stdexcept>

#include "store/scramble.h"

namespace payroll {
namespace {

constexpr std::size_t kLineCapacity = 255;

}  // namespace

SettingsLines decode_settings_file(std::string_view bytes) {
  if (auto eof = bytes.find('\x1a'); eof != std::string_view::npos) bytes = bytes.substr(0, eof);
  SettingsLines lines;
  for (auto& line : lines) {
    if (bytes.empty()) break;
    auto end = bytes.find('\n');
    // Without a line feed, end is npos and substr takes all that is left.
    std::string_view raw = bytes.substr(0, end);
    bytes = end == std::string_view::npos ? std::string_view{} : bytes.substr(end + 1);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    // Cutting before unscrambling gives the same text, as each byte maps alone.
    line = unscramble(raw.substr(0, kLineCapacity));
  }
  return lines;
}

std::string encode_settings_file(const SettingsLines& lines) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.size() > kLineCapacity)
      throw std::invalid_argument("settings line " + std::to_string(i + 1) +
                                  " is longer than 255 characters");
    // Character 21 would be stored as 13 * (21 + 29) mod 32 = 10, a line feed, and split its line
    // in two.
    for (char c : line)
      if (static_cast<unsigned char>(c) < 32)
        throw std::invalid_argument("settings line " + std::to_string(i + 1) +
                                    " holds a control character");
    out += scramble(line);
    out += "\r\n";
  }
  return out;
}

}  // namespace payroll
