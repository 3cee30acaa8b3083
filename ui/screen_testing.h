// Test helpers for screens: a Screen over a HeadlessTerminal, and the screen read back as
// UTF-8 text pieces and attributes after a flush.
#pragma once

#include <string>

#include "core/base/cp737.h"
#include "platform/headless_terminal.h"
#include "ui/screen.h"

namespace payroll {

struct TestScreen {
  explicit TestScreen(bool colours = true) : term({}, colours), screen(term) {}

  /// `length` cells of row y from column x as UTF-8, after handing the screen over.
  std::string text(int x, int y, int length) {
    screen.flush();
    std::string bytes;
    for (int i = 0; i < length; ++i) bytes += static_cast<char>(term.cell(x + i, y).ch);
    return cp737_to_utf8(bytes);
  }
  std::uint8_t attr(int x, int y) {
    screen.flush();
    return term.attr(x, y);
  }

  HeadlessTerminal term;
  Screen screen;
};

}  // namespace payroll
