#include "reports/register/payslip.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "core/base/cp737.h"
#include "core/base/names.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "reports/lists/list_page.h"
#include "reports/register/register_printouts.h"
#include "reports/register/substitute_employees.h"

namespace payroll {

namespace {

constexpr int kLabelWidth = 17;
constexpr int kNameWidth = 40;
constexpr int kAmountWidth = 12;

// The items of one part of the payslip: each shown when it is not zero, the total always.
struct PayslipSection {
  std::string_view title;
  std::vector<int> items;
  int total;
};

// Where a program's register slot keeps what the payslip shows.
struct PayslipItems {
  PayslipSection earnings;  // the employer's shares among them, as the gross holds them
  PayslipSection deductions;
  int net;
  // subpay: the ΙΚΑ shares come off the net; their part and then the amount paid follow
  // it. permpay's instalments split the net itself.
  std::optional<PayslipSection> insurance;
  int paid;
  int first_instalment;
  int second_instalment;
  // The slots whose mark holds the days of service, 1 to this one (0: none).
  int last_slot_with_days;
};

std::vector<int> items_from(int first, int last) {
  std::vector<int> items;
  for (int i = first; i <= last; ++i) items.push_back(i);
  return items;
}

std::vector<int> earning_items(int last_partial_earning, std::initializer_list<int> after_partial_total) {
  std::vector<int> items = items_from(0, last_partial_earning);  // the partial total is not shown
  items.insert(items.end(), after_partial_total);
  return items;
}

const PayslipItems& payslip_items(Program program) {
  static const PayslipItems permpay{
      .earnings = {"ΑΠΟΔΟΧΕΣ"_cp,
                   earning_items(item::last_partial_earning, {item::performance_bonus, item::employer_supplement}),
                   item::gross},
      .deductions = {"ΚΡΑΤΗΣΕΙΣ"_cp, items_from(item::first_deduction, item::last_deduction),
                     item::deductions_total},
      .net = item::net,
      .insurance = std::nullopt,
      .paid = item::net,
      .first_instalment = item::first_instalment,
      .second_instalment = item::second_instalment,
      .last_slot_with_days = 0};
  // The replace postings of its months, bonuses and leave compensation mark their slot
  // with the days of service.
  static const PayslipItems subpay{
      .earnings = {"ΑΠΟΔΟΧΕΣ"_cp,
                   earning_items(subpay_item::extracurricular,
                                 {subpay_item::performance_bonus, subpay_item::ika_employer_earning,
                                  subpay_item::employer_supplement}),
                   subpay_item::gross},
      .deductions = {"ΚΡΑΤΗΣΕΙΣ"_cp, items_from(subpay_item::first_deduction, subpay_item::last_deduction),
                     subpay_item::deductions_total},
      .net = subpay_item::net,
      .insurance = PayslipSection{"ΕΙΣΦΟΡΕΣ ΙΚΑ"_cp, {subpay_item::ika_employer, subpay_item::ika_employee},
                                  subpay_item::ika_total},
      .paid = subpay_item::to_beneficiary,
      .first_instalment = subpay_item::first_instalment,
      .second_instalment = subpay_item::second_instalment,
      .last_slot_with_days = kLeaveCompensationSlot};
  return program == Program::subpay ? subpay : permpay;
}

// The overtime view's hours and hourly rate, shown above the earnings whatever they are.
constexpr std::array<int, 2> kOvertimeFigures = {item::overtime_hours, item::hourly_rate};

std::string label(std::string_view text) { return " " + pad(text, kLabelWidth, 'L') + ": "; }

// A field pair on one line: the left one padded to 40 columns.
std::string two_fields(std::string_view left_label, std::string_view left, std::string_view right_label,
                       std::string_view right) {
  return pad(label(left_label) + std::string(left), kNameWidth, 'L') + std::string(right_label) + ": " +
         std::string(right);
}

class Payslip {
 public:
  Payslip(const PayslipContext& ctx, int slot)
      : ctx_(ctx),
        items_(payslip_items(ctx.program)),
        names_(ctx.catalogue),
        slot_(slot),
        overtime_(is_overtime_slot(slot, ctx.program)) {
    if (overtime_) apply_overtime_view(names_);
  }

  void print(const PayslipEmployee& e, const RegisterRecord& record) {
    const ResultsVector amounts = record.slot_amounts(slot_);
    amounts_ = &amounts;
    heading();
    employee(e, record.slot_mark(slot_));
    section(items_.earnings, overtime_ ? std::span<const int>(kOvertimeFigures) : std::span<const int>());
    ctx_.out.line("");
    section(items_.deductions);
    ctx_.out.line("");
    total_line(items_.net);
    if (items_.insurance) {
      ctx_.out.line("");
      section(*items_.insurance);
      ctx_.out.line("");
      total_line(items_.paid);
    }
    ctx_.out.line(entry(items_.first_instalment));
    ctx_.out.line(entry(items_.second_instalment));
    ctx_.out.line("");
    ctx_.out.line(label("Λογαριασμός"_cp) + trim_right(e.bank_account));
    const std::string iban = trim_right(e.iban);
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
    ctx_.out.line(pad(std::string(period_name(slot_, ctx_.program)) + " " + std::to_string(ctx_.year), 80, 'C'));
    ctx_.out.line("");
  }

  void employee(const PayslipEmployee& e, int mark) {
    ctx_.out.line(label("Ονοματεπώνυμο"_cp) + e.name);
    ctx_.out.line(two_fields("Αριθμός Μητρώου"_cp, trim_right(e.register_no), "Α.Φ.Μ. "_cp, trim_right(e.tax_id)));
    ctx_.out.line(two_fields("Κλάδος"_cp, trim_right(e.branch), "Μ.Κ.   "_cp, pay_grade_text(e.pay_grade, 0)));
    if (slot_ <= items_.last_slot_with_days)
      ctx_.out.line(label("Ημέρες υπηρεσίας"_cp) + std::to_string(mark));
    ctx_.out.line("");
  }

  // The section's title, the figures always shown, its items that are not zero, its total.
  void section(const PayslipSection& s, std::span<const int> always_shown = {}) {
    ctx_.out.line(" " + ctx_.sequences.bold_on + std::string(s.title) + ctx_.sequences.bold_off);
    for (const int i : always_shown) ctx_.out.line(entry(i));
    for (const int i : s.items)
      if (std::find(always_shown.begin(), always_shown.end(), i) == always_shown.end()) item_line(i);
    total_line(s.total);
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
  const PayslipItems& items_;
  PayItemsCatalogue names_;
  int slot_;
  bool overtime_;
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

PayslipEmployee payslip_employee(const EmployeeRecord& r) {
  return {.deleted = r.is_deleted(),
          .name = list_name(r),
          .register_no = r.register_no(),
          .tax_id = r.tax_id(),
          .branch = r.branch(),
          .pay_grade = r.pay_grade(),
          .bank_account = r.bank_account(),
          .iban = r.iban()};
}

PayslipEmployee payslip_employee(const SubpayRecord& r) {
  PayslipEmployee e = payslip_employee(substitute_identity(r));
  e.register_no = r.register_no();  // nine characters: more than permpay's record holds
  e.iban = r.iban();
  return e;
}

bool has_payslip(const PayslipEmployee& employee, const RegisterRecord& record, int slot) {
  return !employee.deleted && record.is_slot_written(slot);
}

void payslip(const PayslipContext& ctx, const PayslipEmployee& employee, const RegisterRecord& record,
             int slot) {
  Payslip(ctx, slot).print(employee, record);
}

std::string payslip_file_name(const PayslipEmployee& employee, int slot, int year) {
  const std::string tax_id = trim_left(trim_right(employee.tax_id));
  const std::string key =
      tax_id.empty() ? std::string("ΑΜ"_cp) + trim_left(trim_right(employee.register_no)) : tax_id;
  return file_key(key) + slot_suffix(slot, year);
}

std::string service_payslips_file_name(std::string_view service_code, int slot, int year) {
  return file_key(trim_right(service_code)) + slot_suffix(slot, year);
}

}  // namespace payroll
