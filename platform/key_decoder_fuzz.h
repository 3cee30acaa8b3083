// Fuzz body of the key decoder. The input is a script of terminal events: a byte 0xFF
// followed by x is the recognised key HostKey(x) (x below 23), a pause in the typing
// (x = 0xFE) or the byte x itself; any other byte is typed text. Decoding never fails,
// makes at most one key per event, gives DOS codes of 16 bits and ends with the input.
#pragma once

#include <deque>
#include <optional>

#include "core/base/fuzz_support.h"
#include "platform/key_decoder.h"

namespace payroll {

/// The events of a fuzz script in order; a read that does not wait stops at a pause.
class FuzzInputScript : public InputSource {
 public:
  explicit FuzzInputScript(FuzzInput data) {
    constexpr int kHostKeys = static_cast<int>(HostKey::f10) + 1;
    for (std::size_t i = 0; i < data.size(); ++i) {
      int b = data[i];
      if (b == 0xFF && i + 1 < data.size()) {
        b = data[++i];
        if (b < kHostKeys) {
          events_.push_back(InputEvent::of_key(static_cast<HostKey>(b)));
          continue;
        }
        if (b == 0xFE) {
          events_.push_back(std::nullopt);
          continue;
        }
      }
      events_.push_back(InputEvent::of_byte(b));
    }
  }
  std::size_t size() const { return events_.size(); }

  std::optional<InputEvent> next(bool wait) override {
    while (!events_.empty()) {
      std::optional<InputEvent> e = events_.front();
      if (e || !wait) {
        if (e) events_.pop_front();
        return e;
      }
      events_.pop_front();  // a waiting read passes the pause
    }
    return std::nullopt;
  }

 private:
  std::deque<std::optional<InputEvent>> events_;
};

inline void fuzz_key_decoder(FuzzInput data) {
  FuzzInputScript script(data);
  const std::size_t events = script.size();
  KeyDecoder decoder(script);
  std::size_t keys = 0;
  while (std::optional<int> code = decoder.read_key()) {
    fuzz_require(++keys <= events, "at most one key per event");
    fuzz_require(*code >= 0 && *code <= 0xFFFF, "a DOS key code has 16 bits");
  }
  fuzz_require(!decoder.has_pending() && !decoder.read_key(), "the keys end with the input");
}

}  // namespace payroll
