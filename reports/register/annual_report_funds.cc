/*
 * Prints one of three yearly fund statements for the chosen employees. fund_statement writes the
 * heading, then for each position from the picker reads the totals from the register, lets has_row
 * decide whether the employee appears, and has row lay out the line. A closing total follows for
 * the loan statement alone, then the signature block. With rows_only set, just the rows are
 * printed.
 */
#include "reports/register/annual_report_funds.h"

#include <string_view>
#include <vector>

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "reports/lists/list_page.h"

namespace payroll {

namespace {

// What the heading of each statement prints: its emphasised title (followed by the year),
// the empty lines after it, the column heading and the width of the rule under it.
struct StatementHeading {
  std::string_view title;
  int empty_lines;
  std::vector<std::string_view> columns;
  std::size_t rule_width;
};

const StatementHeading& heading_of(FundStatement kind) {
  static const StatementHeading teady{
      "ΣΥΝΟΛΙΚΕΣ ΚΡΑΤΗΣΕΙΣ ΓΙΑ Τ.Ε.Α.Δ.Υ. ΕΤΟΥΣ "_cp,
      2,
      {"ΑΡΙΘΜΟΣ   ΟΝΟΜΑΤΕΠΩΝΥΜΟ              ΜΚ ΧΡΟΝΟ ΤΑΚΤΙΚΕΣ  ΕΚΤΑΚΤΕΣ  ΚΡΑΤΗΣ  ΕΞΑΓΟΡΑ ΕΡΓΟΔΟΤΙΚΗ"_cp,
       "ΜΗΤΡΩΟΥ   ΕΚΠΑΙΔΕΥΤΙΚΟΥ                 ΕΠΙΔΟ ΚΡΑΤΗΣΕΙ  ΚΡΑΤΗΣΕΙ  ΝΕΟΔΙΟ  ΘΗΤΕΙΑΣ  ΕΙΣΦΟΡΑ "_cp},
      92};
  static const StatementHeading mtpy_loan{
      "ΣΥΝΟΛΙΚΗ ΚΡΑΤΗΣΗ ΔΑΝΕΙΟΥ ΜΕΤΟΧΙΚΟΥ ΤΑΜΕΙΟΥ ΕΤΟΥΣ "_cp,
      2,
      {" ΟΝΟΜΑΤΕΠΩΝΥΜΟ                ΠΟΣΟ ΟΛΟ"_cp, " ΕΚΠΑΙΔΕΥΤΙΚΟΥ                ΤΟ ΧΡΟΝΟ"_cp},
      92};
  static const StatementHeading tsmede{
      "ΣΥΝΟΛΙΚΗ ΚΡΑΤΗΣΗ ΥΠΕΡ ΤΣΜΕΔΕ ΕΤΟΥΣ "_cp,
      3,
      {" ΟΝΟΜΑΤΕΠΩΝΥΜΟ                    ΚΥΤ    ΛΟΙΠΕΣ ΚΡΑΤΗΣΕΙΣ"_cp},
      57};
  switch (kind) {
    case FundStatement::teady: return teady;
    case FundStatement::mtpy_loan: return mtpy_loan;
    // tsmede leaves the switch for the return below, which also answers a value outside the
    // enumeration.
    case FundStatement::tsmede: break;
  }
  return tsmede;
}

std::string rule(FundStatement kind) {
  std::string text;
  // The rule character is several bytes in UTF-8 but one in CP737, so a step adds one column.
  for (std::size_t i = 0; i < heading_of(kind).rule_width; ++i) text += "═"_cp;
  return text;
}

void heading(const RegisterPrintoutContext& ctx, FundStatement kind) {
  const StatementHeading& h = heading_of(kind);
  ctx.out.line("ΠΡΩΤΟΒΑΘΜΙΑ ΕΚΠΑΙΔΕΥΣΗ"_cp);
  ctx.out.line(trim_right(ctx.service.title()));
  ctx.out.line(std::string("ΔΟΥ "_cp) + trim_right(ctx.service.public_fund()));
  ctx.out.line("");
  ctx.out.line(ctx.sequences.wide_on + std::string(h.title) + std::to_string(ctx.year));
  // Uses write, not line, since the title's line has already ended and another line end would add
  // an empty line.
  ctx.out.write(ctx.sequences.wide_off);
  for (int i = 0; i < h.empty_lines; ++i) ctx.out.line("");
  for (std::string_view line : h.columns) ctx.out.line(line);
  ctx.out.line(rule(kind));
}

// The teady statement lists an employee even with zero amounts. For tsmede the pension amount
// alone decides, so an employee with just the other tsmede amounts gets no row.
bool has_row(FundStatement kind, const ResultsVector& y) {
  switch (kind) {
    case FundStatement::teady: return true;
    case FundStatement::mtpy_loan: return y[item::mtpy_loan] > 0;
    case FundStatement::tsmede: return y[item::tsmede_pension] > 0;
  }
  return false;
}

std::string row(const RegisterPrintoutContext& ctx, FundStatement kind, const EmployeeRecord& e,
                const ResultsVector& y) {
  const std::string name = pad(list_name(e), 28, 'L');
  switch (kind) {
    case FundStatement::teady:
      // The blanks hold the place of columns that the heading names but that get no value here, so
      // the amounts after them stay under their titles.
      return table_row(
          ctx, {pad(e.register_no(), 6, 'L'), name, pay_grade_text(e.pay_grade(), 2), blanks(5),
                amount_field(y[item::teady], 8), blanks(9), amount_field(y[item::teady_new], 7),
                amount_field(y[item::teady_purchase], 8), blanks(9)});
    case FundStatement::mtpy_loan:
      return table_row(ctx, {name, amount_field(y[item::mtpy_loan], 8)});
    case FundStatement::tsmede:
      return table_row(ctx,
                       {name, amount_field(y[item::tsmede_health], 8),
                        amount_field(y[item::tsmede_pension] + y[item::tsmede_special] +
                                         y[item::tsmede_lump_sum] + y[item::tsmede_supplementary],
                                     13)});
  }
  return {};
}

}  // namespace

void fund_statement(const RegisterPrintoutContext& ctx, const RegisterSources& sources,
                    FundStatement kind, EmployeePicker& employees, bool rows_only) {
  if (!rows_only) heading(ctx, kind);
  double loan_total = 0;
  while (const std::optional<std::size_t> n = employees.next()) {
    // The same position is used in the register and the employee file, so the two must be in step.
    // The employee is read only once a row is certain.
    const ResultsVector y = written_slot_totals(sources.register_file.read(*n));
    if (!has_row(kind, y)) continue;
    ctx.out.line(row(ctx, kind, sources.employees.read(*n), y));
    // Summed for the rows of whichever kind, but printed only for mtpy_loan.
    loan_total += y[item::mtpy_loan];
  }
  if (rows_only) return;
  if (kind == FundStatement::mtpy_loan) {
    ctx.out.line(rule(kind));
    ctx.out.line(std::string(" Σ Υ Ν Ο Λ Ο"_cp) + blanks(16) + amount_text(loan_total, 10, 2));
  }
  signature_block(ctx, place_and_date(ctx, "15-1-"));
}

}  // namespace payroll
