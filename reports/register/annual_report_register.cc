/*
 * Prints a page for each picked employee: a title line, a framed table of register slots by amount
 * columns, and a signature. The columns are data, one list per program, and a column's cell is the
 * sum of the register items it names. RegisterTable walks that list for the frame, the headings,
 * the rows and the totals, so these stay aligned on both paper widths. It gathers the column sums
 * while the slot rows print, which is why the totals row has to come last.
 */
#include "reports/register/annual_report_register.h"

#include <vector>

#include "core/base/cp737.h"
#include "core/base/names.h"
#include "core/base/text.h"
#include "reports/lists/list_page.h"

namespace payroll {

namespace {

// Both headings must be filled out to exactly `width` characters: heading() passes them on without
// padding, while the frame and the amounts are laid out by `width`.
struct RegisterColumn {
  std::string_view heading1;
  std::string_view heading2;
  std::vector<int> items;  // a group is printed as the sum of its items
  int width;
};

// Order matters: narrow paper drops columns by position, so the three it leaves out must stay in
// front. Gross, total deductions and net are register items of their own, not sums of the
// neighbouring columns.
const std::vector<RegisterColumn> kPermpayColumns = {{
    {"Βασικός"_cp, " Μισθός"_cp, {item::basic_salary}, 7},
    {"Οικογε"_cp, "  Βάρη"_cp, {item::family_allowance}, 6},
    {"Διάφορα"_cp,
     "επιδόμα"_cp,
     {item::postgraduate, item::personal_difference, item::teaching_preparation, item::remote_area,
      item::position_allowance, item::special_education, item::extracurricular,
      item::performance_bonus},
     7},
    {" Σύνολο "_cp, "Ακαθάρισ"_cp, {item::gross}, 8},
    {" Φόρος "_cp, "Εισοδήμ"_cp, {item::income_tax}, 7},
    {"Υγειον"_cp, "Περίθα"_cp, {item::health_care}, 6},
    {"Μετοχι"_cp, "Ταμείο"_cp, {item::mtpy, item::mtpy_new}, 6},
    {"Ταμείο"_cp, "Αρωγής"_cp, {item::teady, item::teady_new, item::teady_purchase}, 6},
    {"Ταμείο"_cp, "Πρόνοι"_cp, {item::provident_fund}, 6},
    {"Σύνταξη"_cp, "       "_cp, {item::pension_0824}, 7},
    {"ΤΣΜΕΔΕ"_cp,
     " ΤΕΑΧ "_cp,
     {item::tsmede_pension, item::tsmede_special, item::tsmede_lump_sum, item::tsmede_health,
      item::garnishment},
     6},
    {"Διάφορα"_cp,
     "Δάνεια "_cp,
     {item::postal_consumer, item::insurance_0825, item::postal_savings, item::deposits_loans,
      item::teady_loan, item::mtpy_loan},
     7},
    {"Αχρεωστ."_cp, "Καταβληθ"_cp, {item::overpayment}, 8},
    {" Απερ-"_cp, " γίες "_cp, {item::strike}, 6},
    {" Σύνολο"_cp, " Κρατήσ"_cp, {item::deductions_total}, 7},
    {" Καθαρά "_cp, "        "_cp, {item::net}, 8},
}};

// subpay's items under the same headings where it has the fund, without the health care
// and pension 0824 it does not withhold, and with its ΙΚΑ total; "Καθαρά" is item 32, the
// gross less the total of deductions, as permpay's column is.
const std::vector<RegisterColumn> kSubpayColumns = {{
    {"Βασικός"_cp, " Μισθός"_cp, {subpay_item::basic_salary}, 7},
    {"Οικογε"_cp, "  Βάρη"_cp, {subpay_item::family_allowance}, 6},
    {"Διάφορα"_cp,
     "επιδόμα"_cp,
     {subpay_item::postgraduate, subpay_item::personal_difference,
      subpay_item::teaching_preparation, subpay_item::remote_area, subpay_item::position_allowance,
      subpay_item::special_education, subpay_item::extracurricular, subpay_item::performance_bonus},
     7},
    {" Σύνολο "_cp, "Ακαθάρισ"_cp, {subpay_item::gross}, 8},
    {" Φόρος "_cp, "Εισοδήμ"_cp, {subpay_item::income_tax}, 7},
    {"  ΙΚΑ "_cp, "Σύνολο"_cp, {subpay_item::ika_total}, 6},
    {"Μετοχι"_cp, "Ταμείο"_cp, {subpay_item::mtpy}, 6},
    {"Ταμείο"_cp, "Αρωγής"_cp, {subpay_item::union_dues, subpay_item::oaed}, 6},
    {"Ταμείο"_cp, "Πρόνοι"_cp, {subpay_item::tpdy}, 6},
    {"ΤΣΜΕΔΕ"_cp,
     " ΤΕΑΧ "_cp,
     {subpay_item::tsmede_pension, subpay_item::tsmede_special, subpay_item::tsmede_lump_sum,
      subpay_item::tsmede_health, subpay_item::tsmede_supplementary, subpay_item::teach},
     6},
    {"Διάφορα"_cp, "Δάνεια "_cp, {subpay_item::postal_savings, subpay_item::deposits_loans}, 7},
    {"Αχρεωστ."_cp, "Καταβληθ"_cp, {subpay_item::overpayment}, 8},
    {" Απερ-"_cp, " γίες "_cp, {subpay_item::strike}, 6},
    {" Σύνολο"_cp, " Κρατήσ"_cp, {subpay_item::deductions_total}, 7},
    {" Καθαρά "_cp, "        "_cp, {subpay_item::net}, 8},
}};

// The reference is to a table that lives as long as the program, so RegisterTable can keep it.
// Every program other than subpay gets permpay's columns.
const std::vector<RegisterColumn>& register_columns(Program program) {
  return program == Program::subpay ? kSubpayColumns : kPermpayColumns;
}

constexpr int kLabelWidth = 14;
// Index of the gross column, the first one on narrow paper. It is the same in both column lists
// and has to follow any column inserted before it.
constexpr std::size_t kNarrowFirstColumn = 3;
constexpr int kAfforologitaSlot = 17;

// The overtime slots hold their hours and hourly rate in items 0 and 1: they stay out of the
// money columns (and so out of the year's totals); the overtime amount, item 2, is money.
bool is_money(int slot, int item, Program program) {
  // For an overtime slot with 10 hours at 8.50, items 0 and 1 are refused and the 85.00 of item 2
  // is let through.
  return !is_overtime_slot(slot, program) || item >= item::overtime_amount;
}

// Serves one employee: heading() first, then slot_row() for each slot, then totals_row() once. A
// second employee needs a new table, since the sums are never reset.
class RegisterTable {
 public:
  RegisterTable(const RegisterPrintoutContext& ctx, bool wide)
      : ctx_(ctx), columns_(register_columns(ctx.program)), first_(wide ? 0 : kNarrowFirstColumn) {
    widths_.push_back(kLabelWidth);
    for (std::size_t c = first_; c < columns_.size(); ++c) widths_.push_back(columns_[c].width);
    // Sized for the full column list even on narrow paper, so that one index c serves columns_ and
    // sums_ alike; the sums of the columns left out stay 0.
    sums_.assign(columns_.size(), 0.0);
  }

  void heading() {
    frame_line(ctx_, widths_, "┌"_cp, "┬"_cp, "┐"_cp);
    std::vector<std::string> line1{blanks(kLabelWidth)}, line2{blanks(kLabelWidth)};
    for (std::size_t c = first_; c < columns_.size(); ++c) {
      line1.emplace_back(columns_[c].heading1);
      line2.emplace_back(columns_[c].heading2);
    }
    ctx_.out.line(table_row(ctx_, line1));
    ctx_.out.line(table_row(ctx_, line2));
    // Each block before the totals ends with a middle line, so the next row, be it a slot or the
    // totals, finds its upper border already drawn.
    middle_line();
  }

  void slot_row(const RegisterRecord& record, int slot) {
    std::vector<std::string> cells{pad(period_name(slot, ctx_.program), kLabelWidth, 'L')};
    for (std::size_t c = first_; c < columns_.size(); ++c) {
      double amount = 0;
      // Grouped items are added before formatting: amounts of 10 and 5 in the two ΜΤΠΥ items give
      // one cell of 15.00.
      for (int item : columns_[c].items)
        if (is_money(slot, item, ctx_.program)) amount += record.amount(slot, item);
      // Adds up the amount itself, not the printed text, and before the row goes out; a negative
      // amount lowers the total.
      sums_[c] += amount;
      cells.push_back(amount_field(amount, columns_[c].width));
    }
    ctx_.out.line(table_row(ctx_, cells));
    middle_line();
  }

  void totals_row() {
    // Slot number 0 stands for no slot; period_name gives the label ΣΥΝΟΛΑ for it.
    std::vector<std::string> cells{pad(period_name(0), kLabelWidth, 'L')};
    for (std::size_t c = first_; c < columns_.size(); ++c)
      cells.push_back(amount_field(sums_[c], columns_[c].width));
    ctx_.out.line(table_row(ctx_, cells));
    frame_line(ctx_, widths_, "└"_cp, "┴"_cp, "┘"_cp);
  }

 private:
  void middle_line() { frame_line(ctx_, widths_, "├"_cp, "┼"_cp, "┤"_cp); }

  // Held by reference, like the columns: the context must outlive the table.
  const RegisterPrintoutContext& ctx_;
  const std::vector<RegisterColumn>& columns_;
  std::size_t first_;
  std::vector<int> widths_;
  std::vector<double> sums_;
};

bool printed_slot(const RegisterRecord& record, int slot) {
  // Slot 17 gets its row even when nothing was posted to it; the amounts of 0 then print as blank
  // cells.
  return slot == kAfforologitaSlot || record.is_slot_written(slot);
}

void employee_page(const RegisterPrintoutContext& ctx, const EmployeeRecord& employee,
                   const RegisterRecord& record, bool wide) {
  const std::string title = trim_right(ctx.service.title());
  ctx.out.line("");
  // Title and centred name share 63 columns, so the year starts at the same place for any title
  // that fits: a title of 7 leaves 56 for the name. The text is CP737, one byte per character,
  // which lets size() count columns.
  ctx.out.line(title + pad(list_name(employee), 63 - static_cast<int>(title.size()), 'C') +
               std::to_string(ctx.year));
  // Switched on after the title and back to pitch10 before the signature, so only the table is
  // compressed. Leaving out the second switch would carry the narrow style into the signature and
  // the next page.
  ctx.out.write(ctx.sequences.pitch12);
  RegisterTable table(ctx, wide);
  table.heading();
  // Slots count from 1, and kSlotCount itself is included.
  for (int slot = 1; slot <= RegisterRecord::kSlotCount; ++slot)
    if (printed_slot(record, slot)) table.slot_row(record, slot);
  table.totals_row();
  ctx.out.write(ctx.sequences.pitch10);
  ctx.out.line("");
  ctx.out.line("");
  // The empty text leaves out the place and date line; 3 is the number of blank lines above the
  // name.
  signature_block(ctx, "", 3);
}

}  // namespace

void register_printout(const RegisterPrintoutContext& ctx, const RegisterSources& sources,
                       EmployeePicker& employees, bool wide_paper) {
  // The same index reads both files, so employee record n and register record n must belong to the
  // same person. With nobody picked, nothing is printed.
  while (const std::optional<std::size_t> n = employees.next())
    employee_page(ctx, sources.employees.read(*n), sources.register_file.read(*n), wide_paper);
}

}  // namespace payroll
