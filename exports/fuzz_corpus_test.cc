// Replays fixed seed inputs through the fuzz bodies of the bank list reader and the iban.csv
// reader: every truncation of a sample input, single-byte changes of it, and random byte
// strings from a fixed seed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/fuzz_support.h"
#include "exports/bank_list_reader_fuzz.h"
#include "exports/bank_test_list.h"
#include "exports/iban_csv_fuzz.h"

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

TEST(FuzzCorpus, IbanCsv) {
  const FuzzSeed valid = fuzz_seed(
      "\xEF\xBB\xBF\"ΑΦΜ\";\"IBAN\"\r\n\"123456783\";\"GR16 0110 1250 0000 0001 2300 695\"\r\n"
      "12345678;\"DE89\"\"3704\";x\r\n123456783;\"a\nb\"\n");
  std::vector<FuzzSeed> seeds = {fuzz_seed("\""), fuzz_seed(";;;\n,,,\r\r"), FuzzSeed(50, '"')};
  for (auto& more : {fuzz_truncations(valid), fuzz_mutations(valid, 300), fuzz_random_inputs(100, 300)})
    seeds.insert(seeds.end(), more.begin(), more.end());
  for (const FuzzSeed& seed : seeds) EXPECT_NO_THROW(fuzz_iban_csv(seed)) << "input: " << fuzz_text(seed);
}

}  // namespace
}  // namespace payroll
