/*
 * Shows the 80 x 25 cell screen through ncurses and turns its input into key codes. Written rows
 * are kept in rows_ and drawn into stdscr, but reach the terminal only at flush, which read_key
 * calls before it waits. Session feeds wgetch results to the KeyDecoder and repaints from rows_
 * after a resize. The constructor checks locale, terminal and size before it starts ncurses; the
 * destructor ends ncurses and then paints rows_ once more.
 */
#include "platform/ncurses_terminal.h"

#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cwchar>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/base/failure.h"
#include "platform/screen_glyph.h"

// ncurses stays inside this file; term.h's capability macros that clash with our names are
// undone right after the one function that paints through the capabilities.
#include <curses.h>
#include <term.h>

namespace payroll {

namespace {

// terminfo gives a null pointer for a capability the terminal does not have.
void put_capability(const char* capability) {
  if (capability != nullptr) putp(capability);
}

/// A capability with parameters; terminals lacking it get nothing.
void put_capability(const char* capability, int a, int b = 0) {
  if (capability != nullptr) put_capability(tiparm(capability, a, b));
}

}  // namespace

// ncurses shows the program on the terminal's alternate screen and switches back at the end,
// which would take the closing box away. So after endwin the last screen is painted again on
// the normal screen through the terminal's own capabilities, and the cursor is left where the
// program put it: the closing message stays, as it did on the PC.
void NcursesTerminal::paint_on_normal_screen() const {
  // Without cursor addressing the rows cannot be placed, so nothing is painted.
  if (cursor_address == nullptr) return;
  put_capability(clear_screen);
  for (int row = 0; row < kScreenRows; ++row) {
    put_capability(cursor_address, row, 0);
    // Empty at the start of a row, so the first cell always sends its style; later cells send one
    // only when it changes.
    std::optional<CellStyle> current;
    for (int x = 0; x < kScreenColumns; ++x) {
      // Writing the bottom-right cell would scroll a terminal that wraps at once.
      if (row == kScreenRows - 1 && x == kScreenColumns - 1 && auto_right_margin && !eat_newline_glitch)
        break;
      const Cell& cell = rows_[row][x];
      CellStyle style = cell_style(cell.attr, depth_);
      if (style != current) {
        // Modes add up, so the old ones are switched off first. This may reset the colours as
        // well, which is why they are sent after it.
        put_capability(exit_attribute_mode);
        if (depth_ != ColourDepth::none) {
          put_capability(set_a_foreground, style.foreground);
          put_capability(set_a_background, style.background);
        }
        if (style.bold) put_capability(enter_bold_mode);
        if (style.blink) put_capability(enter_blink_mode);
        if (style.reverse) put_capability(enter_reverse_mode);
        if (style.underline) put_capability(enter_underline_mode);
        current = style;
      }
      char glyph[MB_LEN_MAX];
      std::mbstate_t state{};
      std::size_t length = std::wcrtomb(glyph, static_cast<wchar_t>(screen_glyph(cell.ch)), &state);
      if (length != static_cast<std::size_t>(-1)) std::fwrite(glyph, 1, length, stdout);
    }
  }
  put_capability(exit_attribute_mode);
  // The capability counts from 0, the stored cursor from 1.
  put_capability(cursor_address, cursor_y_ - 1, cursor_x_ - 1);
  std::fflush(stdout);
}

}  // namespace payroll

#undef bell
#undef lines
#undef columns
#undef back_tab

namespace payroll {

namespace {

/// Esc followed by nothing within this time is the Esc key itself.
constexpr int kEscDelayMs = 25;

TerminalUnusable unusable(TerminalUnusable::Reason reason, std::string english, std::string greek) {
  return {reason, english + "\n" + greek + "\n"};
}

void check_utf8_locale() {
  // Takes the locale from the environment; until then the codeset reported is that of the "C"
  // locale. ncurses also needs the locale set before it starts.
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) return;
  throw unusable(TerminalUnusable::Reason::not_utf8,
                 "The terminal's character set is not UTF-8 (see LANG, LC_ALL, LC_CTYPE); "
                 "start the program with a UTF-8 locale, for example LANG=C.UTF-8.",
                 "Το τερματικό δεν χρησιμοποιεί UTF-8 (LANG, LC_ALL, LC_CTYPE)· "
                 "ξεκινήστε το πρόγραμμα με τοπική ρύθμιση UTF-8, π.χ. LANG=C.UTF-8.");
}

void check_size(int columns, int rows) {
  if (columns >= kScreenColumns && rows >= kScreenRows) return;
  std::string size = std::to_string(columns) + " x " + std::to_string(rows);
  throw unusable(TerminalUnusable::Reason::too_small,
                 "The terminal is " + size + "; the programs need at least 80 columns and 25 rows.",
                 "Το τερματικό είναι " + size + "· χρειάζονται τουλάχιστον 80 στήλες και 25 γραμμές.");
}

/// 16 colours need 128 pairs (16 foregrounds x 8 backgrounds), 8 colours 64.
ColourDepth start_colours() {
  if (!has_colors() || start_color() == ERR) return ColourDepth::none;
  ColourDepth depth = COLORS >= 16 && COLOR_PAIRS >= 128 ? ColourDepth::sixteen
                      : COLORS >= 8 && COLOR_PAIRS >= 64 ? ColourDepth::eight
                                                         : ColourDepth::none;
  if (depth == ColourDepth::none) return depth;
  int foregrounds = depth == ColourDepth::sixteen ? 16 : 8;
  // Pair fg * 8 + bg; pair 0 is black on black like the rest of the table.
  assume_default_colors(COLOR_BLACK, COLOR_BLACK);
  // The highest pair is 15 * 8 + 7 = 127, just inside the 128 required. draw_row computes the same
  // number, so the two formulas must stay alike. Pair 0 is left out because init_pair does not set
  // it; assume_default_colors does.
  for (int fg = 0; fg < foregrounds; ++fg)
    for (int bg = 0; bg < 8; ++bg)
      if (fg * 8 + bg != 0)
        init_pair(static_cast<short>(fg * 8 + bg), static_cast<short>(fg), static_cast<short>(bg));
  return depth;
}

int curses_visibility(CursorShape shape) {
  switch (shape) {
    case CursorShape::hidden: return 0;
    case CursorShape::block: return 2;
    default: return 1;
  }
}

}  // namespace

std::optional<HostKey> host_key_of_curses(int code) {
  // Relies on f1 to f10 standing next to each other in HostKey.
  for (int n = 1; n <= 10; ++n)
    if (code == KEY_F(n)) return static_cast<HostKey>(static_cast<int>(HostKey::f1) + n - 1);
  switch (code) {
    case KEY_UP: return HostKey::up;
    case KEY_DOWN: return HostKey::down;
    case KEY_LEFT: return HostKey::left;
    case KEY_RIGHT: return HostKey::right;
    case KEY_HOME:
    case KEY_A1:
    case KEY_FIND: return HostKey::home;
    case KEY_END:
    case KEY_C1:
    case KEY_SELECT: return HostKey::end;
    case KEY_PPAGE:
    case KEY_A3: return HostKey::page_up;
    case KEY_NPAGE:
    case KEY_C3: return HostKey::page_down;
    case KEY_IC: return HostKey::insert;
    case KEY_DC: return HostKey::del;
    case KEY_BTAB: return HostKey::back_tab;
    case KEY_BACKSPACE: return HostKey::backspace;
    case KEY_ENTER: return HostKey::enter;
    default: return std::nullopt;
  }
}

// Reads stdscr; a resize repaints the cells and is not a key.
struct NcursesTerminal::Session : InputSource {
  explicit Session(NcursesTerminal& owner) : owner(owner) {}

  std::optional<InputEvent> next(bool wait) override {
    // -1 blocks until input comes, 0 returns at once.
    wtimeout(stdscr, wait ? -1 : 0);
    for (;;) {
      // ERR gives no reason of its own, so errno is cleared first: EINTR then surely comes from
      // this call, and a waiting read interrupted by a signal starts again instead of reporting
      // the end of input.
      errno = 0;
      int c = wgetch(stdscr);
      if (c == ERR) {
        if (wait && errno == EINTR) continue;
        return std::nullopt;
      }
      if (c == KEY_RESIZE) {
        owner.repaint();
        continue;
      }
      // Codes below KEY_MIN are raw bytes, including the single bytes of UTF-8 text, which the
      // decoder puts together. A key without a HostKey falls through and the loop reads on.
      if (c < KEY_MIN) return InputEvent::of_byte(c & 0xFF);
      if (std::optional<HostKey> key = host_key_of_curses(c)) return InputEvent::of_key(*key);
    }
  }

  NcursesTerminal& owner;
  SCREEN* screen = nullptr;
  // The decoder holds a reference to this very Session, so a Session must stay where it was built;
  // the owner keeps it behind a pointer.
  KeyDecoder decoder{*this};
};

NcursesTerminal::NcursesTerminal() : session_(std::make_unique<Session>(*this)) {
  check_utf8_locale();
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    throw unusable(TerminalUnusable::Reason::not_a_terminal, "Standard input and output must be a terminal.",
                   "Η είσοδος και η έξοδος του προγράμματος πρέπει να είναι τερματικό.");
  // Measured before ncurses starts, so that a refusal leaves the screen as it was.
  winsize size{};
  // If the size cannot be had this way, the check after newterm decides.
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) check_size(size.ws_col, size.ws_row);
  session_->screen = newterm(nullptr, stdout, stdin);
  if (session_->screen == nullptr) {
    const char* term = std::getenv("TERM");
    std::string name = term ? term : "";
    throw unusable(TerminalUnusable::Reason::not_a_terminal,
                   "The terminal type TERM=\"" + name + "\" is unknown.",
                   "Ο τύπος τερματικού TERM=\"" + name + "\" είναι άγνωστος.");
  }
  // An exception leaving the constructor means the destructor will not run, so ncurses has to be
  // shut down here.
  try {
    check_size(getmaxx(stdscr), getmaxy(stdscr));
  } catch (...) {
    endwin();
    delscreen(session_->screen);
    session_->screen = nullptr;
    throw;
  }
  // cbreak delivers keys without waiting for Enter, and nonl keeps Return as byte 13. keypad turns
  // known escape sequences into single key codes; meta keeps the eighth bit, without which UTF-8
  // bytes would be damaged.
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  set_escdelay(kEscDelayMs);
  // Must come before repaint, since draw_row picks styles by depth_.
  depth_ = start_colours();
  for (CellRow& row : rows_) row.fill(Cell{});
  repaint();
}

NcursesTerminal::~NcursesTerminal() {
  if (session_->screen == nullptr) return;
  // The order matters: endwin leaves the alternate screen, and the painting needs the terminal
  // description that delscreen frees.
  endwin();
  paint_on_normal_screen();
  delscreen(session_->screen);
}

void NcursesTerminal::draw_row(int row) const {
  std::array<cchar_t, kScreenColumns + 1> line{};
  for (int x = 0; x < kScreenColumns; ++x) {
    const Cell& cell = rows_[row - 1][x];
    CellStyle style = cell_style(cell.attr, depth_);
    attr_t attrs = A_NORMAL;
    if (style.bold) attrs |= A_BOLD;
    if (style.blink) attrs |= A_BLINK;
    if (style.reverse) attrs |= A_REVERSE;
    if (style.underline) attrs |= A_UNDERLINE;
    short pair =
        depth_ == ColourDepth::none ? 0 : static_cast<short>(style.foreground * 8 + style.background);
    wchar_t text[2] = {static_cast<wchar_t>(screen_glyph(cell.ch)), L'\0'};
    setcchar(&line[x], text, attrs, pair, nullptr);
  }
  // This call neither wraps nor moves the cursor, so even the bottom-right cell can be set without
  // scrolling.
  mvwadd_wchnstr(stdscr, row - 1, 0, line.data(), kScreenColumns);
}

void NcursesTerminal::write_row(int row, const CellRow& cells) {
  if (row < 1 || row > kScreenRows) return;
  rows_[row - 1] = cells;
  draw_row(row);
}

void NcursesTerminal::set_cursor(int x, int y, CursorShape shape) {
  // Clamped because the position is later used unchecked: column 0 becomes 1, row 30 becomes 25.
  cursor_x_ = std::clamp(x, 1, kScreenColumns);
  cursor_y_ = std::clamp(y, 1, kScreenRows);
  shape_ = shape;
}

void NcursesTerminal::flush() {
  if (shape_shown_ != shape_) {
    curs_set(curses_visibility(shape_));
    shape_shown_ = shape_;
  }
  // wrefresh leaves the terminal's cursor where the window's cursor stands, so the move comes
  // first.
  wmove(stdscr, cursor_y_ - 1, cursor_x_ - 1);
  wrefresh(stdscr);
}

void NcursesTerminal::repaint() {
  for (int row = 1; row <= kScreenRows; ++row) draw_row(row);
  // Makes the next refresh redraw the whole screen, not just the cells ncurses believes have
  // changed.
  clearok(curscr, TRUE);
  flush();
}

int NcursesTerminal::read_key() {
  flush();
  if (std::optional<int> key = session_->decoder.read_key()) return *key;
  // A waiting read returns nothing only when input has ended; throwing keeps callers from asking
  // forever.
  throw IoError{161, "terminal: the keyboard input has ended"};
}

bool NcursesTerminal::key_waiting() {
  // An event the decoder has read ahead is no longer in ncurses' queue, so wgetch would miss it.
  if (session_->decoder.has_pending()) return true;
  wtimeout(stdscr, 0);
  int c = wgetch(stdscr);
  if (c == KEY_RESIZE) repaint();
  if (c == ERR || c == KEY_RESIZE) return false;
  // Put back so that the next read_key still gets it.
  ungetch(c);
  return true;
}

void NcursesTerminal::bell() { beep(); }

}  // namespace payroll
