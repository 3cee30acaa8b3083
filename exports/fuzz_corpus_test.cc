// Replays fixed seed inputs through the fuzz bodies of the bank list reader and of the bank
// file screen's readers: every truncation of a sample list, single-byte changes of it, and
// random byte strings from a fixed seed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/fuzz_support.h"
#include "exports/bank_file_screen_fuzz.h"
#include "exports/bank_list_reader_fuzz.h"
#include "exports/bank_test_list.h"

namespace payroll {
namespace {

TEST(FuzzCorpus, BankListReader) {
  const FuzzSeed valid = fuzz_seed(testing::sample_bank_list());
  std::vector<FuzzSeed> seeds = {
      fuzz_seed("----\n" "ΠΑΠΑΣ ΝΙΚΟΣ             012345678901234  -12.50\n"
                "X                                        1e5\n"
                "Y                                        9999999999\n" "----\n" "tail\n"),
      fuzz_seed("\r\n----\r\n\r\n"), FuzzSeed(100, '-')};
  for (auto& more : {fuzz_truncations(valid), fuzz_mutations(valid, 300), fuzz_random_inputs(100, 300)})
    seeds.insert(seeds.end(), more.begin(), more.end());
  for (const FuzzSeed& seed : seeds)
    EXPECT_NO_THROW(fuzz_bank_list_reader(seed)) << "input: " << fuzz_text(seed);
}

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
