// The start-up question for the access code: up to three attempts, each reading exactly as
// many keys as the code is long, echoing a random capital Latin letter for every key.
// Returns false after three failed attempts (the caller ends the program with exit code 6);
// an empty code is accepted without reading a key.
#pragma once

#include <functional>

#include "store/access_code.h"
#include "ui/screen.h"

namespace payroll {

inline constexpr int kAccessAttempts = 3;

/// `random_letter` gives the echo letters 'A'..'Z'.
bool ask_access_code(Screen& screen, const AccessCode& code,
                     const std::function<char()>& random_letter);

/// The echo letters from a generator seeded by the host's random device.
std::function<char()> random_capital_letters();

}  // namespace payroll
