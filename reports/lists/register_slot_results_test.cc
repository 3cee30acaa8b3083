#include "reports/lists/register_slot_results.h"

#include <gtest/gtest.h>

#include <vector>

namespace payroll {
namespace {

struct MemoryRegister : RegisterFile {
  RegisterRecord read(std::size_t n) override { return records.at(n); }
  void write(std::size_t n, const RegisterRecord& r) override { records.at(n) = r; }
  std::vector<RegisterRecord> records = std::vector<RegisterRecord>(2, RegisterRecord());
};

// Employer shares as the kind's computation gives them now; it hears the overtime hours.
struct FixedShares : RecordComputation {
  FixedShares(std::array<double, kEmployerShareCount> shares, SlotOvertimeHours& hours)
      : shares(shares), hours(hours) {}
  ComputedPay compute(const EmployeeRecord& r) override {
    hours_heard = hours.hours(r);
    ComputedPay pay;
    pay.items[item::partial_total] = 99999;  // what a computation would give: never listed
    pay.employer = shares;
    return pay;
  }
  std::array<double, kEmployerShareCount> shares;
  SlotOvertimeHours& hours;
  double hours_heard = -1;
};

// A March slot as the posting left it: gross 1500.00, item 13 the shares' sum 45.10.
RegisterRecord posted_march(std::uint8_t mark = 1) {
  RegisterRecord r;
  ResultsVector v;
  v[item::basic_salary] = 7.5;  // also the overtime hours when the slot is 19
  v[item::employer_supplement] = 45.10;
  v[item::gross] = 1500;
  v[item::net] = 1200;
  r.set_slot_amounts(3, v);
  r.set_slot_mark(3, mark);
  return r;
}

TEST(RegisterSlotResults, TheSlotsAmountsWithTheSharesThatMakeItsItem13) {
  const struct {
    const char* what;
    std::array<double, kEmployerShareCount> computed;
    std::array<double, kEmployerShareCount> sent;
  } cases[] = {
      // ΤΕΑΔΥ 30.00, pension 10.00, health 5.10: they add up to 45.10 and are sent as they are.
      {"the record as posted", {30, 0, 10, 0, 5.10, 0}, {30, 0, 10, 0, 5.10, 0}},
      // The record changed since: item 13 goes whole as the ΤΕΑΔΥ employer share.
      {"the record changed", {20, 0, 10, 0, 5.10, 0}, {45.10, 0, 0, 0, 0, 0}},
      {"no shares now", {0, 0, 0, 0, 0, 0}, {45.10, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    MemoryRegister file;
    file.records[1] = posted_march();
    SlotOvertimeHours hours;
    auto shares = std::make_unique<FixedShares>(c.computed, hours);
    FixedShares& computation = *shares;
    RegisterSlotResults results(file, 3, hours, std::move(shares));
    const ComputedPay pay = results.results(1, EmployeeRecord::new_record());
    EXPECT_EQ(pay.items, file.records[1].slot_amounts(3)) << c.what;
    EXPECT_EQ(pay.strike_days, 0) << c.what;
    for (int k = 0; k < kEmployerShareCount; ++k)  // as the register's 6-byte reals hold them
      EXPECT_NEAR(pay.employer[k], c.sent[k], 1e-9) << c.what << " E" << k;
    EXPECT_DOUBLE_EQ(computation.hours_heard, 7.5) << c.what;  // amount 0 of the slot
  }
}

TEST(RegisterSlotResults, ASlotNotWrittenListsNobodyAndSlot20IsAlwaysWritten) {
  MemoryRegister file;
  file.records[0] = posted_march(0);  // amounts left, mark 0: not written
  SlotOvertimeHours hours;
  RegisterSlotResults march(file, 3, hours,
                            std::make_unique<FixedShares>(std::array<double, 6>{}, hours));
  EXPECT_EQ(march.results(0, EmployeeRecord::new_record()).items, ResultsVector());

  RegisterRecord extra;
  ResultsVector v;
  v[item::gross] = 80;
  extra.set_slot_amounts(RegisterRecord::kAlwaysWrittenSlot, v);
  file.records[0] = extra;
  RegisterSlotResults slot20(file, RegisterRecord::kAlwaysWrittenSlot, hours,
                             std::make_unique<FixedShares>(std::array<double, 6>{}, hours));
  EXPECT_DOUBLE_EQ(slot20.results(0, EmployeeRecord::new_record()).items[item::gross], 80);
}

}  // namespace
}  // namespace payroll
