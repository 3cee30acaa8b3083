/*
 * Prints an employee's pay for one register slot, either as an earnings certificate or as a
 * request for a termination sheet, both wrapped round the same two-column body. The layout tables
 * fix which item stands beside which, and slot_body turns each pair into a line with names from
 * the catalogue and amounts from the register. Both printouts write to ctx.out in the order of the
 * page and finish through closing_lines. The fixed texts are CP737 literals, and the employee's
 * texts are joined to them without conversion.
 */
#include "reports/certificates/certificate_slot.h"

#include <vector>

#include "core/base/cp737.h"
#include "core/base/names.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "reports/lists/list_page.h"

namespace payroll {

namespace {

// The name takes 20 columns and the amount 9 with two decimals, so an entry is 29 wide: ΒΑΣΙΚΟΣ
// ΜΙΣΘΟΣ has 14 characters and gets 6 blanks before its amount. slot_body counts on this width.
std::string entry(const PayItemsCatalogue& names, const ResultsVector& amounts, int item) {
  return pad(names.item_name(item), 20, 'L') + amount_text(amounts[item], 9, 2);
}

// One line of the slot body: the item of the left column (none: -1) and of the right.
struct BodyLine {
  int left;
  int right;
};

// permpay: earnings 0..10 beside deductions 15..25, items 12 and 13 beside 26 and 27, then
// deductions 28..40 with the gross, the total of deductions and the net beside 35, 37, 40.
std::vector<BodyLine> permpay_body() {
  // The steps below give 11 + 2 + 13 = 26 lines. Item 11 stands in neither column.
  std::vector<BodyLine> lines;
  for (int i = item::first_earning; i <= item::last_partial_earning; ++i)
    lines.push_back({i, i + item::first_deduction});
  lines.push_back({item::performance_bonus, item::tsmede_special});
  lines.push_back({item::employer_supplement, item::tsmede_lump_sum});
  for (int right = item::tsmede_health; right <= item::last_deduction; ++right) {
    // The totals share a line with three of the deductions, so they need no lines of their own; -1
    // makes slot_body leave the left column blank.
    const int left = right == item::mtpy_loan ? item::gross
                     : right == item::oddy    ? item::deductions_total
                     : right == item::strike  ? item::net
                                              : -1;
    lines.push_back({left, right});
  }
  return lines;
}

// subpay: earnings 0..10 beside deductions 16..26, items 12 to 15 beside 27 to 30, then the
// total of deductions, the net and the amount paid beside the three ΙΚΑ items.
std::vector<BodyLine> subpay_body() {
  std::vector<BodyLine> lines;
  for (int i = subpay_item::basic_salary; i <= subpay_item::extracurricular; ++i)
    lines.push_back({i, i + subpay_item::first_deduction});
  // The right item keeps a fixed distance from the left, 27 - 12 = 15, so item 12 stands beside 27
  // and the gross, item 15, beside 30.
  for (int left = subpay_item::performance_bonus; left <= subpay_item::gross; ++left)
    lines.push_back({left, left + subpay_item::strike - subpay_item::performance_bonus});
  lines.push_back({subpay_item::deductions_total, subpay_item::ika_employer});
  lines.push_back({subpay_item::net, subpay_item::ika_employee});
  lines.push_back({subpay_item::to_beneficiary, subpay_item::ika_total});
  return lines;
}

// Both layouts are built on the first call and kept until the program ends, so the returned
// reference stays valid. Any program other than subpay gets permpay's layout.
const std::vector<BodyLine>& body_lines(Program program) {
  static const std::vector<BodyLine> permpay = permpay_body(), subpay = subpay_body();
  return program == Program::subpay ? subpay : permpay;
}

// A CP737 character is one byte, so this cuts after five letters: ΓΑΜΜΑΤΙΚΟΣ becomes ΓΑΜΜΑ. A
// shorter or empty name comes back whole, because substr stops at the end.
std::string father_initials(const EmployeeRecord& e) { return e.father_name().substr(0, 5); }

std::string grade(const EmployeeRecord& e) { return pay_grade_text(e.pay_grade(), 0); }

// The place line of the one-slot printouts leaves the day and month to be written by hand.
void closing_lines(const RegisterPrintoutContext& ctx) {
  signature_block(ctx, trim_right(ctx.service.city()) + std::string(" ........ "_cp) +
                           std::to_string(ctx.current_year));
}

}  // namespace

void slot_body(const RegisterPrintoutContext& ctx, const RegisterRecord& record, int slot) {
  // A copy, because the overtime view changes the item names, and the catalogue of the context
  // must keep its usual ones for later printouts.
  PayItemsCatalogue names = ctx.catalogue;
  if (is_overtime_slot(slot, ctx.program)) apply_overtime_view(names);
  // An unwritten slot may still hold left-over amounts, so it is not read at all. The vector that
  // replaces it has the record's item count, because the layout indexes it by item number.
  const ResultsVector amounts =
      record.is_slot_written(slot) ? record.slot_amounts(slot) : ResultsVector(record.item_count());
  auto line = [&](int left, int right) {
    // 44 is the width of a filled left column, 5 + 29 + 10, so the right entry starts at the same
    // place with or without a left one.
    const std::string left_column =
        left < 0 ? blanks(44) : blanks(5) + entry(names, amounts, left) + blanks(10);
    ctx.out.line(left_column + entry(names, amounts, right));
  };
  ctx.out.line("");
  for (const BodyLine& l : body_lines(ctx.program)) line(l.left, l.right);
}

void slot_certificate(const RegisterPrintoutContext& ctx, const EmployeeRecord& employee,
                      const RegisterRecord& record, int slot) {
  for (int i = 0; i < 9; ++i) ctx.out.line("");
  ctx.out.line(blanks(22) + emphasised(ctx, "ΒΕΒΑΙΩΣΗ ΑΠΟΔΟΧΩΝ"_cp));
  ctx.out.line("");
  // staff_noun brings its own leading blank, so none is added after είναι.
  ctx.out.line(std::string(" Βεβαιώνεται ότι ο/η "_cp) + list_name(employee) + std::string(" του "_cp) +
               father_initials(employee) + std::string(" είναι"_cp) + std::string(staff_noun(ctx)));
  const std::string post =
      std::string(" κλάδου "_cp) + trim_right(employee.branch()) + std::string(" με ΜΚ "_cp) + grade(employee);
  // A substitute's appointment is for the school year: no length of service to certify.
  if (ctx.program == Program::subpay) {
    ctx.out.line(post + std::string(" και παίρνει τις παρακάτω αποδοχές:"_cp));
  } else {
    ctx.out.line(post + std::string(", έχει συνολικό χρόνο υπηρεσίας ...έτη ...μήνες ...μέρες"_cp));
    ctx.out.line(" ΦΕΚ διορισμού ............  και παίρνει τις παρακάτω αποδοχές:"_cp);
  }
  ctx.out.line("");
  // Centred in 80 columns with the odd blank at the right: ΔΩΡΟ ΠΑΣΧΑ 2011 has 15 characters and
  // gets 32 blanks before it and 33 after.
  ctx.out.line(pad(std::string(period_name(slot, ctx.program)) + " " + std::to_string(ctx.current_year), 80, 'C'));
  slot_body(ctx, record, slot);
  ctx.out.line("");
  ctx.out.line("Η βεβαίωση αυτή χορηγείται ύστερα από αίτησή του/της για να τη "_cp);
  ctx.out.line("");
  ctx.out.line("χρησιμοποιήσει για .........................................."_cp);
  ctx.out.line("");
  ctx.out.line("");
  // The signature block also ends the page, so anything printed after this call would land on the
  // next one.
  closing_lines(ctx);
}

void termination_request(const RegisterPrintoutContext& ctx, const EmployeeRecord& employee,
                         const RegisterRecord& record, int slot, std::string_view ministry) {
  for (int i = 0; i < 9; ++i) ctx.out.line("");
  ctx.out.line(blanks(22) + emphasised(ctx, "ΑΙΤΗΣΗ ΕΚΔΟΣΗΣ Φ.Δ.Μ."_cp));
  ctx.out.line("");
  ctx.out.line("");
  ctx.out.line(std::string("Ο/Η "_cp) + std::string(staff_noun(ctx)) + " " + list_name(employee) +
               std::string(" του "_cp) + father_initials(employee) + std::string(" κλάδου "_cp) +
               trim_right(employee.branch()) + std::string(" με ΜΚ "_cp) + grade(employee));
  // The ministry is appended as given, so the caller must pass it in CP737 like the literals round
  // it.
  ctx.out.line(std::string("μετατέθηκε σύμφωνα με την ................................ απόφαση του "_cp) +
               std::string(ministry));
  ctx.out.line("από την υπηρεσία μας στ...  ...................................."_cp);
  ctx.out.line("Για τον λόγο αυτό σας παρακαλούμε να εκδόσετε Φ.Δ.Μ. για τη Δ.Ο.Υ. ............"_cp);
  // The slot number itself is printed as the month: slot 6 in 2011 reads 30/6/2011.
  ctx.out.line(std::string("Ο παραπάνω "_cp) + std::string(staff_noun(ctx)) +
               std::string(" μισθοδοτήθηκε από την υπηρεσία μας μέχρι 30/"_cp) + std::to_string(slot) +
               "/" + std::to_string(ctx.current_year));
  ctx.out.line("με τις παρακάτω αποδοχές:"_cp);
  slot_body(ctx, record, slot);
  ctx.out.line("");
  ctx.out.line("ΠΑΡΑΤΗΡΗΣΕΙΣ ................................................"_cp);
  ctx.out.line("");
  ctx.out.line("");
  ctx.out.line("............................................................."_cp);
  for (int i = 0; i < 3; ++i) ctx.out.line("");
  closing_lines(ctx);
}

}  // namespace payroll
