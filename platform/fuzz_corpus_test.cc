// Replays fixed seed inputs through the key decoder's fuzz body: every truncation of a
// script of escape sequences, UTF-8 text, recognised keys and pauses, and random scripts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/fuzz_support.h"
#include "platform/key_decoder_fuzz.h"

namespace payroll {
namespace {

TEST(FuzzCorpus, KeyDecoder) {
  using namespace std::literals;
  // xterm and rxvt cursor and function keys, a lone Esc before a pause, Greek UTF-8, an
  // unfinished CSI, recognised Up and F10, a byte outside UTF-8.
  const FuzzSeed valid = fuzz_seed(
      "\x1b[A\x1b[1;5C\x1bOP\x1b[15~\x1b[11^\x1b\xFF\xFE" "a\xCE\xB1\xCE\xA9\xE2\x94\x80"
      "\x1b[99999999999999999999~\x1b[\xFF\x00\xFF\x16\xC0\x1b[[A\r\x7F\t"sv);
  std::vector<FuzzSeed> seeds = fuzz_truncations(valid);
  for (auto& more : {fuzz_mutations(valid, 300), fuzz_random_inputs(200, 64)})
    seeds.insert(seeds.end(), more.begin(), more.end());
  for (const FuzzSeed& seed : seeds)
    EXPECT_NO_THROW(fuzz_key_decoder(seed)) << "input of " << seed.size() << " bytes";
}

}  // namespace
}  // namespace payroll
