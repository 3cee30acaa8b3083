// Waiting for the printer before it is opened. The status byte is read from the port in use
// through the injected reader; only selected, out of paper and I/O error (mask 38h) count,
// and the printer is ready when exactly "selected" (10h) is set. Nothing fails: the wait
// ends when the printer is ready or the user presses Esc, and the caller decides what to do
// with an Esc.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/screen.h"

namespace payroll {

inline constexpr std::uint8_t kPrinterStatusMask = 0x38;
inline constexpr std::uint8_t kPrinterSelected = 0x10;

bool printer_ready(std::uint8_t status);

/// When the printer is not ready, shows the blinking request on the help row and rings the
/// bell while it stays not ready, reading waiting keys. True when the printer is ready, false
/// when Esc stopped the wait.
bool wait_for_printer(Screen& screen, const std::function<std::uint8_t()>& read_status);

}  // namespace payroll
