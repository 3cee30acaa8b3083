#include "reports/certificates/certificate_slot.h"

#include "core/base/cp737.h"
#include "core/base/names.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "reports/lists/list_page.h"

namespace payroll {

namespace {

std::string entry(const PayItemsCatalogue& names, const ResultsVector& amounts, int item) {
  return pad(names.item_name(item), 20, 'L') + amount_text(amounts[item], 9, 2);
}

// Which item stands in the left column beside a right-hand item of lines 14 to 26.
int left_item_beside(int right_item) {
  switch (right_item) {
    case item::mtpy_loan: return item::gross;
    case item::oddy: return item::deductions_total;
    case item::strike: return item::net;
    default: return -1;
  }
}

std::string father_initials(const EmployeeRecord& e) { return e.father_name().substr(0, 5); }

std::string grade(const EmployeeRecord& e) { return pay_grade_text(e.pay_grade(), 0); }

// The place line of the one-slot printouts leaves the day and month to be written by hand.
void closing_lines(const RegisterPrintoutContext& ctx) {
  signature_block(ctx, trim_right(ctx.service.city()) + std::string(" ........ "_cp) +
                           std::to_string(ctx.current_year));
}

}  // namespace

void slot_body(const RegisterPrintoutContext& ctx, const RegisterRecord& record, int slot) {
  PayItemsCatalogue names = ctx.catalogue;
  if (is_overtime_slot(slot)) apply_overtime_view(names);
  const ResultsVector amounts =
      record.is_slot_written(slot) ? record.slot_amounts(slot) : ResultsVector(record.item_count());
  auto line = [&](int left, int right) {
    const std::string left_column =
        left < 0 ? blanks(44) : blanks(5) + entry(names, amounts, left) + blanks(10);
    ctx.out.line(left_column + entry(names, amounts, right));
  };
  ctx.out.line("");
  for (int i = item::first_earning; i <= item::last_partial_earning; ++i)
    line(i, i + item::first_deduction);
  line(item::performance_bonus, item::tsmede_special);
  line(item::employer_supplement, item::tsmede_lump_sum);
  for (int right = item::tsmede_health; right <= item::last_deduction; ++right)
    line(left_item_beside(right), right);
}

void slot_certificate(const RegisterPrintoutContext& ctx, const EmployeeRecord& employee,
                      const RegisterRecord& record, int slot) {
  for (int i = 0; i < 9; ++i) ctx.out.line("");
  ctx.out.line(blanks(22) + emphasised(ctx, "ΒΕΒΑΙΩΣΗ ΑΠΟΔΟΧΩΝ"_cp));
  ctx.out.line("");
  ctx.out.line(std::string(" Βεβαιώνεται ότι ο/η "_cp) + list_name(employee) + std::string(" του "_cp) +
               father_initials(employee) + std::string(" είναι"_cp) + std::string(staff_noun(ctx)));
  ctx.out.line(std::string(" κλάδου "_cp) + trim_right(employee.branch()) + std::string(" με ΜΚ "_cp) +
               grade(employee) + std::string(", έχει συνολικό χρόνο υπηρεσίας ...έτη ...μήνες ...μέρες"_cp));
  ctx.out.line(" ΦΕΚ διορισμού ............  και παίρνει τις παρακάτω αποδοχές:"_cp);
  ctx.out.line("");
  ctx.out.line(pad(std::string(period_name(slot)) + " " + std::to_string(ctx.current_year), 80, 'C'));
  slot_body(ctx, record, slot);
  ctx.out.line("");
  ctx.out.line("Η βεβαίωση αυτή χορηγείται ύστερα από αίτησή του/της για να τη "_cp);
  ctx.out.line("");
  ctx.out.line("χρησιμοποιήσει για .........................................."_cp);
  ctx.out.line("");
  ctx.out.line("");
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
  ctx.out.line(std::string("μετατέθηκε σύμφωνα με την ................................ απόφαση του "_cp) +
               std::string(ministry));
  ctx.out.line("από την υπηρεσία μας στ...  ...................................."_cp);
  ctx.out.line("Για τον λόγο αυτό σας παρακαλούμε να εκδόσετε Φ.Δ.Μ. για τη Δ.Ο.Υ. ............"_cp);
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
