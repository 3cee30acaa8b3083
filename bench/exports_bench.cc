// Speed of the files a payroll list feeds per employee: the payment authority's monthly XML
// file (identification, income, net amounts, then the totals) and the bank list file's
// lines, for 5,000 plausible employees computed beforehand. The bytes go into an output that
// keeps them as a file's buffer does and empties it by the block, so the figures are the
// formatting's own. Reports employees per second and the bytes written.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/cp737.h"
#include "core/calc/monthly.h"
#include "core/calc/prompts.h"
#include "core/records/catalogue.h"
#include "exports/bank_list_file.h"
#include "exports/psp_xml.h"

namespace payroll {
namespace {

// Both benchmarks report this many employees for every pass over the staff, so it must stay the
// size of the vector plausible_staff() builds.
constexpr int kEmployees = 5000;

// A file's write buffer: appended to, emptied when a block is full.
class BlockOutput final : public ReportOutput {
 public:
  // Before a write the buffer holds less than one block, so with two blocks reserved any write of
  // up to 64 KiB is appended without a new allocation.
  BlockOutput() { buffer_.reserve(2 * kBlock); }
  void write(std::string_view bytes) override {
    buffer_.append(bytes);
    // Tested after the append, so a write is never split: with 65,000 bytes held, 1,000 more make
    // 66,000, which are counted and dropped together.
    if (buffer_.size() >= kBlock) {
      written_ += buffer_.size();
      buffer_.clear();
    }
  }
  // Adds what still waits in the buffer, so the total is right at any moment and no flush is
  // needed before reading it.
  std::size_t written() const { return written_ + buffer_.size(); }

 private:
  static constexpr std::size_t kBlock = 64 * 1024;
  std::string buffer_;
  std::size_t written_ = 0;
};

// Holds what both writers take: the XML needs the person, items and employer amounts, the bank
// list the name, the account and an amount drawn from the same items.
struct Employee {
  PspPerson person;
  ResultsVector items;
  PspEmployerAmounts employer;
  std::string list_name;
  std::string account;
};

std::vector<Employee> plausible_staff() {
  const std::array<std::string_view, 6> branches = {"ΠΕ70"_cp, "ΠΕ60"_cp, "ΠΕ11"_cp,
                                                    "ΤΕ1"_cp,  "ΔΕ1"_cp,  "ΠΕ0/5"_cp};
  // The last surname gives every fourth employee an ampersand, which XML text cannot hold as it
  // stands.
  const std::array<std::string_view, 4> surnames = {"ΠΑΠΑΔΟΠΟΥΛΟΣ"_cp, "ΓΕΩΡΓΙΟΥ"_cp,
                                                    "ΚΩΝΣΤΑΝΤΙΝΙΔΟΥ"_cp, "ΝΙΚΟΛΑΟΥ & ΣΙΑ"_cp};
  CalcContext ctx = month_context(1, 2011, kTeachingStaff);
  FixedPrompts prompts(std::nullopt, std::nullopt, std::nullopt);
  std::vector<Employee> staff;
  staff.reserve(kEmployees);
  for (int n = 0; n < kEmployees; ++n) {
    EmployeeRecord r = EmployeeRecord::new_record();
    r.set_list_order(static_cast<std::uint16_t>(n + 1));
    r.set_surname(surnames[n % surnames.size()]);
    r.set_first_name("ΜΑΡΙΑ"_cp);
    // The numbers rise with n but keep their length over the whole staff: the tax id runs from
    // 100000000 to 100034993, nine digits throughout.
    r.set_tax_id(std::to_string(100000000 + n * 7));
    r.set_amka(std::to_string(10000000000LL + n));
    r.set_register_no(std::to_string(100000 + n));
    r.set_iban("011012500000000" + std::to_string(1000000000LL + n));
    r.set_bank_account(std::to_string(5000000000LL + n));
    r.set_branch(branches[n % branches.size()]);
    r.set_pay_grade(static_cast<std::uint8_t>(1 + n % 18));
    r.set_deduction_kind(static_cast<std::uint8_t>(n % 14));
    // Zero comes from either remainder: n = 3 and n = 4 both give 0, while n = 7 gives 18.00 * 3 =
    // 54.00.
    r.set_family_allowance(n % 3 == 0 ? 0 : 18.00 * (n % 4));
    r.set_postgraduate_allowance(n % 5 == 0 ? 30.00 : 0);
    r.set_position_allowance(n % 11 == 0 ? 120.00 : 0);
    r.set_income_tax(40.00 + n % 90);
    r.set_garnishment(n % 17 == 0 ? 45.50 : 0);
    r.set_loan(LoanSlot::teady, Loan{n % 4 == 0 ? 85.00 : 0, Date{}, "AB12345678"});
    const PayResult pay = compute_month(r, ctx, prompts);
    // The braces fill Employee in the order of its members; the name and the account are both
    // strings, so exchanging them would still compile.
    staff.push_back({psp_person(r), pay.results_vector(), psp_employer_amounts(pay.employer),
                     r.surname() + " " + r.first_name(), r.bank_account()});
  }
  return staff;
}

// Built at the first call and kept until the program ends, so both benchmarks format the same
// employees.
const std::vector<Employee>& staff() {
  static const std::vector<Employee> kStaff = plausible_staff();
  return kStaff;
}

void BM_PspMonthlyXml(benchmark::State& state) {
  const PayItemsCatalogue catalogue = permpay_catalogue({});
  std::size_t bytes = 0;
  for (auto _ : state) {
    BlockOutput out;
    PspWriter writer(out, catalogue, PspAddresses{}, PspListKind{});
    ResultsVector sums;
    PspEmployerAmounts employer_sums;
    writer.monthly_header(1, 2011, "1234567");
    for (const Employee& e : staff()) {
      writer.employee_identification(e.person);
      writer.income(e.person, e.items, e.employer);
      writer.net_amounts(e.items);
      // Summed here because monthly_totals() is handed the sums of the items, not the employees.
      for (int i = 0; i < sums.item_count(); ++i) sums[i] += e.items[i];
      employer_sums += e.employer;
    }
    writer.monthly_totals(sums, employer_sums);
    // Assigned, not added: each pass has its own output, so the counter shows the size of one file
    // however many passes ran.
    bytes = out.written();
  }
  state.SetItemsProcessed(state.iterations() * kEmployees);
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_BankListLines(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    BlockOutput out;
    BankListWriter writer(out, "ΔΗΜΟΤΙΚΟ ΣΧΟΛΕΙΟ"_cp, "ΙΑΝΟΥΑΡΙΟΣ 2011"_cp);
    for (const Employee& e : staff())
      writer.add(e.list_name, e.account, bank_list_amount(e.items, Program::permpay));
    // Comes before written(), so that anything the writer puts out at its end is counted too.
    writer.finish();
    bytes = out.written();
  }
  state.SetItemsProcessed(state.iterations() * kEmployees);
  state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK(BM_PspMonthlyXml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BankListLines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace payroll
