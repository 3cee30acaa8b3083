/*
 * Holds one row per kind of payroll list, giving its menu text, file extension, titles, posting
 * rule, register slot and the functions that create its computation and its pages. A caller looks
 * up the row by kind and program and then works through the row's function pointers, so the
 * differences between kinds stay in the tables. subpay's table mostly copies permpay's rows and
 * replaces their computations with ones that read the substitutes' records. The factories take
 * what they need from KindInputs, some of whose pointers must be set only for certain kinds.
 */
#include "reports/lists/list_kind_table.h"

#include <algorithm>
#include <array>

#include "core/base/cp737.h"
#include "core/base/names.h"
#include "core/calc/special_fees.h"
#include "reports/lists/kind_computations.h"
#include "reports/lists/list_computation.h"
#include "reports/lists/substitute_computations.h"
#include "store/options.h"
#include "variants/subpay/subpay_bonus.h"
#include "variants/subpay/subpay_leave_compensation.h"
#include "variants/subpay/subpay_monthly.h"
#include "variants/subpay/subpay_single_earning.h"

namespace payroll {

namespace {

constexpr std::string_view kPayrollTitle = "Μισθοδοτική Κατάσταση"_cp;

// The title functions share one signature so that a row can point to any of them; each ignores the
// arguments it has no use for.
std::string period_title(int period, int year, std::string_view) { return list_title(period, year); }

std::string strike_title(int period, int year, std::string_view) {
  return list_title(period, year) + std::string(" (Απεργία)"_cp);
}

// The title passed in is used as it stands, without period or year.
std::string overtime_title(int, int, std::string_view title) { return std::string(title); }

// Only the period is named; the year does not appear in this title.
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
// The period is ignored: special fees of every month go to the same slot, and overtime does
// likewise with its own.
int special_fees_slot(int) { return kSpecialFeesSlot; }
int overtime_slot(int) { return kOvertimeSlot; }
// 0 is no register slot, as slots start at 1. It marks the kinds whose slot is decided by the
// posting and not by the period.
int chosen_by_posting(int) { return 0; }
// Serves as both register slot and XML period of the leave compensation, whatever month it is paid
// with.
int leave_compensation_period(int) { return kLeaveCompensationPeriod; }

// The leave compensation is paid with a month but is no month's pay.
std::string leave_compensation_title(int, int year, std::string_view) {
  return std::string(period_name(kLeaveCompensationPeriod, Program::subpay)) + " " +
         std::to_string(year);
}

// Reverses bonus_period(): period 13 gives 1, the value of easter. Only 13 to 15 are meaningful,
// since the cast does not check that the result is a named kind.
BonusKind bonus_kind(int period) { return static_cast<BonusKind>(period - 12); }

std::unique_ptr<PayComputation> monthly(const KindInputs& in) {
  // The computation copies the context but refers to the prompts, so the prompts must outlive it.
  return std::make_unique<MonthlyComputation>(in.ctx, in.prompts);
}

std::unique_ptr<PayComputation> bonus(const KindInputs& in) {
  return std::make_unique<BonusComputation>(bonus_kind(in.request.period), in.ctx, in.prompts);
}

std::unique_ptr<PayComputation> strike(const KindInputs& in) {
  return std::make_unique<StrikeComputation>(in.ctx, in.prompts);
}

std::unique_ptr<PayComputation> overtime(const KindInputs& in) {
  // The rate is put together from the end given in the request and the `front` option, while the
  // hours come separately from the inputs.
  return std::make_unique<OvertimeComputation>(
      in.ctx, OvertimeRate{in.request.overtime_end, in.g.options.front}, in.hours, in.prompts);
}

std::unique_ptr<PayComputation> special_fees(const KindInputs& in) {
  // The option `three` selects the amount; substitute_local_authority makes the same choice for
  // subpay, so the two must be changed together.
  return std::make_unique<SpecialFeesComputation>(
      in.ctx, in.g.options.three ? kSpecialFeesAmountThree : kSpecialFeesAmount, in.prompts);
}

std::unique_ptr<PayComputation> yearly_increase(const KindInputs& in) {
  auto computation = std::make_unique<YearlyIncreaseComputation>(
      in.ctx, yearly_increase_setup(in.request, in.g), in.prompts, in.xml);
  // The analysis is handed over after construction, and only by the factories whose computation is
  // the one the list prints from.
  computation->set_analysis(in.analysis);
  return computation;
}

// Creates the pass that computes all employees before the list is printed. It gets no XML, because
// the pieces are written later, when the prepared results are replayed employee by employee;
// writing them here as well would enter them twice.
std::unique_ptr<YearlyIncreasePieces> yearly_increase_first(const KindInputs& in) {
  return std::make_unique<YearlyIncreaseComputation>(
      in.ctx, yearly_increase_setup(in.request, in.g), in.prompts, nullptr);
}

std::unique_ptr<PayComputation> back_pay(const KindInputs& in) {
  // in.back_pay is dereferenced without a check, so it must be set before a back pay list is
  // created.
  auto computation = std::make_unique<BackPayComputation>(in.ctx, in.request.period,
                                                          in.request.year, in.g.options.oxita,
                                                          *in.back_pay, in.prompts, in.xml);
  computation->set_analysis(in.analysis);
  return computation;
}

// Wraps the subpay calculation in a function that SubstituteComputation calls with the
// substitute's record. in.substitutes must be set, here and in the other substitute factories.
std::unique_ptr<PayComputation> substitute_month(const KindInputs& in) {
  return std::make_unique<SubstituteComputation>(
      *in.substitutes, in.prompts,
      [ctx = in.ctx, rules = in.rules](const SubpayRecord& r, const EmployeeRecord&, Prompts& p) {
        return compute_subpay_month(r, ctx, p, rules);
      });
}

std::unique_ptr<PayComputation> substitute_bonus(const KindInputs& in) {
  return std::make_unique<SubstituteComputation>(
      *in.substitutes, in.prompts,
      [kind = bonus_kind(in.request.period), ctx = in.ctx, rules = in.rules](
          const SubpayRecord& r, const EmployeeRecord&, Prompts& p) {
        return compute_subpay_bonus(r, kind, ctx, p, rules);
      });
}

std::unique_ptr<PayComputation> substitute_leave_compensation(const KindInputs& in) {
  return std::make_unique<SubstituteComputation>(
      *in.substitutes, in.prompts,
      [ctx = in.ctx, rules = in.rules](const SubpayRecord& r, const EmployeeRecord&, Prompts& p) {
        return compute_subpay_leave_compensation(r, ctx, p, rules);
      });
}

std::unique_ptr<PayComputation> substitute_overtime(const KindInputs& in) {
  // Unlike the context and the rate, the hours are captured by address, so the object holding them
  // must outlive the computation.
  return std::make_unique<SubstituteComputation>(
      *in.substitutes, in.prompts,
      [ctx = in.ctx, rate = OvertimeRate{in.request.overtime_end, in.g.options.front},
       hours = &in.hours, rules = in.rules](const SubpayRecord& r, const EmployeeRecord& identity,
                                            Prompts& p) {
        // The hours are looked up by the employee record, while the pay is computed from the
        // subpay record; this is the one substitute calculation here that uses both.
        return compute_subpay_overtime(r, ctx, hours->hours(identity), rate, p, rules);
      });
}

std::unique_ptr<PayComputation> substitute_local_authority(const KindInputs& in) {
  return std::make_unique<SubstituteComputation>(
      *in.substitutes, in.prompts,
      [ctx = in.ctx, start = in.g.options.three ? kSpecialFeesAmountThree : kSpecialFeesAmount,
       rules = in.rules](const SubpayRecord& r, const EmployeeRecord&, Prompts& p) {
        return compute_subpay_local_authority(r, ctx, start, p, rules);
      });
}

std::unique_ptr<PayComputation> substitute_back_pay(const KindInputs& in) {
  // Needs two pointers from the inputs, the substitutes and their back pay data; both are
  // dereferenced at once.
  auto computation = std::make_unique<SubstituteBackPayComputation>(
      *in.substitutes, in.ctx, in.request.period, in.request.year, in.rules,
      *in.substitute_back_pay, in.prompts, in.xml);
  computation->set_analysis(in.analysis);
  return computation;
}

// Shared by the preparing pass and the printing one, which differ in the XML they are given. It
// returns the concrete type so that the caller can still set the analysis and then hand the object
// on as either base.
std::unique_ptr<SubstituteYearlyIncreaseComputation> substitute_yearly_increase_of(
    const KindInputs& in, DifferencesXml* xml) {
  return std::make_unique<SubstituteYearlyIncreaseComputation>(
      *in.substitutes, in.ctx, yearly_increase_setup(in.request, in.g), in.rules, in.prompts, xml);
}

std::unique_ptr<PayComputation> substitute_yearly_increase(const KindInputs& in) {
  auto computation = substitute_yearly_increase_of(in, in.xml);
  computation->set_analysis(in.analysis);
  return computation;
}

std::unique_ptr<YearlyIncreasePieces> substitute_yearly_increase_first(const KindInputs& in) {
  // Null for the same reason as in yearly_increase_first(): the XML is written at the replay.
  return substitute_yearly_increase_of(in, nullptr);
}

std::unique_ptr<PayrollList> engine_pages(const ListContext& ctx, const ListOptions& options,
                                          const ListSources& sources, const ListRequest&) {
  return std::make_unique<PayrollList>(ctx, options, sources);
}

std::unique_ptr<PayrollList> overtime_pages(const ListContext& ctx, const ListOptions& options,
                                            const ListSources& sources, const ListRequest&) {
  return std::make_unique<OvertimeList>(ctx, options, sources);
}

// Uses the request, unlike the other page factories: yearly increase and back pay share
// DifferencesList, which is told by the kind which of them it prints.
std::unique_ptr<PayrollList> differences_pages(const ListContext& ctx, const ListOptions& options,
                                               const ListSources& sources,
                                               const ListRequest& r) {
  return std::make_unique<DifferencesList>(ctx, options, sources, r.kind);
}

// The strike list replaces the month's slot as the regular payroll does, so the slot holds
// whichever of the two was posted last. Special fees and overtime add every run into their
// slot: printed again it shows the postings' sum (overtime with the last hourly rate).
const std::array<ListKindRow, 7> kRows = {{
    {.kind = ListKind::regular,
     .menu_text = " Κανονική Μισθοδοσία "_cp,
     .extension = "mis",
     .heading_title = kPayrollTitle,
     .list_title = period_title,
     .bonus = false,
     .overtime_items = false,
     .xml = KindXml::monthly,
     .bank_list = true,
     .posting = KindPosting::replace,
     .register_slot = period_slot,
     .xml_period = period_slot,
     .from_register = true,
     .computation = monthly,
     .page_layout = engine_pages},
    {.kind = ListKind::bonuses,
     .menu_text = " Δώρα "_cp,
     .extension = "dor",
     .heading_title = kPayrollTitle,
     .list_title = period_title,
     .bonus = true,
     .overtime_items = false,
     .xml = KindXml::monthly,
     .bank_list = true,
     .posting = KindPosting::replace,
     .register_slot = period_slot,
     .xml_period = period_slot,
     .from_register = true,
     .computation = bonus,
     .page_layout = engine_pages},
    {.kind = ListKind::strike,
     .menu_text = " Κρατήσεις Απεργίας "_cp,
     .extension = "apr",
     .heading_title = "ΚΡΑΤΗΣΕΙΣ ΛΟΓΩ ΑΠΕΡΓΙΑΣ"_cp,
     .list_title = strike_title,
     .bonus = false,
     .overtime_items = false,
     .xml = KindXml::none,
     .bank_list = true,
     .posting = KindPosting::replace,
     .register_slot = period_slot,
     .xml_period = period_slot,
     .from_register = true,
     .computation = strike,
     .page_layout = engine_pages},
    {.kind = ListKind::overtime,
     .menu_text = " Υπερωρίες "_cp,
     .extension = "ype",
     .heading_title = "ΜΙΣΘΟΔΟΤΙΚΗ ΚΑΤΑΣΤΑΣΗ ΥΠΕΡΩΡΙΩΝ "_cp,
     .list_title = overtime_title,
     .bonus = false,
     .overtime_items = true,
     .xml = KindXml::overtime,
     .bank_list = true,
     .posting = KindPosting::add,
     .register_slot = overtime_slot,
     .xml_period = period_slot,
     .from_register = true,
     .computation = overtime,
     .page_layout = overtime_pages},
    {.kind = ListKind::special_fees,
     .menu_text = " Ειδικές αμοιβές "_cp,
     .extension = "eid",
     .heading_title = "ΚΑΤΑΣΤΑΣΗ ΕΠΙΔΟΜΑΤΟΣ ΕΙΔΙΚΗΣ ΑΠΑΣΧΟΛΗΣΗΣ ΥΠΑΛΛΗΛΩΝ"_cp,
     .list_title = special_fees_title,
     .bonus = false,
     .overtime_items = false,
     .xml = KindXml::none,
     .bank_list = true,
     .posting = KindPosting::add,
     .register_slot = special_fees_slot,
     .xml_period = period_slot,
     .from_register = true,
     .computation = special_fees,
     .page_layout = engine_pages},
    {.kind = ListKind::yearly_increase,
     .menu_text = " Αύξηση Έτους "_cp,
     .extension = "die",
     .heading_title = kPayrollTitle,
     .list_title = yearly_increase_title,
     .bonus = false,
     .overtime_items = false,
     .xml = KindXml::differences,
     .bank_list = true,
     .posting = KindPosting::difference,
     .register_slot = chosen_by_posting,
     .xml_period = period_slot,
     .from_register = false,
     .computation = yearly_increase,
     .prepared = yearly_increase_first,
     .page_layout = differences_pages},
    {.kind = ListKind::back_pay,
     .menu_text = " Αναδρομικά "_cp,
     .extension = "dia",
     .heading_title = kPayrollTitle,
     .list_title = back_pay_title,
     .bonus = false,
     .overtime_items = false,
     .xml = KindXml::differences,
     .bank_list = true,
     .posting = KindPosting::difference,
     .register_slot = chosen_by_posting,
     .xml_period = period_slot,
     .from_register = false,
     .computation = back_pay,
     .page_layout = differences_pages},
}};

// subpay's kind of the same name as permpay's: permpay's row with its computation (and, for
// a kind computed whole first, its preparation) over the substitutes' records.
ListKindRow substitute_row(ListKind kind, std::unique_ptr<PayComputation> (*computation)(const KindInputs&),
                           std::unique_ptr<YearlyIncreasePieces> (*prepared)(const KindInputs&) = nullptr) {
  // Copies the row, leaving permpay's own untouched. The kind must be present in kRows, as the
  // search result is dereferenced directly. kRows must also stay defined above kSubpayRows,
  // because this runs while the latter is being initialised and objects in one source file are
  // initialised in order of definition.
  ListKindRow row = *std::find_if(kRows.begin(), kRows.end(), [kind](const ListKindRow& r) { return r.kind == kind; });
  row.computation = computation;
  // Overwritten even when null, so a kind given no preparation of its own cannot keep permpay's,
  // which would compute from the wrong records.
  row.prepared = prepared;
  return row;
}

// subpay's kinds, in its menu's order: its own computations over the substitutes' records,
// with the engine's pages in its columns; the leave compensation is subpay's alone.
const std::array<ListKindRow, 7> kSubpayRows = {
    substitute_row(ListKind::regular, substitute_month),
    substitute_row(ListKind::bonuses, substitute_bonus),
    ListKindRow{.kind = ListKind::leave_compensation,
     .menu_text = " Αποζημίωση Αδείας "_cp,
     .extension = "apz",
     .heading_title = kPayrollTitle,
     .list_title = leave_compensation_title,
     .bonus = false,
     .overtime_items = false,
     .xml = KindXml::monthly,
     .bank_list = true,
     .posting = KindPosting::replace,
     .register_slot = leave_compensation_period,
     .xml_period = leave_compensation_period,
     .from_register = true,
     .computation = substitute_leave_compensation,
     .page_layout = engine_pages},
    substitute_row(ListKind::overtime, substitute_overtime),
    substitute_row(ListKind::special_fees, substitute_local_authority),
    substitute_row(ListKind::yearly_increase, substitute_yearly_increase, substitute_yearly_increase_first),
    substitute_row(ListKind::back_pay, substitute_back_pay),
};

}  // namespace

// Both programs' yearly increase factories take their setup from here, so the preparing pass and
// the printing pass work with the same period and options. The third value is true when DORO is
// among the program's arguments.
YearlyIncreaseSetup yearly_increase_setup(const ListRequest& r, const RunParameters& g) {
  return {r.period, r.year, argument_given(g.arguments, "DORO"), g.options.oxita};
}

// The spans point to constant tables that live as long as the program, so callers may keep them.
// The tables differ in their kinds: strike is found only in permpay's, leave compensation only in
// subpay's.
std::span<const ListKindRow> list_kind_rows(Program program) {
  if (program == Program::subpay) return kSubpayRows;
  return kRows;
}

// Worth asking before list_kind(), whose result does not tell whether the kind was found.
bool has_list_kind(ListKind kind, Program program) {
  for (const ListKindRow& row : list_kind_rows(program))
    if (row.kind == kind) return true;
  return false;
}

const ListKindRow& list_kind(ListKind kind, Program program) {
  const std::span<const ListKindRow> rows = list_kind_rows(program);
  for (const ListKindRow& row : rows)
    if (row.kind == kind) return row;
  // A kind the program lacks gets the first row, which is the regular payroll in both tables:
  // asking subpay for the strike list returns its regular row. The regular row must therefore stay
  // first.
  return rows.front();
}

}  // namespace payroll
