// The selection bar: a highlighted item moved by the cursor keys over a grid of items.
#include <algorithm>

#include "platform/keys.h"
#include "ui/widgets.h"

namespace payroll {

namespace {

struct Bar {
  int x0, y0, w, h, columns, count;
};

// Changes colours only: the bar writes no item text, so the caller does.
void paint_item(Screen& screen, const Bar& bar, int item, std::uint8_t attr) {
  ItemPosition p = item_position(bar.x0, bar.y0, bar.columns, item);
  for (int row = 0; row < bar.h; ++row) screen.paint_attr(p.x, p.y + row, bar.w, attr);
}

// The item after a movement key; any other key leaves it.
int moved(const Bar& bar, int item, int key) {
  const int n = bar.count;
  switch (key) {
    case keys::kHome: return 1;
    case keys::kEnd: return n;
    // Overshooting the top gives the last item, not one in the same column: 3 of 5 items in 5
    // columns becomes -2, so 5.
    case keys::kUp: item -= bar.columns; return item <= 0 ? n : item;
    case keys::kDown:
      item += bar.columns;
      // Exactly n + 1 wraps to 1, anything farther stops at n: with 5 items in 5 columns, 1
      // reaches 6 and gives 1, while 2 reaches 7 and gives 5.
      if (item == n + 1) return 1;
      return std::min(item, n);
    case keys::kLeft: return item - 1 <= 0 ? n : item - 1;
    case keys::kRight: return item + 1 > n ? 1 : item + 1;
    default: return item;
  }
}

int upper_key(int key) {
  // Codes outside 0..255 skip the cast, which would fold them onto characters: 1081 would become
  // 57, the digit 9.
  return key >= 0 && key < 256 ? upper(static_cast<std::uint8_t>(key)) : key;
}

}  // namespace

ItemPosition item_position(int x0, int y0, int columns, int item) {
  return {x0 + ((kScreenColumns - x0) / columns) * ((item - 1) % columns),
          y0 + (item - 1) / columns};
}

int choose(Screen& screen, int x0, int y0, int w, int h, int columns, int count,
           const std::vector<int>& end_keys, int& item) {
  // item_position divides by the column count, so it is kept at 1 or more.
  const Bar bar{x0, y0, w, h, std::max(columns, 1), count};
  if (item < 0) {
    // The caller's own variable turns positive, so passing it again starts a real selection.
    item = -item;
    paint_item(screen, bar, item, screen.colours().highlight);
    return 0;
  }
  paint_item(screen, bar, item, screen.colours().highlight);
  screen.cursor_hidden();
  int key = 0;
  for (;;) {
    key = upper_key(screen.read_key());
    if (key == keys::kEsc) break;
    if (std::find(end_keys.begin(), end_keys.end(), key) != end_keys.end()) break;
    int next = moved(bar, item, key);
    if (next == item) continue;
    paint_item(screen, bar, item, screen.colours().normal);
    item = next;
    paint_item(screen, bar, item, screen.colours().highlight);
  }
  screen.cursor_normal();
  return key;
}

int vertical_list(Screen& screen, int w, int& item) {
  const Rect& r = screen.window();
  // The window's height is the item count, so the window must fit the list.
  return choose(screen, r.left, r.top, w, 1, 1, screen.window_height(),
                {keys::kEnter, keys::kEsc}, item);
}

int menu_bar(Screen& screen, int w, int n, int& item) {
  return choose(screen, 4, 3, w, 2, n, n, {keys::kEnter, keys::kEsc}, item);
}

}  // namespace payroll
