// The list kinds of the payroll-lists menu as one table per program: per kind its menu text, file
// extension, titles, pay computation, page layout, electronic files, register posting and
// slot, and whether it can be printed again from the register. The list run reads nothing
// about a kind but its row, so a new kind is a new row. Nothing here fails; the factories'
// products fail as they state.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/calc/calc_context.h"
#include "core/calc/prompts.h"
#include "reports/lists/back_pay.h"
#include "reports/lists/differences_analysis.h"
#include "reports/lists/differences_xml.h"
#include "reports/lists/kind_computations.h"
#include "reports/lists/list_kinds.h"
#include "reports/lists/list_request.h"
#include "reports/lists/overtime_list.h"
#include "reports/lists/substitute_back_pay.h"
#include "reports/register/substitute_employees.h"
#include "store/run_parameters.h"
#include "variants/subpay/subpay_rules.h"

namespace payroll {

/// Which payment-authority file a kind writes in list mode.
enum class KindXml { none, monthly, overtime, differences };

/// What a kind's pay computation is built from.
struct KindInputs {
  const CalcContext& ctx;
  const ListRequest& request;
  const RunParameters& g;
  Prompts& prompts;
  OvertimeHours& hours;
  /// The differences lists' XML writer (null: none, or another kind).
  DifferencesXml* xml = nullptr;
  /// The back-pay screen (null: none; back pay is refused before without it).
  BackPayDialog* back_pay = nullptr;
  /// The differences lists' analysis of each piece (none: list mode).
  PieceAnalysis analysis;
  /// subpay's employee file, whose substitutes its computations read (null in permpay).
  SubstituteEmployees* substitutes = nullptr;
  /// subpay's option words and settings.
  SubpayRules rules;
  /// subpay's back-pay screen (null: none; back pay is refused before without it).
  SubstituteBackPayDialog* substitute_back_pay = nullptr;
};

struct ListKindRow {
  ListKind kind;
  /// The kind's entry in the menu (code page 737).
  std::string_view menu_text;
  /// The three-letter extension of the list printed to a file.
  std::string_view extension;
  /// The document title before capitals ("Μισθοδοτική Κατάσταση").
  std::string_view heading_title;
  /// The list title for the period (the month, 13..15 for the bonuses) and year.
  std::string (*list_title)(int period, int year, std::string_view overtime_title);
  /// Item 0 is the bonus ("ΕΠΙΔΟΜΑ ΕΟΡΤΩΝ"), and the XML sends it as such.
  bool bonus;
  /// The catalogue names items 0..2 as the overtime hours, rate and amount.
  bool overtime_items;
  KindXml xml;
  /// A bank list file PRINTS\<code>.el<n> is written in list mode.
  bool bank_list;
  KindPosting posting;
  /// The register slot the run posts into, from its period; 0: chosen by the posting.
  int (*register_slot)(int period);
  /// The period the payment-authority file names, from the list's (the leave compensation
  /// of a month is period 16).
  int (*xml_period)(int period);
  /// The slot holds what one run listed (every amount it prints), so the list can be
  /// printed again from it; the differences keep their pieces nowhere in the register.
  bool from_register;
  std::unique_ptr<PayComputation> (*computation)(const KindInputs& inputs);
  /// In list mode the kind is computed whole before its list is printed, so that a list in
  /// which nobody has an amount writes nothing (null: computed as it is printed).
  std::unique_ptr<YearlyIncreasePieces> (*prepared)(const KindInputs& inputs) = nullptr;
  /// The concrete list that prints the kind: its columns, closing blocks and posting.
  std::unique_ptr<PayrollList> (*page_layout)(const ListContext& ctx, const ListOptions& options,
                                              const ListSources& sources,
                                              const ListRequest& request);
};

/// Every kind of `program`'s lists, in the order of its menu.
std::span<const ListKindRow> list_kind_rows(Program program);

/// Whether `program`'s lists have `kind` (subpay has no strike, permpay no leave
/// compensation).
bool has_list_kind(ListKind kind, Program program);

/// The row of `kind` in `program`'s lists (its first row when it has no such kind).
const ListKindRow& list_kind(ListKind kind, Program program);

/// The yearly increase's month and year from the request, DORO and OXITA from the options.
YearlyIncreaseSetup yearly_increase_setup(const ListRequest& request, const RunParameters& g);

}  // namespace payroll
