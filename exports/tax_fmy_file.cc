/*
 * Builds each fixed-width record by appending its fields in order, so the width of one field
 * decides where the next begins. write_fmy_heading emits the first three records and has to run
 * before the employees are written. write_fmy_employee does not look at signs: fmy_can_hold is the
 * test to make first, and fmy_refusal_text words the message for an employee who fails it.
 */
#include "exports/tax_fmy_file.h"

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "exports/tax_greek.h"

namespace payroll {

namespace {

std::string zeros(int n) { return std::string(static_cast<std::size_t>(n), '0'); }

std::string cents(double x, int width) { return cents_text(x, width, 2); }

std::string year_text(int year) { return digits(static_cast<std::uint16_t>(year), 4); }

// A text converted and fitted to its field, left- or right-aligned.
std::string greek_field(std::string_view t, int width, char mode) {
  // Conversion replaces one byte by one byte, so the text keeps its length and the width counts
  // characters.
  return pad(to_windows_greek(t), width, mode);
}

}  // namespace

int fmy_year(int typed) {
  if (typed >= 0 && typed <= 60) return 2000 + typed;
  // 100 is still an offset from 1900 and gives 2000; 101 and above, like negative numbers, fall
  // through unchanged.
  if (typed >= 61 && typed <= 100) return 1900 + typed;
  return typed;
}

void write_fmy_heading(ReportOutput& out, Date today, int year, std::string_view service_title) {
  const std::string date = year_text(today.year) +
                           digits(static_cast<std::uint16_t>(today.month), 2) +
                           digits(static_cast<std::uint16_t>(today.day), 2);
  out.line("0JL10    " + date + year_text(year) + blanks(149));
  // 1 + 4 + 30 + 10 + 16 + 31 + 5 + 73 = 170; a change to one width has to be made up within the
  // same record.
  out.line("1" + year_text(year) + greek_field(service_title, 30, 'L') + zeros(10) + blanks(16) +
           blanks(31) + zeros(5) + blanks(73));
  out.line("2" + zeros(124) + blanks(45));
}

void write_fmy_employee(ReportOutput& out, const TaxEmployee& e, const TaxFigures& f) {
  std::string r = "3";
  // Blanks around the id are trimmed first, or they would count as part of it and shift the digits
  // from the right edge.
  r += greek_field(trim_left(trim_right(e.tax_id)), 9, 'R');
  r += ' ';
  r += greek_field(e.surname, 18, 'L');
  r += greek_field(e.first_name, 9, 'L');
  r += greek_field(e.father_name, 3, 'L');
  r += blanks(36);
  r += "10";
  r += cents(f.gross, 10);
  r += zeros(15);
  r += cents(f.deductions, 9);
  r += cents(f.net, 10);
  r += cents(f.tax_withheld, 9);
  r += cents(f.tax_due, 9);
  r += blanks(6) + digits(static_cast<std::uint16_t>(e.days), 3);
  r += zeros(16);
  r += blanks(4);
  out.line(r);
}

bool fmy_can_hold(const TaxFigures& f) {
  // Rounding comes before the sign test: -0.004 is 0 at cents and passes, -0.01 does not.
  for (const double amount : {f.gross, f.deductions, f.net, f.tax_withheld, f.tax_due})
    if (round_cents(amount) < 0) return false;
  return true;
}

std::string fmy_refusal_text(const TaxEmployee& e, std::size_t record_number) {
  // The names stay in code page 737 here, unlike in the file. The outer trim drops blanks after
  // the first name, or the separator when that name is empty.
  return trim_right(std::string("Υπάρχουν αρνητικά ποσά: α/α "_cp) + std::to_string(record_number) +
                    " " + trim_right(e.surname) + " " + e.first_name);
}

}  // namespace payroll
