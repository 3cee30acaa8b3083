// Replays fixed seed inputs through the fuzz bodies of the platform's readers: the key
// decoder over every truncation of a script of escape sequences, UTF-8 text, recognised keys
// and pauses, and random scripts; the DOS name mapper over names that climb, name drives and
// devices, and changes of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/cp737.h"
#include "core/base/fuzz_support.h"
#include "platform/dos_path_fuzz.h"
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

TEST(FuzzCorpus, DosPath) {
  using namespace std::literals;
  // Flag byte (1: a diskette folder), the folder to change into, a line feed, the name.
  const FuzzSeed valid = fuzz_seed("\x01sxoleia\\MHTR\n..\\..\\xml\\Μισθοδοσία 5.xml"_cp);
  std::vector<FuzzSeed> seeds = fuzz_truncations(valid);
  for (std::string_view name :
       {"\x00\\sxoleia\n..\\..\\..\\etc\\passwd"sv,
        "\x01"
        "a:\\pay\n..\\..\\x"sv,
        "\x00"
        "a:\n\\pay.dat"sv,
        "\x01\na:\\..\\..\\pay.dat"sv, "\x00\nlpt4:"sv, "\x00\nx\\NUL"sv, "\x00\\.\\.\n.\\.."sv,
        "\x00q:\\\nz:\\x"sv, "\x00sxoleia\nSCH1.EAP\\..\\..\\.."sv, "\x00\n//sxoleia//\x01"sv,
        "\x00\n...\\...."sv, "\x00\nc:\\SXOLEIA\\mhtr\\..\\Sch1.eap"sv})
    seeds.push_back(fuzz_seed(name));
  for (auto& more : {fuzz_mutations(valid, 300), fuzz_random_inputs(200, 40)})
    seeds.insert(seeds.end(), more.begin(), more.end());
  for (const FuzzSeed& seed : seeds)
    EXPECT_NO_THROW(fuzz_dos_path(seed)) << "input: " << fuzz_text(seed);
}

}  // namespace
}  // namespace payroll
