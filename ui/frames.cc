// Frames, boxes, message boxes and pop-ups of the screen.
#include <algorithm>

#include "ui/screen.h"

namespace payroll {

namespace {

// Positions of the eight characters in a frame string.
enum FramePart { kTopLeft, kTop, kTopRight, kLeft, kRight, kBottomLeft, kBottom, kBottomRight };

constexpr std::size_t kTitleLimit = 63;

std::uint8_t part(std::string_view frame, FramePart p) {
  return static_cast<std::size_t>(p) < frame.size() ? static_cast<std::uint8_t>(frame[p]) : ' ';
}

}  // namespace

void Screen::draw_frame(std::string_view title, std::string_view frame, std::uint8_t title_attr,
                        std::uint8_t frame_attr) {
  const int w = window_width();
  const int h = window_height();
  write_repeated(1, 1, 1, part(frame, kTopLeft), frame_attr);
  write_repeated(2, 1, w - 2, part(frame, kTop), frame_attr);
  write_repeated(w, 1, 1, part(frame, kTopRight), frame_attr);
  for (int y = 2; y < h; ++y) {
    write_repeated(1, y, 1, part(frame, kLeft), frame_attr);
    write_repeated(w, y, 1, part(frame, kRight), frame_attr);
  }
  write_repeated(1, h, 1, part(frame, kBottomLeft), frame_attr);
  write_repeated(2, h, w - 2, part(frame, kBottom), frame_attr);
  write_repeated(w, h, 1, part(frame, kBottomRight), frame_attr);

  std::size_t room = w > 2 ? static_cast<std::size_t>(w - 2) : 0;
  std::string_view cut = title.substr(0, std::min({title.size(), kTitleLimit, room}));
  if (!cut.empty())
    write_text((w - static_cast<int>(cut.size())) / 2 + 1, 1, cut, title_attr);

  const Rect r = window();
  set_window(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1);
}

void Screen::unshrink() {
  const Rect r = window();
  set_window(r.left - 1, r.top - 1, r.right + 1, r.bottom + 1);
}

void Screen::frame_at(int x1, int y1, int x2, int y2, std::string_view frame) {
  const WindowState saved = save_state();
  set_window(x1, y1, x2, y2);
  if (window() == Rect{x1, y1, x2, y2}) draw_frame({}, frame, attr(), attr());
  restore_state(saved);
}

void Screen::box(int x, int y, int width, int height, std::string_view frame) {
  set_window(x - 1, y - 1, x + width + 1, y + height);
  set_attr(colours().normal);
  draw_frame({}, frame, attr(), attr());
  clear();
}

void Screen::message_box(int x1, int y1, int x2, int y2, int type) {
  set_window(x1 - 1, y1 - 1, x2 + 1, y2 + 1);
  set_attr(type >= 2 ? colours().alert : colours().normal);
  draw_frame({}, type % 2 == 1 ? kDoubleFrame : kSingleFrame, attr(), attr());
  clear();
}

SavedPopUp Screen::popup(int x, int y, int width, int height, std::string_view frame,
                         std::string_view title) {
  SavedPopUp saved{save_state(), {}, {}};
  set_window(x, y, x + width + 1, y + height + 1);
  saved.area = save_area();
  saved.covered = window();
  clear();
  draw_frame(title, frame, colours().title, colours().normal);
  return saved;
}

SavedPopUp Screen::save_screen(Rect r) const {
  std::vector<Cell> area;
  area.reserve(static_cast<std::size_t>(r.width() * r.height()));
  for (int y = r.top; y <= r.bottom; ++y)
    for (int x = r.left; x <= r.right; ++x) area.push_back(cell(x, y));
  return {save_state(), std::move(area), r};
}

void Screen::close_popup(const SavedPopUp& saved) {
  const Rect& r = saved.covered;
  set_window(r.left, r.top, r.right, r.bottom);
  restore_area(saved.area);
  restore_state(saved.state);
}

}  // namespace payroll
