// Replays fixed seed inputs through the fuzz body of the bank file screen's readers: every
// truncation of a sample list, single-byte changes of it, and random byte strings from a
// fixed seed.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/cp737.h"
#include "core/base/fuzz_support.h"
#include "exports/bank_test_list.h"
#include "screens/bank_file_screen_fuzz.h"

namespace payroll {
namespace {

TEST(FuzzCorpus, BankFileScreen) {
  const std::string list = testing::sample_bank_list();
  std::vector<FuzzSeed> seeds;
  // The first byte: the extension (.el1, .KRA, .sum, .txt), the charge, KENHGRAM, double spacing.
  for (std::uint8_t choice : {0, 1, 2, 3, 4 + 16, 8 + 32, 12 + 48})
    seeds.push_back(fuzz_seed(std::string(1, static_cast<char>(choice)) + list));
  std::string long_list = list.substr(0, list.find("ΠΑΠΑΔ"_cp));
  for (int i = 0; i < 70; ++i)
    long_list += "ΝΙΚΑ ΜΑΡΙΑ              987654321098765        0.20\r\n"_cp;
  seeds.push_back(fuzz_seed("\x20" + long_list));  // pages of a long list, double spaced
  seeds.push_back(
      fuzz_seed("\x03\x1b(s3B bold\x1b(s0B\r\n\f\r\n\r\n\x1a"
                "after"));
  seeds.push_back(fuzz_seed(""));
  const FuzzSeed valid = seeds.front();
  for (auto& more :
       {fuzz_truncations(valid), fuzz_mutations(valid, 200), fuzz_random_inputs(50, 300)})
    seeds.insert(seeds.end(), more.begin(), more.end());
  for (const FuzzSeed& seed : seeds)
    EXPECT_NO_THROW(fuzz_bank_file_screen(seed)) << "input: " << fuzz_text(seed);
}

}  // namespace
}  // namespace payroll
