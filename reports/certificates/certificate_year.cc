/*
 * Prints one yearly certificate for each record the picker yields: the identity, the figures, then
 * the signature block, which ends the page. The program decides the layout of the figures: subpay
 * has one row of totals, otherwise the year is split into taxable rows and an exempt part. The
 * sums come from the certificate_figures.h functions, and the code here places them in cells. Both
 * tables use the column widths of kWidths, and a row of amounts takes two printed lines.
 */
#include "reports/certificates/certificate_year.h"

#include <array>
#include <initializer_list>

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "reports/certificates/certificate_figures.h"

namespace payroll {

namespace {

// The widths leave out the borders: they add up to 70, and 9 borders make a table of 79 columns.
// frame_line receives this list but table_row does not, so each cell must come already padded to
// its width, or the borders no longer line up.
const std::vector<int> kWidths = {9, 9, 8, 8, 8, 8, 9, 11};

// A string_view does not turn into a std::string implicitly, so the vector's range constructor
// builds the strings from the cells.
std::vector<std::string> texts(std::initializer_list<std::string_view> cells) {
  return {cells.begin(), cells.end()};
}

void identity(const RegisterPrintoutContext& ctx, const EmployeeRecord& e) {
  // The year the pay belongs to, which can differ from the year of the signature: the tests
  // certify the pay of 2010 with a date in 2011.
  const std::string year = std::to_string(ctx.year);
  ctx.out.line("");
  ctx.out.line(trim_right(ctx.service.title()));
  ctx.out.line("");
  ctx.out.line(blanks(22) + emphasised(ctx, "ΒΕΒΑΙΩΣΗ ΑΠΟΔΟΧΩΝ"_cp));
  ctx.out.line("");
  ctx.out.line(blanks(29) + std::string("που καταβλήθηκαν απο 1/1/"_cp) + year +
               std::string(" έως 31/12/"_cp) + year);
  ctx.out.line("");
  ctx.out.line("");
  // The last label has no blank after its colon because staff_noun starts with one. An empty value
  // still prints its label, so the identity part keeps its number of lines.
  const std::array<std::pair<std::string_view, std::string>, 8> fields = {{
      {"Επώνυμο: "_cp, trim_right(e.surname())},
      {"Ονομα: "_cp, trim_right(e.first_name())},
      {"Ονομα πατέρα ή συζύγου: "_cp, trim_right(e.father_name())},
      {"Α.Φ.Μ. : "_cp, trim_right(e.tax_id())},
      {"Δ/νση κατοικίας: "_cp, trim_right(e.address())},
      {"Τηλέφωνο: "_cp, trim_right(e.phone())},
      {"Αρμόδια Δ.Ο.Υ.: "_cp, trim_right(e.tax_office())},
      {"Είδος Υπηρεσίας:"_cp, std::string(staff_noun(ctx)) + std::string(" Δημοσίου"_cp)},
  }};
  for (const auto& [label, value] : fields) {
    ctx.out.line(blanks(38) + std::string(label) + value);
    ctx.out.line("");
  }
  ctx.out.line("");
  ctx.out.line("");
}

// Prints a certificate row as two lines over the same eight columns, so that two labels and 14
// amounts fit the width of the page. The deductions, the net and the tax due are fields of the
// row, the other amounts its items. An amount of 0 leaves its cell blank but keeps the width.
void figures_row(const RegisterPrintoutContext& ctx, std::string_view label1,
                 std::string_view label2, const CertificateRow& row) {
  const ResultsVector& x = row.items;
  auto a = [](double amount, int width) { return amount_field(amount, width); };
  ctx.out.line(table_row(ctx, {std::string(label1), a(x[item::gross], 9), a(x[item::mtpy], 8),
                               a(x[item::provident_fund], 8), a(x[item::tsmede_pension], 8),
                               a(x[item::strike], 8), a(row.deductions, 9), a(row.tax_due, 11)}));
  ctx.out.line(
      table_row(ctx, {std::string(label2), a(x[item::health_care], 9), a(x[item::teady], 8),
                      a(x[item::pension_0824], 8), a(x[item::garnishment], 8),
                      a(x[item::overpayment], 8), a(row.net, 9), a(x[item::income_tax], 11)}));
}

void taxable_table(const RegisterPrintoutContext& ctx, const CertificateFigures& f) {
  ctx.out.line("ΑΜΟΙΒΕΣ ΠΟΥ ΦΟΡΟΛΟΓΟΥΝΤΑΙ"_cp);
  frame_line(ctx, kWidths, "┌"_cp, "┬"_cp, "┐"_cp);
  ctx.out.line(table_row(ctx, texts({"  Είδος  "_cp, "Ακαθάριστ"_cp, "Μετοχικο"_cp, " Πρόνοια"_cp,
                               " ΤΣΜΕΔΕ "_cp, " Απεργία"_cp, "Σ.Κρατήσ."_cp, "ΑναλογΦόρος"_cp})));
  ctx.out.line(table_row(ctx, texts({"Αποδοχών "_cp, "Υγειονομι"_cp, "  ΤΕΑΔΥ "_cp, " Σύνταξη"_cp,
                               "  ΤΕΑΧ  "_cp, "Αχρεωστι"_cp, "  Καθαρά "_cp, "ΠαρακρΦόρος"_cp})));
  frame_line(ctx, kWidths, "├"_cp, "┼"_cp, "┤"_cp);
  // Labels fill the 9 columns of the first cell, so a row without a second word passes 9 blanks.
  figures_row(ctx, "Μισθοί   "_cp, "         ", f.salaries);
  frame_line(ctx, kWidths, "├"_cp, "┼"_cp, "┤"_cp);
  figures_row(ctx, "Αύξηση   "_cp, "έτους    "_cp, f.increase);
  frame_line(ctx, kWidths, "├"_cp, "┼"_cp, "┤"_cp);
  figures_row(ctx, "ΣΥΝΟΛΟ   "_cp, "         ", f.total);
  frame_line(ctx, kWidths, "└"_cp, "┴"_cp, "┘"_cp);
}

void exempt_section(const RegisterPrintoutContext& ctx, const CertificateFigures& f) {
  for (int i = 0; i < 3; ++i) ctx.out.line("");
  ctx.out.line("ΑΜΟΙΒΕΣ ΠΟΥ ΑΠΑΛΛΑΣΣΟΝΤΑΙ ΑΠΟ ΤΟ ΦΟΡΟ"_cp);
  ctx.out.line("");
  ctx.out.line("Είδος αμοιβής  Νόμος απαλλαγής  Ακκαθαριστα  Σ.κρατήσεων"_cp);
  ctx.out.line("");
  // amount_text is used here and not amount_field, so a year with nothing exempt prints 0.00 twice
  // where the table above would stay blank.
  ctx.out.line(std::string("Άύξηση έτους     3758/2009     "_cp) + amount_text(f.exempt_gross, 11, 2) +
               amount_text(f.exempt_deductions, 11, 2));
  ctx.out.line("");
  ctx.out.line("");
}

// subpay's one row of year totals: every deduction of its total stands in a column.
void substitute_table(const RegisterPrintoutContext& ctx, const CertificateRow& row) {
  const ResultsVector& x = row.items;
  auto a = [](double amount, int width) { return amount_field(amount, width); };
  // Five items share the one ΤΣΜΕΔΕ column. If one were left out, the columns would no longer add
  // up to the deductions printed in the same row.
  const double tsmede = x[subpay_item::tsmede_pension] + x[subpay_item::tsmede_special] +
                        x[subpay_item::tsmede_lump_sum] + x[subpay_item::tsmede_health] +
                        x[subpay_item::tsmede_supplementary];
  frame_line(ctx, kWidths, "┌"_cp, "┬"_cp, "┐"_cp);
  ctx.out.line(table_row(ctx, texts({"  Είδος  "_cp, "Ακαθάριστ"_cp, "Μετοχικο"_cp, " Πρόνοια"_cp,
                               " ΤΣΜΕΔΕ "_cp, " Απεργία"_cp, "Σ.Κρατήσ."_cp, "ΑναλογΦόρος"_cp})));
  ctx.out.line(table_row(ctx, texts({"Αποδοχών "_cp, "  Ι Κ Α  "_cp, "  ΤΕΑΧ  "_cp, "  ΟΑΕΔ  "_cp,
                               "        ", "Αχρεωστι"_cp, "  Καθαρά "_cp, "ΠαρακρΦόρος"_cp})));
  frame_line(ctx, kWidths, "├"_cp, "┼"_cp, "┤"_cp);
  ctx.out.line(table_row(ctx, {std::string("ΣΥΝΟΛΟ   "_cp), a(x[subpay_item::gross], 9),
                               a(x[subpay_item::mtpy], 8), a(x[subpay_item::tpdy], 8), a(tsmede, 8),
                               a(x[subpay_item::strike], 8), a(row.deductions, 9), a(row.tax_due, 11)}));
  // The second line has no label and no amount under ΤΣΜΕΔΕ, so blanks of the column widths, 9 and
  // 8, hold those places.
  ctx.out.line(table_row(ctx, {blanks(9), a(x[subpay_item::ika_total], 9), a(x[subpay_item::teach], 8),
                               a(x[subpay_item::oaed], 8), blanks(8), a(x[subpay_item::overpayment], 8),
                               a(row.net, 9), a(x[subpay_item::income_tax], 11)}));
  frame_line(ctx, kWidths, "└"_cp, "┴"_cp, "┘"_cp);
}

void figures(const RegisterPrintoutContext& ctx, const RegisterRecord& record) {
  // subpay numbers its items differently, so it must leave before the permpay figures are made; it
  // gets no exempt section either.
  if (ctx.program == Program::subpay) return substitute_table(ctx, substitute_certificate_row(record));
  const CertificateFigures f = certificate_figures(record, kCertificateExemptShare);
  taxable_table(ctx, f);
  exempt_section(ctx, f);
}

}  // namespace

void year_certificates(const RegisterPrintoutContext& ctx, const RegisterSources& sources,
                       EmployeePicker& employees) {
  // One number reads both files, so record n of the register must belong to employee n. If the
  // picker yields nothing, nothing is printed.
  while (const std::optional<std::size_t> n = employees.next()) {
    identity(ctx, sources.employees.read(*n));
    figures(ctx, sources.register_file.read(*n));
    for (int i = 0; i < 4; ++i) ctx.out.line("");
    // Only the day and month are given, and place_and_date adds the year. No page end follows,
    // because the signature block brings its own.
    signature_block(ctx, place_and_date(ctx, "2-2-"));
  }
}

}  // namespace payroll
