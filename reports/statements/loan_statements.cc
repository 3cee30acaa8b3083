/*
 * Prints up to nine statements of deductions and loans for one register slot.
 * print_loan_statements reads the employee and register files side by side and has add_employee
 * enter each written record into the nine Statement objects, which match the table of deductions()
 * by position. Only then does print_statement sort, head and total them one by one, so a read
 * error leaves the output untouched.
 */
#include "reports/statements/loan_statements.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

#include "core/base/cp737.h"
#include "core/base/names.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "core/calc/deductions.h"

namespace payroll {

namespace {

struct Deduction {
  std::string_view title;
  // An initializer_list only refers to its numbers, which here live as long as the static table
  // below.
  std::initializer_list<int> items;   // the slot items whose sum is the amount
  std::optional<LoanSlot> code_slot;  // the loan slot whose code is printed
};

// The order here is the order of the printed pages, and the count must agree with the array in
// print_loan_statements, which uses the same index.
const std::array<Deduction, 9>& deductions() {
  static const std::array<Deduction, 9> kDeductions = {{
      {"Κατάσταση εκπαιδευτικών με κράτηση για κατάσχεση"_cp, {item::garnishment}, std::nullopt},
      {"Κατάσταση εκπαιδευτικών με κράτηση ΤΣΜΕΔΕ (Ολες οι κρατήσεις)"_cp,
       {item::tsmede_pension, item::tsmede_special, item::tsmede_lump_sum, item::tsmede_health},
       LoanSlot::insurance_0832},
      {"Κατάσταση εκπαιδευτικών με κράτηση για Καταναλωτικό Δάνειο Ταχ.Ταμ."_cp,
       {item::postal_consumer},
       LoanSlot::postal_consumer},
      {"Κατάσταση εκπαιδευτικών με κράτηση για εξαγορά 0832"_cp,
       {item::insurance_0825},
       LoanSlot::insurance_0832},
      {"Κατάσταση εκπαιδευτικών με δάνειο Ταχυδρομικού Ταμιευτηρίου"_cp,
       {item::postal_savings},
       LoanSlot::postal_savings},
      {"Κατάσταση εκπαιδευτικών με δάνειο Παρακαταθηκών και Δανείων"_cp,
       {item::deposits_loans},
       LoanSlot::deposits},
      {"Κατάσταση εκπαιδευτικών με δάνειο Ταμείου Αρωγής"_cp, {item::teady_loan}, LoanSlot::teady},
      {"Κατάσταση εκπαιδευτικών με δάνειο Μετοχικού Ταμείου Π.Υ."_cp,
       {item::mtpy_loan},
       LoanSlot::mtpy},
      {"Κατάσταση εκπαιδευτικών με δάνειο ΟΔΔΥ"_cp, {item::oddy}, LoanSlot::oddy},
  }};
  return kDeductions;
}

std::string trimmed(std::string_view t) { return trim_left(trim_right(t)); }

void page_heading(const LoanStatementHeading& h, std::string_view title, ReportOutput& out) {
  const std::string year = std::to_string(h.year);
  out.line("");
  // This row and the next both fill 40 columns before their number, so " 19" and "210" stand one
  // under the other.
  out.line(pad(h.ministry_heading, 30, 'L') + std::string("ΑΡΙΘ.ΚΩΔ. "_cp) + " 19" + blanks(11) +
           std::string("Ετος "_cp) + year);
  out.line(pad(h.teaching ? "ΠΡΩΤΟΒΑΘΜΙΑ ΕΚΠΑΙΔΕΥΣΗ"_cp : "ΚΕΝΤΡΙΚΗ ΥΠΗΡΕΣΙΑ"_cp, 30, 'L') +
           "     >>   " + (h.teaching ? "210" : "110") + blanks(11));
  out.line(h.service_title);
  out.line("");
  out.line("");
  out.line(blanks(30) + std::string(period_name(h.slot)) + " " + year);
  out.line("");
  out.line("");
  out.line(pad(title, 80, 'C'));
  out.line("");
  out.line("");
  // 25 + 15 + 15 + 5 + 10 = 70 columns, the length of the rule. add_employee gives the code 20,
  // the second 15 and the 5 together.
  out.line(pad("ΟΝΟΜΑΤΕΠΩΝΥΜΟ"_cp, 25, 'L') + pad("ΠΑΤΡΩΝΥΜΟ"_cp, 15, 'L') +
           pad("ΚΩΔΙΚΟΣ"_cp, 15, 'L') + blanks(5) + pad("ΕΥΡΩ"_cp, 10, 'R'));
  out.line(std::string(70, '-'));
}

// The lines and the total of one statement as the records are read.
struct Statement {
  std::vector<std::string> lines;
  double total = 0;
};

void add_employee(const Deduction& d, const EmployeeRecord& r, const RegisterRecord& reg,
                  int slot, Statement& st) {
  double sum = 0;
  for (int item : d.items) sum += reg.amount(slot, item);
  // Sums of doubles can carry tiny remainders (0.1 + 0.2 is not exactly 0.3); rounding keeps them
  // out of the comparison with 0 and out of the total.
  const double amount = round_cents(sum);
  // Added before the test, so a negative amount lowers the total though it gets no line: 50 and
  // -70 give -20.
  st.total += amount;
  if (amount <= 0) return;
  const std::string code = d.code_slot ? trimmed(r.loan(*d.code_slot).loan_code) : "";
  // The name opens the line, which is why sorting whole lines sorts by name, then by father's
  // name, code and amount.
  st.lines.push_back(pad(employee_name(r), 25, 'L') +
                     pad(trimmed(r.father_name()), 15, 'L') + pad(code, 20, 'L') +
                     amount_text(amount, 10, 2));
}

void print_statement(const LoanStatementHeading& h, std::string_view title, Statement& st,
                     ReportOutput& out) {
  const double total = round_cents(st.total);
  // A total above 0 takes at least one positive amount, so a page that is printed has at least one
  // employee line.
  if (total <= 0) return;
  // A line equal to one already placed goes after it.
  std::stable_sort(st.lines.begin(), st.lines.end());
  page_heading(h, title, out);
  for (const std::string& l : st.lines) out.line(l);
  out.line(blanks(62) + "--------");
  out.line(pad("Σ Υ Ν Ο Λ Α "_cp, 25, 'L') + blanks(35) + amount_text(total, 10, 2));
  out.page_end();
}

}  // namespace

void print_loan_statements(const LoanStatementHeading& heading, EmployeeFile& employees,
                           RegisterFile& register_file, ReportOutput& out) {
  // One pass over both files fills all nine statements.
  std::array<Statement, 9> statements;
  const std::size_t n = employees.record_count();
  for (std::size_t i = 0; i < n; ++i) {
    const EmployeeRecord r = employees.read(i);
    // Read for every employee, whether or not the slot is written, so a missing register record is
    // noticed before any page is printed.
    const RegisterRecord reg = register_file.read(i);
    if (!reg.is_slot_written(heading.slot)) continue;
    for (std::size_t k = 0; k < statements.size(); ++k)
      add_employee(deductions()[k], r, reg, heading.slot, statements[k]);
  }
  for (std::size_t k = 0; k < statements.size(); ++k)
    print_statement(heading, deductions()[k].title, statements[k], out);
}

}  // namespace payroll
