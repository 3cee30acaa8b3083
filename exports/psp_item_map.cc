#include "exports/psp_item_map.h"

#include "core/records/results.h"

namespace payroll {
namespace {

/// Items First..Last in order.
template <int First, int Last>
constexpr std::array<int, Last - First + 1> item_range() {
  std::array<int, Last - First + 1> items{};
  for (std::size_t i = 0; i < items.size(); ++i) items[i] = First + static_cast<int>(i);
  return items;
}

// --- permpay ------------------------------------------------------------------------------

constexpr std::array<std::string_view, kPermpayItemCount> kPermpayCodes = {
    "1",       "4",       "9",       "7",       "41",      "11",      "203",     "6",
    "19",      "22",      "10",      "--",      "5",       "4012501", "--",      "3011300",
    "3081100", "4003101", "4003103", "4012501", "4012502", "4012503", "4013601", "3082400",
    "5000100", "4033500", "4033701", "4033900", "4034000", "4033800", "4035501", "3082500",
    "4008300", "4013500", "4012501", "4003101", "3082800", "4003700", "4999901", "3324100",
    "3324300", "--",      "--",      "--",      "--"};

constexpr int kPermpayEarnings[] = {
    item::basic_salary,        item::family_allowance,     item::postgraduate,
    item::personal_difference, item::teaching_preparation, item::remote_area,
    item::innovative_action,   item::position_allowance,   item::executive,
    item::special_education,   item::extracurricular,      item::performance_bonus};

// The pension fund's employer shares first; item 13 then carries the ΤΕΑΔΥ employer share.
constexpr PspEmployerLine kPermpayMonthlyEmployer[] = {
    {PspShare::e1, "4033500", item::employer_supplement, ""},
    {PspShare::e2, "4033800", item::employer_supplement, ""},
    {PspShare::e3, "4034000", item::employer_supplement, ""},
    {PspShare::e13, "", item::employer_supplement, ""}};
constexpr PspEmployerLine kPermpayOvertimeEmployer[] = {
    {PspShare::employer_item, "", item::employer_supplement, ""},
    {PspShare::e1, "4033500", item::employer_supplement, "0292"},
    {PspShare::e2, "4033800", item::employer_supplement, "0292"},
    {PspShare::e3, "4034000", item::employer_supplement, "0292"}};

constexpr auto kPermpayDeductionItems = item_range<item::first_deduction, item::last_deduction>();
constexpr std::size_t kPermpayDeductionCount = kPermpayDeductionItems.size();

// Items 15..40 in order. The ΤΣΜΕΔΕ items give back the fund's employer shares and the fund
// loans go with their references. ΤΕΑΔΥ gives back its employer share: in the monthly file
// E13, in the overtime file item 13 as sent. A ΤΕΑΧ member's item 24 and its employer share
// have no authority code of their own: in the monthly file item 24 gives way to the court
// orders it carries.
constexpr std::array<PspDeduction, kPermpayDeductionCount> permpay_deductions(bool overtime) {
  std::array<PspDeduction, kPermpayDeductionCount> list{};
  for (std::size_t i = 0; i < kPermpayDeductionCount; ++i) list[i].item = kPermpayDeductionItems[i];
  const auto at = [&list](int item) -> PspDeduction& {
    return list[static_cast<std::size_t>(item - item::first_deduction)];
  };
  at(item::teady).less = overtime ? PspShare::employer_item : PspShare::e13;
  at(item::garnishment).court_orders = !overtime;
  at(item::tsmede_pension).less = PspShare::e1;
  at(item::tsmede_health).less = PspShare::e3;
  at(item::tsmede_supplementary).less = PspShare::e2;
  at(item::teady_loan).loan = PspLoan::teady;
  at(item::mtpy_loan).loan = PspLoan::mtpy;
  return list;
}
constexpr auto kPermpayMonthlyDeductions = permpay_deductions(false);
constexpr auto kPermpayOvertimeDeductions = permpay_deductions(true);

constexpr std::array<int, 2> kPermpayMergedEarnings[] = {
    {item::teaching_preparation, item::innovative_action},
    {item::position_allowance, item::executive}};

// The sums already carry the credit note's merges (17 += 18, 19 += 20 + 21, 25 += 26 + 27):
// the ΤΣΜΕΔΕ pension line gives back its special and lump-sum parts, which have lines of
// their own, and the fund loans join their funds' lines.
constexpr PspKaeAdjustment kPermpayKaeAdjustments[] = {
    {item::tsmede_pension, PspShare::e1, {item::tsmede_special, item::tsmede_lump_sum}},
    {item::tsmede_health, PspShare::e3},
    {item::tsmede_supplementary, PspShare::e2},
    {.item = item::teady, .less = PspShare::e13, .plus_item = item::teady_loan},
    {.item = item::mtpy, .plus_item = item::mtpy_loan}};
constexpr int kPermpayKaeZeroed[] = {item::teady_new, item::teady_purchase, item::teady_loan,
                                     item::mtpy_new, item::mtpy_loan};

constexpr PspItemMap kPermpay{
    .item_count = kPermpayItemCount,
    .codes = kPermpayCodes,
    .earnings = kPermpayEarnings,
    .partial_total = item::partial_total,
    .performance_bonus = item::performance_bonus,
    .employer_item = item::employer_supplement,
    .employer_supplement = item::employer_supplement,
    .monthly_employer = kPermpayMonthlyEmployer,
    .overtime_employer = kPermpayOvertimeEmployer,
    .monthly_deductions = kPermpayMonthlyDeductions,
    .overtime_deductions = kPermpayOvertimeDeductions,
    .income_tax = item::income_tax,
    .teady_purchase = item::teady_purchase,
    .first_instalment = item::first_instalment,
    .second_instalment = item::second_instalment,
    .gross = {{{item::gross, 1}, {item::employer_supplement, -1}, {0, 0}}},
    .deduction = {{{item::deductions_total, 1}, {item::employer_supplement, -1}, {0, 0}}},
    .employer_tax = {{{item::employer_supplement, 1}, {0, 0}, {0, 0}}},
    .contract_type = "1",
    .regular_period_type = 1,
    .leave_compensation_period = -1,
    .sends_police_id = true,
    .amm_or_tax_id = false,
    .monthly_admin_codes = true,
    .teaching_earning_code = "",
    .teaching_earning_kae = "",
    .teaching_employer_kae = "",
    .option_codes = {},
    .merged_earnings = kPermpayMergedEarnings,
    .teaching_earnings_commitment = "",
    .employer_kae_amount = {{{item::employer_supplement, 1}, {0, 0}, {0, 0}}},
    .employer_commitment = {"00060270", "00000160"},
    .kae_adjustments = kPermpayKaeAdjustments,
    .kae_zeroed = kPermpayKaeZeroed,
    .kae_deductions = kPermpayDeductionItems,
};

// --- subpay -------------------------------------------------------------------------------

namespace s = subpay_item;

constexpr std::array<std::string_view, kSubpayItemCount> kSubpayCodes = {
    "1",       "4",       "9",       "7",       "41",      "11",      "20",      "6",
    "19",      "22",      "10",      "--",      "5",       "4002100", "--",      "--",
    "3011300", "4003101", "4013400", "4999901", "4033500", "4033701", "4051700", "4033900",
    "4034000", "4033800", "3324100", "3324300", "4008300", "4013500", "4013601", "--",
    "--",      "4002100", "4002100", "--",      "--",      "--",      "--"};

constexpr int kSubpayEarnings[] = {
    s::basic_salary,        s::family_allowance,     s::postgraduate,
    s::personal_difference, s::teaching_preparation, s::remote_area,
    s::hazard,              s::position_allowance,   s::executive,
    s::special_education,   s::extracurricular,      s::performance_bonus};

// The employer's ΙΚΑ share as it stands in item 13, then the ΤΣΜΕΔΕ employer shares.
constexpr PspEmployerLine kSubpayEmployer[] = {
    {PspShare::employer_item, "", s::ika_employer_earning, ""},
    {PspShare::e1, "4033500", s::employer_supplement, ""},
    {PspShare::e2, "4033800", s::employer_supplement, ""},
    {PspShare::e3, "4034000", s::employer_supplement, ""}};

// The deductions in the order `items`, then the employee's ΙΚΑ share, which is sent only
// beside an employer's one. The ΤΣΜΕΔΕ items give back the employer shares they carry.
template <std::size_t N>
constexpr std::array<PspDeduction, N + 1> subpay_deductions(const std::array<int, N>& items) {
  std::array<PspDeduction, N + 1> list{};
  for (std::size_t i = 0; i < N; ++i) {
    list[i].item = items[i];
    if (items[i] == s::tsmede_pension) list[i].less = PspShare::e1;
    if (items[i] == s::tsmede_health) list[i].less = PspShare::e3;
    if (items[i] == s::tsmede_supplementary) list[i].less = PspShare::e2;
  }
  list[N] = {.item = s::ika_employee, .only_when = s::ika_employer};
  return list;
}

// The month sends ΟΑΕΔ (or ΤΕΑΔΥ) after ΤΕΑΧ, and never item 19; the overtime file sends
// items 16..30 in order.
constexpr auto kSubpayMonthlyDeductions = subpay_deductions(std::array{
    s::income_tax, s::mtpy, s::teach, s::oaed, s::tsmede_pension, s::tsmede_special,
    s::tsmede_lump_sum, s::tsmede_health, s::tsmede_supplementary, s::overpayment, s::strike,
    s::postal_savings, s::deposits_loans, s::tpdy});
constexpr auto kSubpayOvertimeDeductions =
    subpay_deductions(item_range<s::first_deduction, s::last_deduction>());

// With TEADY or EIDIKA, item 22 is ΤΕΑΔΥ and item 23 the provident fund (where it is not
// the ΤΣΜΕΔΕ lump sum), sent with permpay's codes of those funds.
constexpr PspOptionCode kSubpayOptionCodes[] = {{s::oaed, "4012501"},
                                                {s::tsmede_lump_sum, "4013601", true}};

// The sums carry the credit note's ΤΣΜΕΔΕ line (20 += 21 + 23), which gives them back.
constexpr PspKaeAdjustment kSubpayKaeAdjustments[] = {
    {s::tsmede_pension, PspShare::e1, {s::tsmede_special, s::tsmede_lump_sum}},
    {s::tsmede_supplementary, PspShare::e2},
    {s::tsmede_health, PspShare::e3}};

constexpr int kSubpayKaeDeductions[] = {
    s::ika_employee,         s::income_tax,     s::mtpy,         s::teach,
    s::union_dues,           s::tsmede_pension, s::tsmede_special, s::oaed,
    s::tsmede_lump_sum,      s::tsmede_health,  s::tsmede_supplementary,
    s::overpayment,          s::strike,         s::postal_savings, s::deposits_loans,
    s::tpdy};

constexpr PspItemMap kSubpay{
    .item_count = kSubpayItemCount,
    .codes = kSubpayCodes,
    .earnings = kSubpayEarnings,
    .partial_total = s::partial_total,
    .performance_bonus = s::performance_bonus,
    .employer_item = s::ika_employer_earning,
    .employer_supplement = s::employer_supplement,
    .monthly_employer = kSubpayEmployer,
    .overtime_employer = kSubpayEmployer,
    .monthly_deductions = kSubpayMonthlyDeductions,
    .overtime_deductions = kSubpayOvertimeDeductions,
    .income_tax = s::income_tax,
    .teady_purchase = s::union_dues,  // "ΕΞΑΓΟΡΑ" under EIDIKA
    .first_instalment = s::first_instalment,
    .second_instalment = s::second_instalment,
    .gross = {{{s::gross, 1}, {s::employer_supplement, -1}, {s::ika_employer, -1}}},
    .deduction = {{{s::deductions_total, 1}, {s::employer_supplement, -1}, {s::ika_employee, 1}}},
    .employer_tax = {{{s::employer_supplement, 1}, {s::ika_employer, 1}, {0, 0}}},
    .contract_type = "22",
    .regular_period_type = 11,
    .leave_compensation_period = 16,
    .sends_police_id = false,
    .amm_or_tax_id = true,
    .monthly_admin_codes = false,
    .teaching_earning_code = "166",
    .teaching_earning_kae = "0344",
    .teaching_employer_kae = "0354",
    .option_codes = kSubpayOptionCodes,
    .merged_earnings = {},
    .teaching_earnings_commitment = "00060272",
    .employer_kae_amount = {{{s::employer_supplement, 1}, {s::ika_employer_earning, 1}, {0, 0}}},
    .employer_commitment = {"00060274", "00000160"},
    .kae_adjustments = kSubpayKaeAdjustments,
    .kae_zeroed = {},
    .kae_deductions = kSubpayKaeDeductions,
};

// Commitments of the earnings' budget-code lines, teaching and administrative staff; index
// 11 stands for item 12.
constexpr std::array<PspCommitment, 12> kEarningCommitments = {{
    {"00060279", "00000150"}, {"00060281", "00000153"}, {"00060276", "00000155"},
    {"00000000", "00000163"}, {"00060266", "00088699"}, {"00060265", "00088706"},
    {"00060266", "00000149"}, {"00060264", "00000162"}, {"00060264", "00088704"},
    {"00060277", "00088699"}, {"00060267", "00000000"}, {"00060278", "00000154"},
}};

}  // namespace

const PspItemMap& psp_item_map(Program program) {
  return program == Program::subpay ? kSubpay : kPermpay;
}

PspCommitment psp_earning_commitment(int index) { return kEarningCommitments.at(index); }

}  // namespace payroll
