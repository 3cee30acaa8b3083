/*
 * Prints one line per picked employee and then the totals of the service. Each register record is
 * reduced to its written-slot totals, from which the gross and the employer contributions are
 * added up, while the extraordinary fees are taken separately from slots 19 and 20. The program
 * decides which items are read and which title is printed.
 */
#include "reports/register/annual_report_statistics.h"

#include <string_view>
#include <vector>

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "reports/lists/list_page.h"

namespace payroll {

namespace {

// What the statistics read of a program's register.
struct StatisticsItems {
  std::string_view title;
  int gross;
  std::vector<int> employer;  // the employer's contributions
};

// Each set is built once, at the first call, and lives on, so the caller may hold the reference.
const StatisticsItems& statistics_items(Program program) {
  static const StatisticsItems permpay{"Στατιστικά μόνιμου διδακτικού προσωπικού  "_cp, item::gross,
                                       {item::employer_supplement}};
  static const StatisticsItems subpay{"Στατιστικά αναπληρωτών  "_cp, subpay_item::gross,
                                      {subpay_item::ika_employer_earning, subpay_item::employer_supplement}};
  return program == Program::subpay ? subpay : permpay;
}

}  // namespace

void statistics(const RegisterPrintoutContext& ctx, const RegisterSources& sources,
                EmployeePicker& employees) {
  const StatisticsItems& items = statistics_items(ctx.program);
  ctx.out.line(trim_right(ctx.service.title()));
  ctx.out.line("");
  ctx.out.line("");
  ctx.out.line(items.title);
  ctx.out.line("");
  const std::string bar = column_separator(ctx);
  // These run across employees and are never reset inside the loop.
  double gross = 0, extraordinary = 0, employer = 0;
  while (const std::optional<std::size_t> n = employees.next()) {
    const RegisterRecord record = sources.register_file.read(*n);
    const ResultsVector y = written_slot_totals(record);
    // The gross of these two slots is already part of y, so here it is counted a second time on
    // its own; that is what makes gross - extraordinary below the other fees.
    for (int slot : {19, 20})
      if (record.is_slot_written(slot)) extraordinary += record.amount(slot, items.gross);
    gross += y[items.gross];
    for (const int i : items.employer) employer += y[i];
    // The second amount is the sum so far, not the employee's own: someone without such fees
    // repeats the figure of the row above.
    ctx.out.line(bar + pad(list_name(sources.employees.read(*n)), 28, 'L') +
                 amount_field(y[items.gross], 8) + bar + amount_field(extraordinary, 8));
  }
  ctx.out.line(std::string("Σύνολο Ακαθάριστα    "_cp) + amount_text(gross, 11, 2));
  ctx.out.line(std::string("Εκτακτες Αμοιβές     "_cp) + amount_text(extraordinary, 11, 2));
  ctx.out.line(std::string("Λοιπές Αμοιβές       "_cp) + amount_text(gross - extraordinary, 11, 2));
  ctx.out.line(std::string("Εργοδοτικές Εισφορές "_cp) + amount_text(employer, 11, 2));
  ctx.out.page_end();
}

}  // namespace payroll
