/*
 * Edits a copy of the text key by key and stores it back only when a key other than Esc leaves the
 * field. The insertion point, index, stays within 0..edited.size(), because each move and deletion
 * tests its bound first. The caller learns of Esc from both the returned key and the shared
 * escape_pressed flag, which is cleared on entry.
 */
#include "shell/card_field.h"

#include "core/base/text.h"
#include "platform/keys.h"
#include "ui/escape_flag.h"

namespace payroll {
namespace {

bool leaves_field(int key) {
  return key == keys::kEnter || key == keys::kDown || key == keys::kUp || key == keys::kEnd ||
         key == keys::kEsc;
}

}  // namespace

int edit_card_field(Screen& screen, int x, int y, int width, const CharSet& allowed,
                    std::string& text) {
  escape_pressed = false;
  const std::uint8_t attr = screen.colours().normal;
  // Text longer than the field is cut here, and any leaving key but Esc stores the cut text even
  // if nothing was typed.
  std::string edited = text.substr(0, static_cast<std::size_t>(width));
  std::size_t index = edited.size();
  auto show = [&] {
    // The padding wipes the cell a deletion frees at the end.
    screen.write_text(x, y, pad(edited, width, 'L'), attr);
    screen.goto_xy(x + static_cast<int>(index), y);
  };
  show();
  int key = 0;
  for (;;) {
    key = screen.read_key();
    if (leaves_field(key)) break;
    if (key >= 0 && key < 256 && allowed.test(static_cast<std::size_t>(key))) {
      if (static_cast<int>(edited.size()) >= width) {
        beep(screen);
        continue;
      }
      edited.insert(index++, 1, static_cast<char>(key));
    } else if (key == keys::kBackspace && index > 0) {
      edited.erase(--index, 1);
    } else if (key == keys::kDel && index < edited.size()) {
      edited.erase(index, 1);
    } else if (key == keys::kLeft && index > 0) {
      --index;
    } else if (key == keys::kRight && index < edited.size()) {
      ++index;
    } else if (key != keys::kBackspace && key != keys::kDel && key != keys::kLeft &&
               key != keys::kRight) {
      // Backspace or Left at the start, and Del or Right at the end, do nothing silently; other
      // refused keys beep.
      beep(screen);
    }
    show();
  }
  if (key == keys::kEsc)
    escape_pressed = true;
  else
    text = edited;
  return key;
}

}  // namespace payroll
