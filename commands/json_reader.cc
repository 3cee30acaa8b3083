/*
 * Parses a JSON text by recursive descent into a tree of JsonValue. read_json makes a Reader for
 * one text; document() reads a single value and insists that nothing but blanks follows it.
 * value() looks at the next character and hands over to the reader of that kind, and the
 * containers call value() again for what they hold. They share the position at_, which fail()
 * turns into the line and column of the exception, so at_ must stand at the place to report before
 * fail() is called.
 */
#include "commands/json_reader.h"

#include <charconv>
#include <cstdint>

#include "commands/batch_arguments.h"

namespace payroll {
namespace {

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  JsonValue document() {
    JsonValue v = value();
    blanks();
    if (at_ != text_.size()) fail("text after the end of the document");
    return v;
  }

 private:
  // Counts in bytes from the start of the text up to at_, so a two-byte UTF-8 letter moves the
  // column by two. With at_ at 9 on the first line the message says column 10.
  [[noreturn]] void fail(const std::string& what) const {
    int line = 1, column = 1;
    for (std::size_t i = 0; i < at_ && i < text_.size(); ++i) {
      if (text_[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    throw BadArguments{"line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what};
  }
  void blanks() {
    while (at_ < text_.size() && std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos) ++at_;
  }
  bool take(char c) {
    blanks();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  void expect(char c) {
    if (!take(c)) fail(std::string("expected '") + c + "'");
  }
  // Moves at_ only on a match, so value() can try one word after another. at_ never passes
  // text_.size(), which keeps substr from throwing.
  bool word(std::string_view w) {
    if (text_.substr(at_, w.size()) != w) return false;
    at_ += w.size();
    return true;
  }

  JsonValue value() {
    // Every value on the path from the root counts, scalars too: the 64th level is read, the 65th
    // fails. This bounds the recursion through object() and array().
    if (++depth_ > 64) fail("nested too deep");
    blanks();
    if (at_ >= text_.size()) fail("expected a value");
    JsonValue v;
    const char c = text_[at_];
    if (c == '{') v.value = object();
    else if (c == '[') v.value = array();
    else if (c == '"') v.value = string();
    else if (word("true")) v.value = true;
    else if (word("false")) v.value = false;
    else if (word("null")) v.value = nullptr;
    else v.value = number();
    --depth_;
    return v;
  }
  JsonObject object() {
    JsonObject o;
    expect('{');
    if (take('}')) return o;
    do {
      blanks();
      if (at_ >= text_.size() || text_[at_] != '"') fail("expected a name in quotes");
      const std::size_t name_at = at_;
      std::string name = string();
      if (o.contains(name)) {
        // Back to the opening quote, so that the message points at the repeated name and not
        // behind it. Without this check emplace would silently keep the first value.
        at_ = name_at;
        fail("\"" + name + "\" given twice");
      }
      expect(':');
      o.emplace(std::move(name), value());
    } while (take(','));
    expect('}');
    return o;
  }
  JsonArray array() {
    JsonArray a;
    expect('[');
    if (take(']')) return a;
    do a.push_back(value());
    while (take(','));
    expect(']');
    return a;
  }
  double number() {
    const std::size_t start = at_;
    while (at_ < text_.size() && std::string_view("+-0123456789.eE").find(text_[at_]) != std::string_view::npos)
      ++at_;
    double v = 0;
    const auto [end, ec] = std::from_chars(text_.data() + start, text_.data() + at_, v);
    // An empty run means the character begins no value at all. A run that from_chars leaves half
    // read, such as 1-2, is refused too, and the place goes back to its start.
    if (start == at_ || ec != std::errc() || end != text_.data() + at_) {
      at_ = start;
      fail("expected a value");
    }
    return v;
  }
  unsigned hex4() {
    if (at_ + 4 > text_.size()) fail("a \\u escape needs four hex digits");
    unsigned v = 0;
    const auto [end, ec] = std::from_chars(text_.data() + at_, text_.data() + at_ + 4, v, 16);
    if (ec != std::errc() || end != text_.data() + at_ + 4) fail("a \\u escape needs four hex digits");
    at_ += 4;
    return v;
  }
  // U+0391 becomes the two bytes CE 91. The largest surrogate pair gives 0x10FFFF, which still
  // fits the four-byte form.
  static void utf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  std::string string() {
    ++at_;  // the opening quote
    std::string s;
    for (;;) {
      if (at_ >= text_.size()) fail("a string without its closing quote");
      const char c = text_[at_++];
      if (c == '"') return s;
      // The cast matters where char is signed: the bytes of a UTF-8 letter would be negative there
      // and count as control characters.
      if (static_cast<unsigned char>(c) < 0x20) fail("a control character inside a string");
      if (c != '\\') {
        s += c;
        continue;
      }
      if (at_ >= text_.size()) fail("a string without its closing quote");
      const char e = text_[at_++];
      switch (e) {
        case '"': case '\\': case '/': s += e; break;
        case 'b': s += '\b'; break;
        case 'f': s += '\f'; break;
        case 'n': s += '\n'; break;
        case 'r': s += '\r'; break;
        case 't': s += '\t'; break;
        case 'u': {
          std::uint32_t cp = hex4();
          if (cp >= 0xD800 && cp < 0xDC00 && word("\\u")) {
            const std::uint32_t low = hex4();
            if (low < 0xDC00 || low > 0xDFFF) fail("a lone surrogate in a \\u escape");
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          } else if (cp >= 0xD800 && cp < 0xE000) {
            fail("a lone surrogate in a \\u escape");
          }
          utf8(s, cp);
          break;
        }
        default: fail(std::string("unknown escape \\") + e);
      }
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int depth_ = 0;
};

}  // namespace

JsonValue read_json(std::string_view text) { return Reader(text).document(); }

}  // namespace payroll
