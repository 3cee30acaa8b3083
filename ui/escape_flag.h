// The Esc flag: every widget clears it on entry and sets it when the user presses Esc; the
// caller tests it after the widget returns and abandons its operation.
#pragma once

namespace payroll {

inline bool escape_pressed = false;

}  // namespace payroll
