// Field kinds and the single-line insert-only editor.
#include "core/base/cp737.h"
#include "platform/keys.h"
#include "ui/widgets.h"

namespace payroll {

namespace {

constexpr int kMaxFieldLength = 80;

void allow(CharSet& set, std::string_view chars) {
  for (char c : chars) set.set(static_cast<std::uint8_t>(c));
}

void allow_digits(CharSet& set) { allow(set, "0123456789"); }

// The editor's view of the field on the screen: where it starts and where the cursor is.
class FieldView {
 public:
  explicit FieldView(Screen& screen)
      : screen_(screen), x_(screen.where_x()), y_(screen.where_y()) {}

  // Writes text (and `pads` pad characters after it) from the field start; cursor to index.
  void show(const std::string& text, int pads, char pad, std::size_t index) {
    screen_.goto_xy(x_, y_);
    screen_.write(text);
    screen_.write(std::string(static_cast<std::size_t>(pads), pad));
    place(index);
  }
  void place(std::size_t index) { screen_.goto_xy(x_ + static_cast<int>(index), y_); }

 private:
  Screen& screen_;
  int x_;
  int y_;
};

}  // namespace

CharSet allowed_characters(FieldKind kind) {
  CharSet set;
  switch (kind) {
    case FieldKind::greek_text_digits:
      allow_digits(set);
      [[fallthrough]];
    case FieldKind::greek_text:
      allow(set, " '-./\\_");
      for (int c = 0; c < 256; ++c)
        if (is_greek_letter(static_cast<std::uint8_t>(c))) set.set(c);
      break;
    case FieldKind::path:
      allow(set, ".:\\");
      allow_digits(set);
      for (char c = 'A'; c <= 'Z'; ++c) allow(set, {&c, 1});
      for (char c = 'a'; c <= 'z'; ++c) allow(set, {&c, 1});
      break;
    case FieldKind::date: allow(set, " -./"); allow_digits(set); break;
    case FieldKind::numbered_choice:
    case FieldKind::amount: allow(set, "+-."); allow_digits(set); break;
    case FieldKind::integer: allow(set, "+-"); allow_digits(set); break;
    case FieldKind::whole_number: allow_digits(set); break;
  }
  return set;
}

Field make_field(FieldKind kind, int max_length) {
  Field field;
  field.max_length = kind == FieldKind::date ? kDateFieldLength : std::min(max_length, kMaxFieldLength);
  field.allowed = allowed_characters(kind);
  return field;
}

bool edit_field(Screen& screen, Field& field) {
  FieldView view(screen);
  std::string text = field.text;
  std::size_t index = text.size();
  view.show(text, 0, field.pad, index);
  const auto max = static_cast<std::size_t>(field.max_length);
  bool taken = false;
  for (;;) {
    const int key = screen.read_key();
    field.last_key = key;
    if (key >= 0 && key < 256 && field.allowed.test(static_cast<std::size_t>(key))) {
      if (text.size() >= max) {
        beep(screen);
        continue;
      }
      text.insert(index, 1, static_cast<char>(key));
      view.show(text, 0, field.pad, ++index);
    } else if (key == keys::kBackspace) {
      if (index == 0) continue;
      text.erase(--index, 1);
      view.show(text, 1, field.pad, index);
    } else if (key == keys::kDel) {
      if (index >= text.size()) continue;
      text.erase(index, 1);
      view.show(text, 1, field.pad, index);
    } else if (key == keys::kLeft) {
      if (index > 0) view.place(--index);
    } else if (key == keys::kRight) {
      if (index < text.size()) view.place(++index);
    } else if (key == keys::kEnter) {
      field.text = text;
      field.empty = text.empty();
      taken = true;
      break;
    } else if (key == keys::kEsc) {
      break;
    } else {
      beep(screen);
    }
  }
  // Blank what a longer earlier text left behind; the cursor ends after the text.
  int pads = field.max_length - static_cast<int>(text.size());
  view.show(text, pads > 0 ? pads : 0, field.pad, text.size());
  return taken;
}

}  // namespace payroll
