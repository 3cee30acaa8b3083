/*
 * Sizes a pop-up to the items, leaves the moving and choosing to the vertical list, and closes the
 * pop-up on either outcome.
 */
#include "ui/pick_list.h"

#include "platform/keys.h"
#include "ui/widgets.h"

namespace payroll {

int pick_list(Screen& screen, int x, int y, int width, std::span<const std::string_view> items,
              std::string_view frame, int& item) {
  const SavedPopUp saved = screen.popup(x, y, width, static_cast<int>(items.size()), frame, "");
  // Positions count from 1 inside the frame.
  for (std::size_t i = 0; i < items.size(); ++i)
    screen.write_text(1, static_cast<int>(i) + 1, items[i], screen.colours().normal);
  const bool escaped = vertical_list(screen, width, item) == keys::kEsc;
  screen.close_popup(saved);
  return escaped ? 0 : item;
}

}  // namespace payroll
