// Replays fixed seed inputs through the branch parser's fuzz body: the branches of the
// office's staff and their suffixes, every cut of them, single-byte changes and random texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/cp737.h"
#include "core/base/fuzz_support.h"
#include "core/calc/branch_fuzz.h"

namespace payroll {
namespace {

TEST(FuzzCorpus, Branch) {
  std::vector<FuzzSeed> seeds;
  for (const char* branch : {"ΠΕ70", "ΠΕ0", "ΤΕ0", "ΔΕ1/6", "ΥΕ/5", " ΠΕ 12 ", "ΠΕ-3", "ΠΕ+",
                             "ΠΕ7Χ", "ΔΕ1/4", "ΤΕ999", "/6", "", "ΠΕ70/9", "999999"}) {
    const FuzzSeed valid = fuzz_seed(utf8_to_cp737(branch));
    for (auto& more : {fuzz_truncations(valid), fuzz_mutations(valid, 20)})
      seeds.insert(seeds.end(), more.begin(), more.end());
  }
  for (auto& more : fuzz_random_inputs(200, 8)) seeds.push_back(std::move(more));
  for (const FuzzSeed& seed : seeds)
    EXPECT_NO_THROW(fuzz_branch(seed)) << "input: " << fuzz_text(seed);
}

}  // namespace
}  // namespace payroll
