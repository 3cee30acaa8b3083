#include "reports/lists/analysis.h"

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "reports/lists/list_page.h"

namespace payroll {

namespace {

std::string item_cell(const ListContext& ctx, const ResultsVector& amounts, int item) {
  return pad(ctx.catalogue.item_name(item), 17, 'L') + amount_text_or_blank(amounts[item], 7, 2);
}

// Lines of three items from `first` up to `last`; the counting starts again at `first`.
void item_lines(const ListContext& ctx, const ResultsVector& amounts, int first, int last) {
  // Items 0 to 15 give six lines, the last holding item 15 alone. The next block starts a fresh
  // line with item 16, so earnings and the remaining items never share a line.
  for (int i = first; i <= last; i += 3) {
    std::string text = item_cell(ctx, amounts, i);
    for (int j = i + 1; j <= last && j < i + 3; ++j) text += blanks(3) + item_cell(ctx, amounts, j);
    ctx.out.line(text);
  }
}

}  // namespace

void employee_analysis(const ListContext& ctx, const EmployeeRecord& record,
                       const ResultsVector& amounts) {
  ctx.out.line(pad(ctx.header.service.title(), 40, 'L') + pad(ctx.header.list_title, 38, 'R'));
  const int grade = record.pay_grade();  // the unsigned byte as stored
  ctx.out.line(pad(list_name(record) + std::string(" (ΜΚ"_cp) + std::to_string(grade) + ")", 78, 'C'));
  ctx.out.line("");
  item_lines(ctx, amounts, 0, ctx.items.gross);
  item_lines(ctx, amounts, ctx.items.gross + 1, amounts.item_count() - 1);
}

}  // namespace payroll
