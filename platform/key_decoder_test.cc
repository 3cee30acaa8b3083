/*
 * Feeds scripted terminal events to a KeyDecoder and compares the codes it returns with the
 * expected list. Events go in through bytes, key and pause; decode_all then reads until the input
 * ends, so a dropped event shows up as a missing code. Pauses matter because the decoder tells a
 * lone Esc from a sequence by a read that does not wait.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/keys.h"

namespace payroll {
namespace {

// A scripted terminal: events in order; a "pause" marks where the typist stopped, so a
// read that does not wait sees nothing there.
class ScriptedInput : public InputSource {
 public:
  ScriptedInput& bytes(std::string_view text) {
    // Without the cast a byte such as 0xCE could turn negative where char is signed, and the
    // decoder's range checks would take it for ASCII.
    for (char c : text) events_.push_back(InputEvent::of_byte(static_cast<unsigned char>(c)));
    return *this;
  }
  ScriptedInput& key(HostKey k) {
    events_.push_back(InputEvent::of_key(k));
    return *this;
  }
  ScriptedInput& pause() {
    events_.push_back(std::nullopt);
    return *this;
  }

  // A read that does not wait leaves the pause in the queue, so further such reads also see
  // nothing until a waiting read removes it.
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

std::vector<int> decode_all(ScriptedInput& input) {
  KeyDecoder decoder(input);
  std::vector<int> codes;
  while (std::optional<int> code = decoder.read_key()) codes.push_back(*code);
  return codes;
}

TEST(KeyDecoder, RecognisedKeysBecomeDosCodes) {
  struct Case {
    HostKey key;
    int code;
  };
  const Case cases[] = {
      {HostKey::up, 72 * 256},      {HostKey::down, 80 * 256},     {HostKey::left, 75 * 256},
      {HostKey::right, 77 * 256},   {HostKey::home, 71 * 256},     {HostKey::end, 79 * 256},
      {HostKey::page_up, 73 * 256}, {HostKey::page_down, 81 * 256}, {HostKey::del, 83 * 256},
      {HostKey::insert, 82 * 256},  {HostKey::back_tab, 15 * 256}, {HostKey::backspace, 8},
      {HostKey::enter, 13},         {HostKey::f1, 59 * 256},       {HostKey::f10, 68 * 256},
  };
  for (const Case& c : cases) {
    ScriptedInput input;
    input.key(c.key);
    EXPECT_EQ(decode_all(input), std::vector<int>{c.code}) << "host key " << static_cast<int>(c.key);
  }
}

TEST(KeyDecoder, ControlBytes) {
  ScriptedInput input;
  // The last text is given its length because a zero byte would end a plain literal; the decoder
  // drops that zero and goes on to the "a".
  input.bytes("\t\x7f\b\n\r").pause().bytes("\x1b").pause().bytes(std::string_view("\0a", 2));
  EXPECT_EQ(decode_all(input), (std::vector<int>{9, 8, 8, 13, 13, 27, 'a'}));
}

TEST(KeyDecoder, GreekLettersTypedInUtf8BecomeTheirCodePageByte) {
  ScriptedInput input;
  input.bytes("αΩάς;x");
  // α 152, Ω 151, ά 225, ς 170 (final sigma), then ASCII as it is.
  EXPECT_EQ(decode_all(input), (std::vector<int>{152, 151, 225, 170, ';', 'x'}));
}

TEST(KeyDecoder, CharactersOutsideTheCodePageAndBrokenUtf8AreDropped) {
  // The literal is split before "b" because b is a hex digit and would join the \xCE escape. The
  // decoder puts that "b" back as pending when it finds no continuation byte, so it still comes
  // out.
  ScriptedInput input;
  // € is not in code page 737; a lone continuation byte; a lead byte cut short by "b".
  input.bytes("€a\x80\xCE" "b");
  EXPECT_EQ(decode_all(input), (std::vector<int>{'a', 'b'}));
}

TEST(KeyDecoder, EscapeSequencesTheLibraryDidNotRecognise) {
  struct Case {
    std::string_view bytes;
    int code;
  };
  const Case cases[] = {
      {"\x1b[A", keys::kUp},          {"\x1bOB", keys::kDown},         {"\x1b[1;2C", keys::kRight},
      {"\x1b[H", keys::kHome},        {"\x1b[4~", keys::kEnd},         {"\x1b[7~", keys::kHome},
      {"\x1b[3~", keys::kDel},        {"\x1b[5~", keys::kPgUp},        {"\x1b[6~", keys::kPgDn},
      {"\x1b[Z", keys::kShiftTab},    {"\x1bOP", keys::function_key(1)}, {"\x1b[15~", keys::function_key(5)},
      {"\x1b[21~", keys::function_key(10)}, {"\x1b[[C", keys::function_key(3)},
  };
  // In "ESC [ 1 ; 2 C" the parameters "1;2" are collected and ignored and the final C alone gives
  // Right; in "ESC [ 4 ~" the number picks End.
  for (const Case& c : cases) {
    ScriptedInput input;
    input.bytes(c.bytes).pause();
    EXPECT_EQ(decode_all(input), std::vector<int>{c.code}) << "sequence ESC" << c.bytes.substr(1);
  }
}

TEST(KeyDecoder, UnknownSequencesAreDroppedWhole) {
  ScriptedInput input;
  // The fourteen digits would overflow the key number if it were not capped.
  input.bytes("\x1b[99~z\x1b[1;5Xy\x1b[55555555555507~w\x1b[").pause().bytes("q");
  // 99 and the capped 1000 match no key, and X is no known final letter. The last "ESC [" meets
  // the pause and is given up, so "q" is read as typed text.
  EXPECT_EQ(decode_all(input), (std::vector<int>{'z', 'y', 'w', 'q'}));
}

TEST(KeyDecoder, EscFollowedByATypedKeyIsEscThenTheKey) {
  ScriptedInput input;
  input.bytes("\x1bx\x1b\x1b").pause().bytes("\x1bO").pause().key(HostKey::up);
  // The second Esc of the pair is read ahead, kept as pending and decoded afresh, when the pause
  // makes it a lone Esc. The "O" before the next pause is likewise kept and comes out as a letter.
  EXPECT_EQ(decode_all(input), (std::vector<int>{27, 'x', 27, 27, 27, 'O', keys::kUp}));
}

}  // namespace
}  // namespace payroll
