#include "reports/register/payslip.h"

#include "core/base/cp737.h"
#include "core/base/names.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "reports/lists/list_page.h"
#include "reports/register/register_printouts.h"

namespace payroll {

namespace {

constexpr int kLabelWidth = 17;
constexpr int kNameWidth = 40;
constexpr int kAmountWidth = 12;

std::string label(std::string_view text) { return " " + pad(text, kLabelWidth, 'L') + ": "; }

// A field pair on one line: the left one padded to 40 columns.
std::string two_fields(std::string_view left_label, std::string_view left, std::string_view right_label,
                       std::string_view right) {
  return pad(label(left_label) + std::string(left), kNameWidth, 'L') + std::string(right_label) + ": " +
         std::string(right);
}

class Payslip {
 public:
  Payslip(const PayslipContext& ctx, int slot) : ctx_(ctx), names_(ctx.catalogue), slot_(slot) {
    if (is_overtime_slot(slot)) apply_overtime_view(names_);
  }

  void print(const EmployeeRecord& e, const ResultsVector& amounts) {
    amounts_ = &amounts;
    heading();
    employee(e);
    earnings();
    deductions();
    net();
    ctx_.out.line("");
    ctx_.out.line(label("Λογαριασμός"_cp) + trim_right(e.bank_account()));
    const std::string iban = trim_right(e.iban());
    if (!iban.empty()) ctx_.out.line(label("IBAN") + "GR" + iban);
    ctx_.out.page_end();
  }

 private:
  void heading() {
    ctx_.out.line(std::string(ctx_.office));
    ctx_.out.line(trim_right(ctx_.service.title()));
    ctx_.out.line(std::string("Εκκαθαριστής: "_cp) + trim_right(ctx_.service.clearing_officer()));
    ctx_.out.line("");
    // 22 characters in wide print take 44 columns: centred in the 80.
    ctx_.out.line(blanks(18) + ctx_.sequences.wide_on + std::string("ΕΚΚΑΘΑΡΙΣΤΙΚΟ ΣΗΜΕΙΩΜΑ"_cp) +
                  ctx_.sequences.wide_off);
    ctx_.out.line(pad(std::string(period_name(slot_)) + " " + std::to_string(ctx_.year), 80, 'C'));
    ctx_.out.line("");
  }

  void employee(const EmployeeRecord& e) {
    ctx_.out.line(label("Ονοματεπώνυμο"_cp) + list_name(e));
    ctx_.out.line(two_fields("Αριθμός Μητρώου"_cp, trim_right(e.register_no()), "Α.Φ.Μ. "_cp,
                             trim_right(e.tax_id())));
    ctx_.out.line(two_fields("Κλάδος"_cp, trim_right(e.branch()), "Μ.Κ.   "_cp, pay_grade_text(e.pay_grade(), 0)));
    ctx_.out.line("");
  }

  void earnings() {
    section("ΑΠΟΔΟΧΕΣ"_cp);
    int first = item::first_earning;
    if (is_overtime_slot(slot_)) {
      ctx_.out.line(entry(item::overtime_hours));
      ctx_.out.line(entry(item::hourly_rate));
      first = item::overtime_amount;
    }
    for (int i = first; i <= item::last_partial_earning; ++i) item_line(i);
    item_line(item::performance_bonus);
    item_line(item::employer_supplement);
    total_line(item::gross);
  }

  void deductions() {
    ctx_.out.line("");
    section("ΚΡΑΤΗΣΕΙΣ"_cp);
    for (int i = item::first_deduction; i <= item::last_deduction; ++i) item_line(i);
    total_line(item::deductions_total);
  }

  void net() {
    ctx_.out.line("");
    total_line(item::net);
    ctx_.out.line(entry(item::first_instalment));
    ctx_.out.line(entry(item::second_instalment));
  }

  void section(std::string_view title) {
    ctx_.out.line(" " + ctx_.sequences.bold_on + std::string(title) + ctx_.sequences.bold_off);
  }

  std::string entry(int i) const {
    return blanks(3) + pad(names_.item_name(i), kNameWidth - 3, 'L') +
           amount_text((*amounts_)[i], kAmountWidth, 2);
  }

  void item_line(int i) {
    if (round_cents((*amounts_)[i]) != 0) ctx_.out.line(entry(i));
  }

  void total_line(int i) { ctx_.out.line(ctx_.sequences.bold_on + entry(i) + ctx_.sequences.bold_off); }

  const PayslipContext& ctx_;
  PayItemsCatalogue names_;
  int slot_;
  const ResultsVector* amounts_ = nullptr;
};

// A key from a record's text makes a file name of its own: letters and digits (Greek ones
// too) stay, anything else (a blank, a dot, a slash) becomes "_".
std::string file_key(std::string_view text) {
  std::string key;
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    const bool letter_or_digit = (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ||
                                 (b >= 0x80 && b <= 0xAF) || (b >= 0xE0 && b <= 0xF0);
    key += letter_or_digit ? c : '_';
  }
  return key;
}

std::string slot_suffix(int slot, int year) {
  return "-" + std::to_string(year) + "-" + digits(static_cast<std::uint16_t>(slot), 2) + ".pdf";
}

}  // namespace

bool has_payslip(const EmployeeRecord& employee, const RegisterRecord& record, int slot) {
  return !employee.is_deleted() && record.is_slot_written(slot);
}

void payslip(const PayslipContext& ctx, const EmployeeRecord& employee, const RegisterRecord& record,
             int slot) {
  const ResultsVector amounts = record.slot_amounts(slot);
  Payslip(ctx, slot).print(employee, amounts);
}

std::string payslip_file_name(const EmployeeRecord& employee, int slot, int year) {
  const std::string tax_id = trim_left(trim_right(employee.tax_id()));
  const std::string key =
      tax_id.empty() ? std::string("ΑΜ"_cp) + trim_left(trim_right(employee.register_no())) : tax_id;
  return file_key(key) + slot_suffix(slot, year);
}

std::string service_payslips_file_name(std::string_view service_code, int slot, int year) {
  return file_key(trim_right(service_code)) + slot_suffix(slot, year);
}

}  // namespace payroll
