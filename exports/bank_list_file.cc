/*
 * Builds the bank list as fixed-width text. BankListWriter drives it: the first add() writes the
 * heading, each add() writes one employee line and brings the running totals up to date, and
 * finish() closes the list with them. The free functions return the same pieces as strings, and
 * put_line() serves both routes, so their employee lines agree.
 */
#include "exports/bank_list_file.h"

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/base/text.h"

namespace payroll {
namespace {

constexpr double kListCharge = 0.30;
constexpr std::string_view kLineEnd = "\r\n";

std::string dashes() { return std::string(74, '-'); }

// An employee line into the buffer: the fields straight in place, the charge worked out.
void put_line(OutputBuffer& out, std::string_view name, std::string_view account, double amount) {
  const double charge = bank_list_charge(amount);
  out.put_left(name, 18);
  out.put_repeated(' ', 6);
  out.put_left(account, 15);
  out.put_amount(amount, 12, 2);
  out.put_amount(charge, 10, 2);
  // Rounded again because the difference of two doubles can carry a binary residue: 756.01 less
  // 0.30 must print as 755.71.
  out.put_amount(round_cents(amount - charge), 13, 2);
  out.put(kLineEnd);
}

}  // namespace

double bank_list_amount(double net, double first_instalment, double second_instalment) {
  // The second instalment alone decides: 1000, 500, 500 gives 500, while 1000, 1000, 0 gives the
  // net 1000.
  return second_instalment != 0 ? first_instalment : net;
}

double bank_list_amount(const ResultsVector& items, Program program) {
  // Holds indexes into the results, not amounts, so one lookup serves both programs.
  struct PaidItems {
    int paid;
    int first_instalment;
    int second_instalment;
  };
  static constexpr PaidItems kPermpay{item::net, item::first_instalment, item::second_instalment};
  static constexpr PaidItems kSubpay{subpay_item::to_beneficiary, subpay_item::first_instalment,
                                     subpay_item::second_instalment};
  const PaidItems& paid = program == Program::subpay ? kSubpay : kPermpay;
  return bank_list_amount(items[paid.paid], items[paid.first_instalment],
                          items[paid.second_instalment]);
}

double bank_list_charge(double amount) { return amount < kListCharge ? amount : kListCharge; }

std::string bank_list_heading(std::string_view service_name, std::string_view list_title) {
  std::string out = pad(service_name, 29, 'L') + pad(list_title, 40, 'R');
  out += kLineEnd;
  out += kLineEnd;
  out += "  ΟΝΟΜΑΤΕΠΩΝΥΜΟ         ΑΡ.ΛΟΓΑΡΙΑΣΜΟΥ        ΠΟΣΟ    ΚΡΑΤΗΣΗ     ΚΑΤΑΘΕΣΗ "_cp;
  out += kLineEnd;
  out += dashes();
  out += kLineEnd;
  return out;
}

std::string bank_list_line(std::string_view name, std::string_view account, double amount) {
  StringOutput text;
  OutputBuffer out(text);
  put_line(out, name, account, amount);
  out.flush();
  return text.text();
}

std::string bank_list_totals(double total_amount, double total_charge) {
  std::string out = dashes();
  out += kLineEnd;
  // 3 + 11 + 25 characters fill columns 1-39, which puts the total under the amounts in columns
  // 40-51.
  out += blanks(3) + std::string("Σ Υ Ν Ο Λ Α"_cp) + blanks(25);
  out += amount_text(total_amount, 12, 2);
  out += amount_text(total_charge, 10, 2);
  out += amount_text(round_cents(total_amount - total_charge), 13, 2);
  out += kLineEnd;
  return out;
}

BankListWriter::BankListWriter(ReportOutput& out, std::string_view service_name,
                               std::string_view list_title)
    : out_(out), buf_(out), service_name_(service_name), list_title_(list_title) {}

void BankListWriter::add(std::string_view name, std::string_view account, double amount) {
  if (employees_ == 0) out_.write(bank_list_heading(service_name_, list_title_));
  put_line(buf_, name, account, amount);
  // Flushed at every line because the totals go straight to out_: text still held in buf_ would
  // land after them.
  buf_.flush();
  ++employees_;
  // Rounding at each step keeps binary error from building up over a long list.
  total_amount_ = round_cents(total_amount_ + amount);
  total_charge_ = round_cents(total_charge_ + bank_list_charge(amount));
}

void BankListWriter::finish() {
  // The totals are not reset, so finish() belongs once, after the last add().
  if (employees_ > 0) out_.write(bank_list_totals(total_amount_, total_charge_));
}

}  // namespace payroll
