// Replays fixed seed inputs through the fuzz bodies of the settings readers: every
// truncation of a well-formed file, single-byte changes of it, and random byte strings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/cp737.h"
#include "core/base/fuzz_support.h"
#include "shell/installation_settings_fuzz.h"
#include "shell/settings_file_fuzz.h"

namespace payroll {
namespace {

void replay(void (*body)(FuzzInput), std::vector<FuzzSeed> seeds, std::size_t random_size) {
  const FuzzSeed valid = seeds.front();
  for (auto& more : {fuzz_truncations(valid), fuzz_mutations(valid, 300),
                     fuzz_random_inputs(100, random_size)})
    seeds.insert(seeds.end(), more.begin(), more.end());
  for (const FuzzSeed& seed : seeds)
    EXPECT_NO_THROW(body(seed)) << "input: " << fuzz_text(seed);
}

TEST(FuzzCorpus, SettingsFile) {
  const SettingsLines lines = {std::string("ΔΙΕΥΘΥΝΣΗ Π.Ε. ΜΑΓΝΗΣΙΑΣ"_cp), "line 1", "", "",
                               "4.10", "1234", "30"};
  replay(fuzz_settings_file,
         {fuzz_seed(encode_settings_file(lines)), fuzz_seed("a\r\nb\nc\x1a" "d"),
          FuzzSeed(300, 'x')},
         600);
}

TEST(FuzzCorpus, InstallationSettings) {
  replay(fuzz_installation_settings,
         {fuzz_seed(format_installation_settings(default_installation_settings())),
          fuzz_seed("lpt1 = command: lp -d office -o raw\nsignature = Μισθοδοσία\n"),
          fuzz_seed("lpt2 = nonsense\n"), fuzz_seed("signature = \xE2\x82\xAC\n"),
          fuzz_seed("=\n"), fuzz_seed("  # comment\r\n\t\n")},
         200);
}

}  // namespace
}  // namespace payroll
