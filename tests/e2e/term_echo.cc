// A tiny program for the terminal test: a double frame with a Greek title, then the DOS code
// of every key read, as decimal text, until F10 or "q". Exit code 0, or 2 / 3 / 4 when the
// terminal is not a terminal / not UTF-8 / smaller than 80 x 25.
#include <cstdio>
#include <string>
#include <string_view>

#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "platform/host_terminal.h"
#include "platform/keys.h"

namespace payroll {
namespace {

constexpr std::uint8_t kFrame = 0x1B;
constexpr std::uint8_t kTitle = 0x1E;

CellRow blank_row() {
  CellRow row;
  row.fill(Cell{' ', kFrame});
  return row;
}

void put(CellRow& row, int x, std::string_view cp737, std::uint8_t attr) {
  for (char c : cp737) {
    if (x > kScreenColumns) return;
    row[x - 1] = Cell{static_cast<std::uint8_t>(c), attr};
    ++x;
  }
}

// The frame spans columns 10..50 and rows 2..6; the codes are shown on row 4.
CellRow frame_row(int y, std::string_view inside) {
  constexpr std::string_view frame = "╔═╗║║╚═╝"_cp;
  CellRow row = blank_row();
  bool top = y == 2, bottom = y == 6;
  char left = top ? frame[0] : bottom ? frame[5] : frame[3];
  char fill = top ? frame[1] : bottom ? frame[6] : ' ';
  char right = top ? frame[2] : bottom ? frame[7] : frame[4];
  put(row, 10, std::string(1, left) + std::string(39, fill) + std::string(1, right), kFrame);
  if (top) put(row, 26, " ΔΟΚΙΜΗ "_cp, kTitle);
  put(row, 12, inside.substr(0, 37), kFrame);
  return row;
}

int run() {
  std::unique_ptr<Terminal> terminal = make_host_terminal();
  for (int y = 1; y <= kScreenRows; ++y) terminal->write_row(y, blank_row());
  for (int y = 2; y <= 6; ++y) terminal->write_row(y, frame_row(y, ""));
  CellRow scheme = blank_row();
  put(scheme, 12, terminal->has_colours() ? "colours" : "monochrome", kFrame);
  terminal->write_row(8, scheme);
  std::string codes;
  for (;;) {
    terminal->set_cursor(12, 5, CursorShape::normal);
    terminal->flush();
    int key = terminal->read_key();
    if (key == 'q' || key == keys::function_key(10)) break;
    codes += std::to_string(key) + " ";
    if (codes.size() > 37) codes.erase(0, codes.size() - 37);
    terminal->write_row(4, frame_row(4, codes));
  }
  terminal.reset();  // back to the normal screen, the frame still standing
  std::puts("term_echo: end");
  return 0;
}

}  // namespace
}  // namespace payroll

int main() {
  using payroll::TerminalUnusable;
  try {
    return payroll::run();
  } catch (const TerminalUnusable& e) {
    std::fputs(e.message.c_str(), stderr);
    switch (e.reason) {
      case TerminalUnusable::Reason::not_a_terminal: return 2;
      case TerminalUnusable::Reason::not_utf8: return 3;
      case TerminalUnusable::Reason::too_small: return 4;
    }
  } catch (const payroll::IoError& e) {
    std::fprintf(stderr, "term_echo: error %d: %s\n", e.code, e.detail.c_str());
  }
  return 1;
}
