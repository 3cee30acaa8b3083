// Terminal input to DOS key codes (platform/keys.h). The decoder is pure: it reads input
// events from an InputSource, so a test can feed it a scripted sequence. Typed text arrives
// as bytes (UTF-8); keys the terminal library recognised arrive by name (HostKey). Bytes of
// escape sequences the library did not recognise are parsed here as well (xterm, rxvt and
// Linux console forms); unknown sequences and characters outside code page 737 are dropped.
#pragma once

#include <optional>

namespace payroll {

/// Keys without a character, named independently of the terminal library.
enum class HostKey {
  up, down, left, right, home, end, page_up, page_down, insert, del,
  back_tab, backspace, enter,
  f1, f2, f3, f4, f5, f6, f7, f8, f9, f10,
};

/// One unit of terminal input: a byte of typed text, or a key recognised by the terminal.
struct InputEvent {
  enum class Kind { byte, key };
  Kind kind = Kind::byte;
  int value = 0;  // the byte (0..255) or the HostKey as int

  static InputEvent of_byte(int b) { return {Kind::byte, b}; }
  static InputEvent of_key(HostKey k) { return {Kind::key, static_cast<int>(k)}; }
};

class InputSource {
 public:
  virtual ~InputSource() = default;
  /// The next event. With `wait` false, returns nothing unless an event is already waiting
  /// (used to tell a lone Esc from the start of an escape sequence); with `wait` true,
  /// nothing means the input has ended.
  virtual std::optional<InputEvent> next(bool wait) = 0;
};

/// The DOS code of a recognised key: Backspace 8, Enter 13, Shift-Tab and the others their
/// scan code x 256; nothing for a key the programs have no code for.
std::optional<int> dos_code_of(HostKey key);

class KeyDecoder {
 public:
  explicit KeyDecoder(InputSource& source) : source_(source) {}

  /// Reads events until they make one key and returns its DOS code; events that make no key
  /// are skipped. Returns nothing when the input has ended.
  std::optional<int> read_key();
  /// True when an event read ahead is waiting to be decoded.
  bool has_pending() const { return pending_.has_value(); }

 private:
  std::optional<InputEvent> next(bool wait);
  std::optional<int> decode_byte(int byte);
  std::optional<int> decode_utf8(int lead);
  std::optional<int> decode_escape();
  std::optional<int> decode_csi();

  InputSource& source_;
  /// An event read ahead while looking for an escape sequence, handed out next.
  std::optional<InputEvent> pending_;
};

}  // namespace payroll
