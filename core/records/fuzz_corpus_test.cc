// Replays fixed seed inputs through the record fuzz bodies: every truncation of a filled
// record, single-byte changes of it, and random byte strings from a fixed seed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/cp737.h"
#include "core/base/fuzz_support.h"
#include "core/records/employee_record_fuzz.h"
#include "core/records/register_record_fuzz.h"
#include "core/records/services_record_fuzz.h"

namespace payroll {
namespace {

void replay(void (*body)(FuzzInput), const FuzzSeed& valid, std::vector<FuzzSeed> seeds) {
  for (auto& more : {fuzz_mutations(valid, 300), fuzz_random_inputs(50, valid.size() + 2)})
    seeds.insert(seeds.end(), more.begin(), more.end());
  // A record of the right size with every byte set: text lengths above their capacities.
  seeds.push_back(FuzzSeed(valid.size(), 0xFF));
  for (const FuzzSeed& seed : seeds)
    EXPECT_NO_THROW(body(seed)) << "input of " << seed.size() << " bytes";
}

void replay(void (*body)(FuzzInput), const FuzzSeed& valid) {
  replay(body, valid, fuzz_truncations(valid));
}

FuzzSeed seed_of(std::span<const std::uint8_t> bytes) { return FuzzSeed(bytes.begin(), bytes.end()); }

TEST(FuzzCorpus, EmployeeRecord) {
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_list_order(3);
  r.set_surname("ΠΑΠΑΔΟΠΟΥΛΟΣ"_cp);
  r.set_family_allowance(50.5);
  r.set_income_tax(-12.34);
  r.set_loan(LoanSlot::teady, Loan{80, Date{30, 6, 2027}, std::string("ΤΕ-17"_cp)});
  r.set_iban("0110123000000012345678901");
  replay(fuzz_employee_record, seed_of(r.bytes()));
}

TEST(FuzzCorpus, ServicesRecord) {
  ServicesRecord r;
  r.set_title("1ο ΔΗΜ. ΣΧΟΛΕΙΟ ΒΟΛΟΥ"_cp);
  r.set_file_name("SCH1BOLO.X");
  r.set_contract_number("0042");
  replay(fuzz_services_record, seed_of(r.bytes()));
}

TEST(FuzzCorpus, RegisterRecord) {
  for (int program : {0, 1}) {
    RegisterRecord r(program == 0 ? kPermpayItemCount : kSubpayItemCount);
    r.set_slot_mark(1, 1);
    r.set_amount(1, 0, 1234.56);
    r.set_amount(25, r.item_count() - 1, -0.01);
    FuzzSeed valid = {static_cast<std::uint8_t>(program)};
    valid.insert(valid.end(), r.bytes().begin(), r.bytes().end());
    // Cut anywhere in the first two slots, then on and beside every slot boundary: a
    // register record is 25 times the same slot, and every cut of it would be slow to replay.
    std::vector<FuzzSeed> cuts;
    const std::size_t slot = RegisterRecord::slot_size(r.item_count());
    for (std::size_t n = 0; n <= valid.size(); ++n)
      if (n <= 2 * slot + 1 || n % slot <= 2 || n >= valid.size() - 1)
        cuts.emplace_back(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(n));
    replay(fuzz_register_record, valid, cuts);
  }
}

}  // namespace
}  // namespace payroll
