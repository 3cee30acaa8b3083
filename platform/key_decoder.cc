#include "platform/key_decoder.h"

#include <algorithm>
#include <string>

#include "core/base/cp737.h"
#include "platform/keys.h"

namespace payroll {

namespace {

constexpr int kEscByte = 27;
/// Longest escape sequence body read before giving up on it.
constexpr std::size_t kMaxSequence = 16;
/// A number of "ESC [ <number> ~" that is no key (the largest key number is 34).
constexpr int kNoTildeKey = 1000;

int function_key_code(HostKey key) {
  return keys::function_key(static_cast<int>(key) - static_cast<int>(HostKey::f1) + 1);
}

/// The key of "ESC [ <number> ~" (vt220 editing and function keys).
std::optional<HostKey> tilde_key(int number) {
  switch (number) {
    case 1:
    case 7: return HostKey::home;
    case 2: return HostKey::insert;
    case 3: return HostKey::del;
    case 4:
    case 8: return HostKey::end;
    case 5: return HostKey::page_up;
    case 6: return HostKey::page_down;
    case 11: return HostKey::f1;
    case 12: return HostKey::f2;
    case 13: return HostKey::f3;
    case 14: return HostKey::f4;
    case 15: return HostKey::f5;
    case 17: return HostKey::f6;
    case 18: return HostKey::f7;
    case 19: return HostKey::f8;
    case 20: return HostKey::f9;
    case 21: return HostKey::f10;
    default: return std::nullopt;
  }
}

/// The key of a sequence ending in a letter, after "ESC [" or "ESC O". Modifier parameters
/// ("ESC [ 1 ; 2 A", Shift-Up) are ignored: the programs know no shifted arrows.
std::optional<HostKey> letter_key(char final) {
  switch (final) {
    case 'A': return HostKey::up;
    case 'B': return HostKey::down;
    case 'C': return HostKey::right;
    case 'D': return HostKey::left;
    case 'H': return HostKey::home;
    case 'F': return HostKey::end;
    case 'Z': return HostKey::back_tab;
    case 'M': return HostKey::enter;
    case 'P': return HostKey::f1;
    case 'Q': return HostKey::f2;
    case 'R': return HostKey::f3;
    case 'S': return HostKey::f4;
    default: return std::nullopt;
  }
}

std::optional<int> code_of(std::optional<HostKey> key) { return key ? dos_code_of(*key) : std::nullopt; }

bool is_byte(const std::optional<InputEvent>& e) { return e && e->kind == InputEvent::Kind::byte; }

}  // namespace

std::optional<int> dos_code_of(HostKey key) {
  switch (key) {
    case HostKey::up: return keys::kUp;
    case HostKey::down: return keys::kDown;
    case HostKey::left: return keys::kLeft;
    case HostKey::right: return keys::kRight;
    case HostKey::home: return keys::kHome;
    case HostKey::end: return keys::kEnd;
    case HostKey::page_up: return keys::kPgUp;
    case HostKey::page_down: return keys::kPgDn;
    case HostKey::insert: return keys::kInsert;
    case HostKey::del: return keys::kDel;
    case HostKey::back_tab: return keys::kShiftTab;
    case HostKey::backspace: return keys::kBackspace;
    case HostKey::enter: return keys::kEnter;
    default: break;
  }
  if (key >= HostKey::f1 && key <= HostKey::f10) return function_key_code(key);
  return std::nullopt;
}

std::optional<int> KeyDecoder::read_key() {
  for (;;) {
    std::optional<InputEvent> event = next(true);
    if (!event) return std::nullopt;
    std::optional<int> code = event->kind == InputEvent::Kind::key
                                  ? dos_code_of(static_cast<HostKey>(event->value))
                                  : decode_byte(event->value);
    if (code) return code;
  }
}

std::optional<InputEvent> KeyDecoder::next(bool wait) {
  if (pending_) {
    std::optional<InputEvent> e = pending_;
    pending_.reset();
    return e;
  }
  return source_.next(wait);
}

std::optional<int> KeyDecoder::decode_byte(int byte) {
  if (byte == kEscByte) return decode_escape();
  if (byte == 127 || byte == keys::kBackspace) return keys::kBackspace;
  if (byte == 10 || byte == 13) return keys::kEnter;
  if (byte == 0) return std::nullopt;
  if (byte < 0x80) return byte;
  if (byte >= 0xC0) return decode_utf8(byte);
  return std::nullopt;  // a stray continuation byte
}

// Greek letters typed on a UTF-8 terminal arrive as two bytes; their code-page-737 byte is
// the key. Characters the code page lacks are dropped.
std::optional<int> KeyDecoder::decode_utf8(int lead) {
  int extra = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : lead < 0xF8 ? 3 : -1;
  if (extra < 0) return std::nullopt;
  char32_t cp = static_cast<char32_t>(lead & (0x3F >> extra));
  for (int k = 0; k < extra; ++k) {
    std::optional<InputEvent> e = next(true);
    if (!is_byte(e) || (e->value & 0xC0) != 0x80) {
      pending_ = e;  // not part of this character: it is the next input
      return std::nullopt;
    }
    cp = (cp << 6) | static_cast<char32_t>(e->value & 0x3F);
  }
  std::optional<std::uint8_t> b = cp737_from_unicode(cp);
  if (!b || *b == 0) return std::nullopt;
  return *b;
}

// An Esc with nothing waiting behind it is the Esc key; otherwise it starts a sequence.
// Esc followed by anything but "[" or "O" (Alt + key) is the Esc key, then that key.
std::optional<int> KeyDecoder::decode_escape() {
  std::optional<InputEvent> e = next(false);
  if (!e) return keys::kEsc;
  if (is_byte(e) && e->value == '[') return decode_csi();
  if (is_byte(e) && e->value == 'O') {
    std::optional<InputEvent> f = next(false);
    if (is_byte(f)) return code_of(letter_key(static_cast<char>(f->value)));
    pending_ = f ? f : e;  // a lone "O" is a typed letter after the Esc key
    return keys::kEsc;
  }
  pending_ = e;
  return keys::kEsc;
}

// "ESC [" then parameter bytes (digits, ";") and one final byte. The Linux console writes
// F1..F5 as "ESC [ [ A".."E". An unknown or broken sequence is dropped whole.
std::optional<int> KeyDecoder::decode_csi() {
  std::string params;
  while (params.size() < kMaxSequence) {
    std::optional<InputEvent> e = next(false);
    if (!is_byte(e)) {
      pending_ = e;
      return std::nullopt;
    }
    int b = e->value;
    if (params.empty() && b == '[') {
      std::optional<InputEvent> f = next(false);
      if (!is_byte(f) || f->value < 'A' || f->value > 'E') return std::nullopt;
      return function_key_code(static_cast<HostKey>(static_cast<int>(HostKey::f1) + f->value - 'A'));
    }
    if (b >= 0x20 && b <= 0x3F) {
      params += static_cast<char>(b);
      continue;
    }
    if (b < 0x40 || b > 0x7E) return std::nullopt;
    if (b != '~') return code_of(letter_key(static_cast<char>(b)));
    // Capped: no key has a number of four digits, and sixteen digits would overflow.
    int number = 0;
    for (char c : params) {
      if (c < '0' || c > '9') break;
      number = std::min(number * 10 + (c - '0'), kNoTildeKey);
    }
    return code_of(tilde_key(number));
  }
  return std::nullopt;
}

}  // namespace payroll
