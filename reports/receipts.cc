/*
 * Prints pay receipts from a form and the names in an employee file. print_receipts walks the
 * records, skips the deleted ones and passes each remaining name to print_receipt, which lays out
 * one page and ends it. The page length stays in force between receipts, so it is set before the
 * first and set back after the last.
 */
#include "reports/receipts.h"

#include <algorithm>

#include "core/base/cp737.h"
#include "core/base/text.h"
#include "core/calc/deductions.h"

namespace payroll {

template <class Record>
std::string receipt_name(const Record& r) {
  return employee_name(r.surname(), r.first_name());
}

namespace {

constexpr int kPageColumns = 80;

int width(std::string_view t) { return static_cast<int>(t.size()); }

}  // namespace

void print_receipt(const ReceiptForm& f, std::string_view name, const PrinterSequences& seq,
                   ReportOutput& out) {
  out.line("");
  out.line(blanks(7) + f.association_title_1);
  out.line(blanks(7) + f.association_title_2);
  out.line("");
  out.line(blanks(36) + seq.wide_on + std::string("ΑΠΟΔΕΙΞΗ"_cp) + seq.wide_off);
  out.line("");
  out.line("");
  out.line(std::string("        Ο υπογεγραμμένος "_cp) + f.cashier +
           std::string(" έλαβα απο τον/την "_cp));
  // Nothing typed is cut from a receipt; a line that would pass the page is laid out again:
  // the amount goes to a line of its own, the city and date move left.
  const std::string to = std::string("        κ. "_cp) + std::string(name);
  const std::string amount = std::string(" το ποσό των "_cp) + f.amount + std::string(" ΕΥΡΩ"_cp);
  // Exactly 80 columns still fit on one line. A 38-character name and a 20-character amount give
  // 49 + 38 = 87, so the amount moves down.
  if (width(to) + width(amount) <= kPageColumns) {
    out.line(to + amount);
  } else {
    out.line(to);
    out.line(blanks(7) + amount);
  }
  out.line(std::string("        για "_cp) + f.reason);
  out.line("");
  const std::string place = f.city + "  " + f.date;
  // Starts after 40 blanks until the text is wider than 40; a text of 42 columns gets 38 blanks
  // and ends at column 80.
  out.line(blanks(std::min(40, kPageColumns - width(place))) + place);
  out.line(blanks(45) + std::string("Ο Ταμίας"_cp));
  for (int i = 0; i < 4; ++i) out.line("");
  out.line(blanks(40) + f.cashier);
  out.page_end();
}

template <class Record>
void print_receipts(const ReceiptForm& form, EmployeeSource<Record>& employees,
                    const PrinterSequences& seq, ReportOutput& out) {
  bool any = false;
  const std::size_t n = employees.record_count();
  for (std::size_t i = 0; i < n; ++i) {
    const Record r = employees.read(i);
    if (r.is_deleted()) continue;
    // The page length is changed only once a live employee turns up, so a file without one writes
    // nothing.
    if (!any) out.write(kShortPage);
    any = true;
    print_receipt(form, receipt_name(r), seq, out);
  }
  if (any) out.write(kLongPage);
}

// The templates are defined here and not in the header, so other files can link only to these two
// record types.
template std::string receipt_name(const EmployeeRecord&);
template std::string receipt_name(const SubpayRecord&);
template void print_receipts<EmployeeRecord>(const ReceiptForm&, EmployeeFile&,
                                             const PrinterSequences&, ReportOutput&);
template void print_receipts<SubpayRecord>(const ReceiptForm&, SubpayEmployeeFile&,
                                           const PrinterSequences&, ReportOutput&);

}  // namespace payroll
