// A pop-up pick list: the items framed at (x, y) one a row in the normal colour, chosen with
// the vertical list (ui/widgets.h); what the pop-up covered is put back before it returns.
// Nothing fails.
#pragma once

#include <span>
#include <string_view>

#include "ui/screen.h"

namespace payroll {

/// `item` (1-based) is highlighted first and holds the choice. Returns the choice, or 0 on
/// Esc.
int pick_list(Screen& screen, int x, int y, int width, std::span<const std::string_view> items,
              std::string_view frame, int& item);

}  // namespace payroll
