// Key codes as the programs read them: a key with a character is its code-page-737 byte;
// a key without one is its PC scan code x 256.
#pragma once

namespace payroll::keys {

inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kEsc = 27;

inline constexpr int kShiftTab = 15 * 256;
inline constexpr int kHome = 71 * 256;
inline constexpr int kUp = 72 * 256;
inline constexpr int kPgUp = 73 * 256;
inline constexpr int kLeft = 75 * 256;
inline constexpr int kRight = 77 * 256;
inline constexpr int kEnd = 79 * 256;
inline constexpr int kDown = 80 * 256;
inline constexpr int kPgDn = 81 * 256;
inline constexpr int kInsert = 82 * 256;
inline constexpr int kDel = 83 * 256;

/// Function keys F1..F10 (scan codes 59..68), for screens that use them.
constexpr int function_key(int n) { return (58 + n) * 256; }

}  // namespace payroll::keys
