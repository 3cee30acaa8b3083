// Replays fixed seed inputs through the subpay record's fuzz body: every truncation of a
// filled record, single-byte changes of it, and random byte strings from a fixed seed.
#include <gtest/gtest.h>

#include <vector>

#include "core/base/cp737.h"
#include "core/base/fuzz_support.h"
#include "variants/subpay/subpay_record_fuzz.h"

namespace payroll {
namespace {

TEST(FuzzCorpus, SubpayRecord) {
  SubpayRecord r = SubpayRecord::new_record(2026);
  r.set_list_order(1);
  r.set_surname("ΓΕΩΡΓΙΟΥ"_cp);
  r.set_working_hours(14.5);
  r.set_deposits_loan(33.33);
  r.set_insurance_package(101);
  const FuzzSeed valid(r.bytes().begin(), r.bytes().end());
  std::vector<FuzzSeed> seeds = fuzz_truncations(valid);
  for (auto& more : {fuzz_mutations(valid, 300), fuzz_random_inputs(50, valid.size() + 2)})
    seeds.insert(seeds.end(), more.begin(), more.end());
  seeds.push_back(FuzzSeed(valid.size(), 0xFF));
  for (const FuzzSeed& seed : seeds)
    EXPECT_NO_THROW(fuzz_subpay_record(seed)) << "input of " << seed.size() << " bytes";
}

}  // namespace
}  // namespace payroll
