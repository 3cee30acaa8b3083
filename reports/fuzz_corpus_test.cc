// Replays fixed seed inputs through the fuzz body of a service's whole employee and register
// files: both programs, empty files, torn last records, registers shorter and longer than the
// employee file, amounts that are negative or not numbers, and single-byte changes of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/cp737.h"
#include "core/base/fuzz_support.h"
#include "core/records/register_record.h"
#include "reports/service_files_fuzz.h"

namespace payroll {
namespace {

// The shape bytes (program, employee records, torn employee bytes, register records, torn
// register bytes) and the bytes the files are filled with.
FuzzSeed shaped(std::uint8_t program, std::uint8_t employees, std::uint8_t employee_tail,
                std::uint8_t registers, std::uint8_t register_tail, const std::string& content) {
  // Built as text and then copied: GCC 12 at -O2 misreads an insert after five bytes as
  // out of bounds.
  std::string bytes = {static_cast<char>(program), static_cast<char>(employees),
                       static_cast<char>(employee_tail), static_cast<char>(registers),
                       static_cast<char>(register_tail)};
  return fuzz_seed(bytes + content);
}

TEST(FuzzCorpus, ServiceFiles) {
  // An employee record followed by a register record with a written slot: filled over and
  // over, the records of both files hold names, marks and amounts.
  EmployeeRecord employee = EmployeeRecord::new_record();
  employee.set_surname("ΠΑΠΑΣ"_cp);
  RegisterRecord posted;
  posted.set_slot_mark(1, 1);
  posted.set_amount(1, 14, 1234.56);
  const std::string content = std::string(employee.bytes().begin(), employee.bytes().end()) +
                              std::string(posted.bytes().begin(), posted.bytes().end());
  RegisterRecord negative;
  negative.set_slot_mark(2, 1);
  negative.set_amount(2, 14, -1.00);
  const std::string negative_content(negative.bytes().begin(), negative.bytes().end());

  std::vector<FuzzSeed> seeds;
  for (std::uint8_t program : {0, 1})
    for (const auto& [employees, employee_tail, registers, register_tail] :
         {std::array<int, 4>{0, 0, 0, 0},
          {2, 0, 2, 0},
          {3, 0, 1, 0},
          {2, 100, 2, 0},
          {2, 0, 2, 200},
          {1, 1, 0, 1},
          {7, 255, 7, 255},
          {0, 0, 3, 0}})
      seeds.push_back(shaped(program, employees, employee_tail, registers, register_tail, content));
  seeds.push_back(shaped(0, 2, 0, 2, 0, negative_content));
  seeds.push_back(shaped(0, 2, 0, 2, 0, std::string(8, '\xFF')));  // reals of exponent 255
  seeds.push_back(shaped(1, 2, 0, 2, 0, std::string(1, '\0')));
  for (const FuzzSeed& valid : {seeds[1], seeds[9]})
    for (auto& more :
         {fuzz_mutations(valid, 40), fuzz_truncations(FuzzSeed(valid.begin(), valid.begin() + 12))})
      seeds.insert(seeds.end(), more.begin(), more.end());
  for (auto& more : fuzz_random_inputs(30, 64)) seeds.push_back(std::move(more));
  for (const FuzzSeed& seed : seeds)
    EXPECT_NO_THROW(fuzz_service_files(seed))
        << "input of " << seed.size() << " bytes, shape " << (seed.size() >= 5 ? int(seed[1]) : -1);
}

}  // namespace
}  // namespace payroll
