#include "reports/lists/list_kind_table.h"

#include <array>

#include "core/base/cp737.h"
#include "core/base/names.h"
#include "core/calc/special_fees.h"
#include "reports/lists/kind_computations.h"
#include "reports/lists/list_computation.h"
#include "store/options.h"

namespace payroll {

namespace {

constexpr std::string_view kPayrollTitle = "Μισθοδοτική Κατάσταση"_cp;

std::string period_title(int period, int year, std::string_view) { return list_title(period, year); }

std::string strike_title(int period, int year, std::string_view) {
  return list_title(period, year) + std::string(" (Απεργία)"_cp);
}

std::string overtime_title(int, int, std::string_view title) { return std::string(title); }

std::string special_fees_title(int period, int, std::string_view) {
  return std::string("ΝΟΜ.ΑΥΤΟΔΙΟΙΚΗΣΗΣ "_cp) + std::string(period_name(period));
}

std::string yearly_increase_title(int period, int year, std::string_view) {
  return std::string("ΑΥΞΗΣΗ ΕΤΟΥΣ "_cp) + list_title(period, year);
}

std::string back_pay_title(int period, int year, std::string_view) {
  return std::string("ΑΝΑΔΡΟΜΙΚΑ "_cp) + list_title(period, year);
}

// The month, or 13..15 for the bonuses, is the slot of the replace posting.
int period_slot(int period) { return period; }
int special_fees_slot(int) { return kSpecialFeesSlot; }
int overtime_slot(int) { return kOvertimeSlot; }
int chosen_by_posting(int) { return 0; }

BonusKind bonus_kind(int period) { return static_cast<BonusKind>(period - 12); }

std::unique_ptr<PayComputation> monthly(const KindInputs& in) {
  return std::make_unique<MonthlyComputation>(in.ctx, in.prompts);
}

std::unique_ptr<PayComputation> bonus(const KindInputs& in) {
  return std::make_unique<BonusComputation>(bonus_kind(in.request.period), in.ctx, in.prompts);
}

std::unique_ptr<PayComputation> strike(const KindInputs& in) {
  return std::make_unique<StrikeComputation>(in.ctx, in.prompts);
}

std::unique_ptr<PayComputation> overtime(const KindInputs& in) {
  return std::make_unique<OvertimeComputation>(
      in.ctx, OvertimeRate{in.request.overtime_end, in.g.options.front}, in.hours, in.prompts);
}

std::unique_ptr<PayComputation> special_fees(const KindInputs& in) {
  return std::make_unique<SpecialFeesComputation>(
      in.ctx, in.g.options.three ? kSpecialFeesAmountThree : kSpecialFeesAmount, in.prompts);
}

std::unique_ptr<PayComputation> yearly_increase(const KindInputs& in) {
  auto computation = std::make_unique<YearlyIncreaseComputation>(
      in.ctx, yearly_increase_setup(in.request, in.g), in.prompts, in.xml);
  computation->set_analysis(in.analysis);
  return computation;
}

std::unique_ptr<PayComputation> back_pay(const KindInputs& in) {
  auto computation = std::make_unique<BackPayComputation>(in.ctx, in.request.period,
                                                          in.request.year, in.g.options.oxita,
                                                          *in.back_pay, in.prompts, in.xml);
  computation->set_analysis(in.analysis);
  return computation;
}

std::unique_ptr<PayrollList> engine_pages(const ListContext& ctx, const ListOptions& options,
                                          const ListSources& sources, const ListRequest&) {
  return std::make_unique<PayrollList>(ctx, options, sources);
}

std::unique_ptr<PayrollList> overtime_pages(const ListContext& ctx, const ListOptions& options,
                                            const ListSources& sources, const ListRequest&) {
  return std::make_unique<OvertimeList>(ctx, options, sources);
}

std::unique_ptr<PayrollList> differences_pages(const ListContext& ctx, const ListOptions& options,
                                               const ListSources& sources,
                                               const ListRequest& r) {
  return std::make_unique<DifferencesList>(ctx, options, sources, r.kind);
}

// The strike list replaces the month's slot as the regular payroll does, so the slot holds
// whichever of the two was posted last. Special fees and overtime add every run into their
// slot: printed again it shows the postings' sum (overtime with the last hourly rate).
const std::array<ListKindRow, 7> kRows = {{
    {ListKind::regular, " Κανονική Μισθοδοσία "_cp, "mis", kPayrollTitle,
     period_title, false, false, KindXml::monthly, true, KindPosting::replace, period_slot,
     true, monthly, engine_pages},
    {ListKind::bonuses, " Δώρα "_cp, "dor", kPayrollTitle, period_title, true,
     false, KindXml::monthly, true, KindPosting::replace, period_slot, true, bonus,
     engine_pages},
    {ListKind::strike, " Κρατήσεις Απεργίας "_cp, "apr", "ΚΡΑΤΗΣΕΙΣ ΛΟΓΩ ΑΠΕΡΓΙΑΣ"_cp,
     strike_title, false, false, KindXml::none, true, KindPosting::replace, period_slot, true,
     strike, engine_pages},
    {ListKind::overtime, " Υπερωρίες "_cp, "ype", "ΜΙΣΘΟΔΟΤΙΚΗ ΚΑΤΑΣΤΑΣΗ ΥΠΕΡΩΡΙΩΝ "_cp,
     overtime_title, false, true, KindXml::overtime, true, KindPosting::add, overtime_slot,
     true, overtime, overtime_pages},
    {ListKind::special_fees, " Ειδικές αμοιβές "_cp, "eid",
     "ΚΑΤΑΣΤΑΣΗ ΕΠΙΔΟΜΑΤΟΣ ΕΙΔΙΚΗΣ ΑΠΑΣΧΟΛΗΣΗΣ ΥΠΑΛΛΗΛΩΝ"_cp, special_fees_title, false, false,
     KindXml::none, true, KindPosting::add, special_fees_slot, true, special_fees,
     engine_pages},
    {ListKind::yearly_increase, " Αύξηση Έτους "_cp, "die", kPayrollTitle,
     yearly_increase_title, false, false, KindXml::differences, true, KindPosting::difference,
     chosen_by_posting, false, yearly_increase, differences_pages},
    {ListKind::back_pay, " Αναδρομικά "_cp, "dia", kPayrollTitle, back_pay_title,
     false, false, KindXml::differences, true, KindPosting::difference, chosen_by_posting, false,
     back_pay, differences_pages},
}};

}  // namespace

YearlyIncreaseSetup yearly_increase_setup(const ListRequest& r, const Globals& g) {
  return {r.period, r.year, argument_given(g.arguments, "DORO"), g.options.oxita};
}

std::span<const ListKindRow> list_kind_rows() { return kRows; }

const ListKindRow& list_kind(ListKind kind) {
  for (const ListKindRow& row : kRows)
    if (row.kind == kind) return row;
  return kRows.front();
}

}  // namespace payroll
