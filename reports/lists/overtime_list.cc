/*
 * Adapts the general payroll list to overtime, where two of the result items are hours and a rate
 * instead of money. OvertimeComputation supplies each employee's results, and the OvertimeList
 * overrides change how they are posted, totalled and credited.
 */
#include "reports/lists/overtime_list.h"

#include "core/base/cp737.h"
#include "core/base/text.h"
#include "reports/lists/closing_blocks.h"

namespace payroll {

namespace {

std::string cp(std::string_view t) { return std::string(t); }
std::string left(std::string_view t, int w) { return pad(t, w, 'L'); }
std::string centre(std::string_view t, int w) { return pad(t, w, 'C'); }

}  // namespace

// The 0 is the strike days; the mark keeps its default of 1.
ComputedPay OvertimeComputation::compute(const EmployeeRecord& record) {
  const PayResult pay = compute_overtime(record, ctx_, hours_.hours(record), rate_, prompts_);
  return {pay.results_vector(), 0, pay.employer};
}

void overtime_attestation_block(const ListContext& ctx) {
  const bool narrow = !ctx.paper.wide;
  ctx.out.line(narrow ? ctx.paper.sequences.condensed : std::string());
  ctx.out.line(left("Βεβαιώνεται το γνήσιο των υπογραφών και"_cp, 54) +
               cp("Βεβαιώνεται οτι οι παραπάνω εκπαιδευτικοί"_cp));
  ctx.out.line(left("ότι οι εκπαιδευτικοί ίδιας ειδικότητας έχουν"_cp, 54) +
               cp("πραγματοποίησαν τις αναφερόμενες ώρες και"_cp));
  ctx.out.line(left("συμπληρώσει το υποχρεωτικό τους ωράριο."_cp, 54) +
               cp("έγιναν πέραν του υποχρεωτικού τους ωραρίου"_cp));
  ctx.out.line(left("Εξουσιοδοτείται για την είσπραξη ο"_cp, 54));
  const std::string officer = cp("Ο Εκκαθαριστής"_cp);
  // 38 + 16 = 54, so the right-hand officer starts in the same column as the right-hand text
  // above.
  ctx.out.line(centre(officer, 38) + blanks(16) + centre(officer, 40));
  for (int i = 0; i < 3; ++i) ctx.out.line("");
  // Trailing blanks would count in the centring and shift the name left.
  const std::string name = trim_right(ctx.header.service.clearing_officer());
  ctx.out.line(centre(name, 38) + blanks(16) + centre(name, 40));
  if (narrow) ctx.out.write(ctx.paper.sequences.normal);
}

void OvertimeList::post_to_register() {
  // PayrollList passes false here; with true, posting 10 hours at 9.21 twice leaves 20 hours but
  // still 9.21.
  posting_->post_add(record_no(), register_slot(), results(), true);
}

void OvertimeList::attestation_block() { overtime_attestation_block(ctx()); }

void OvertimeList::totals_line(std::string_view label) {
  ResultsVector shown = totals();
  // Cleared in a copy, so the running totals stay whole.
  shown[item::hourly_rate] = 0;  // a sum of hourly rates means nothing
  totals_block(ctx(), label, shown);
}

void OvertimeList::credit_note_page() {
  ResultsVector money = totals();
  money[item::overtime_hours] = money[item::hourly_rate] = 0;  // hours and rate are no credits
  // The qualifier is needed: the member of the same name hides the free function.
  payroll::credit_note_page(ctx(), money);
}

}  // namespace payroll
