#include "reports/lists/payroll_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "core/calc/deductions.h"
#include "reports/lists/analysis.h"
#include "reports/lists/closing_blocks.h"
#include "reports/lists/list_page.h"
#include "reports/lists/page_capacity.h"

namespace payroll {

namespace {

// The widest amount that the list's columns and the bank list's hold: 999999999.99. A record
// whose numbers give more (a damaged 6-byte real decodes to as much as 1.7e38) would be paid
// what no column can show, so the run stops there with the overflow fault, as the office's
// programs stopped on one, naming the employee; a run that posts has posted nothing yet.
constexpr double kLargestAmount = 999999999.99;

void check_amounts_fit(const ComputedPay& pay, std::size_t record_no, const EmployeeRecord& r) {
  const auto fits = [](double x) { return std::isfinite(x) && std::fabs(x) <= kLargestAmount; };
  bool all_fit = std::all_of(pay.employer.begin(), pay.employer.end(), fits);
  for (int i = 0; i < pay.items.item_count(); ++i) all_fit = all_fit && fits(pay.items[i]);
  if (all_fit) return;
  throw RuntimeFault{205, cp737_to_utf8(std::string("α/α "_cp) + std::to_string(record_no + 1) + " " +
                                        employee_name(r))};
}

// "Ολων": every record not deleted, by list_order. Records sharing a list_order are all
// listed, the later ones right after the first in file order (sorted by order, then by
// record number), so nobody is left unpaid by a numbering slip.
std::vector<std::size_t> ordered_employees(EmployeeFile& file) {
  std::vector<std::pair<std::uint16_t, std::size_t>> live;
  const std::size_t count = file.record_count();
  live.reserve(count);
  for (std::size_t n = 0; n < count; ++n) {
    const std::uint16_t order = file.list_order(n);
    if (order != 0) live.emplace_back(order, n);
  }
  std::sort(live.begin(), live.end());
  std::vector<std::size_t> ordered;
  ordered.reserve(live.size());
  for (const auto& [order, n] : live) ordered.push_back(n);
  return ordered;
}

bool has_negative(const ResultsVector& v) {
  for (int i = 0; i < v.item_count(); ++i)
    if (v[i] < 0) return true;
  return false;
}

}  // namespace

PayrollList::PayrollList(const ListContext& ctx, const ListOptions& options, ListSources sources)
    : ctx_(ctx), options_(options), sources_(sources), totals_(ctx.catalogue.item_count()) {}

void PayrollList::page_header() { payroll::page_header(ctx_, page_); }

void PayrollList::list_heading() {
  if (!heading_) {
    StringOutput text;
    payroll::list_heading({text, ctx_.paper, ctx_.header, ctx_.catalogue, ctx_.items});
    heading_ = text.text();
  }
  ctx_.out.write(*heading_);
  if (page_ == 1) sources_.hooks.list_start(list_mode());
}

void PayrollList::compute_employee(const EmployeeRecord& r) {
  pay_ = sources_.results.results(record_no_, r);
  check_amounts_fit(pay_, record_no_, r);
}

void PayrollList::print_employee() {
  employee_lines(ctx_, printed_, record_, pay_.items, pay_.strike_days);
}

int PayrollList::page_capacity(int counted) {
  return options_.scope == ListScope::all ? page_capacity_all(counted, options_.employees_per_page)
                                          : kPickedPageCapacity;
}

void PayrollList::add_to_totals() {
  if (has_negative(pay_.items)) throw ProgramEnd{5};
  for (int i = 0; i < totals_.item_count(); ++i) totals_[i] += pay_.items[i];
}

void PayrollList::page_footer() {
  totals_line("ΣΕ  ΜΕΤΑΦΟΡΑ"_cp);
  ctx_.out.page_end();
}

void PayrollList::employee_step() {
  if (on_page_ == 0) {
    if (page_ > 0) page_footer();
    ++page_;
    page_header();
    list_heading();
  }
  ++printed_;
  ++on_page_;
  print_employee();
  if (list_mode()) sources_.hooks.bank_list_line(record_, pay_.items);
  add_to_totals();
  sources_.employees.read_person(record_no_, person_);
  sources_.hooks.xml_employee(person_, pay_, options_.quarterly ? "02" : "00");
  if (on_page_ >= capacity_) on_page_ = 0;
  if (sources_.paid) sources_.paid(record_no_);
}

void PayrollList::end_of_list() {
  if (printed_ == 0) return;
  totals_line("Σ Υ Ν Ο Λ Α"_cp);
  if (!ctx_.paper.wide) ctx_.out.write(ctx_.paper.sequences.normal);
  sources_.hooks.list_totals(totals_, list_mode());
  signature_block();
  attestation_block();
  ctx_.out.page_end();
  page_ = 0;
  page_header();
  credit_note_page();
  sources_.hooks.list_end(pay_.items);
}

void PayrollList::attestation_block() { payroll::attestation_block(ctx_, totals_); }

void PayrollList::totals_line(std::string_view label) { totals_block(ctx_, label, totals_); }

void PayrollList::credit_note_page() {
  payroll::credit_note_page(ctx_, totals_);
  pay_.items = totals_;
}

void PayrollList::signature_block() { payment_receipt(ctx_, totals_); }

void PayrollList::post_to_register() {
  RegisterPosting& posting = *sources_.posting;
  switch (options_.posting) {
    case KindPosting::replace: {
      // The already-written question comes for every picked employee, and in a run over all
      // only at list_order 1, the first one printed.
      const bool may_ask = picked_ || record_.list_order() == 1;
      posting.post_replace(record_no_, register_slot(), pay_.items, may_ask, pay_.mark);
      return;
    }
    case KindPosting::add:  // never asked about
      posting.post_add(record_no_, register_slot(), pay_.items, false);
      return;
    case KindPosting::difference:
      posting.post_difference(record_no_, pay_.items, options_.pay_month);
      return;
  }
}

void PayrollList::list_employee(std::size_t n, bool picked) {
  record_no_ = n;
  picked_ = picked;
  record_ = sources_.employees.read(n);
  compute_employee(record_);
  // A closed difference is listed with the entitled data its record now holds.
  if (std::optional<EmployeeRecord> entitled = sources_.results.record_once_paid())
    record_ = std::move(*entitled);
  const bool paid = pay_.items[ctx_.items.gross] > 0;
  if (sources_.posting != nullptr && (paid || posts_every_employee())) post_to_register();
  if (paid) employee_step();
}

std::vector<std::size_t> PayrollList::employees_of_run() {
  return ordered_employees(sources_.employees);
}

void PayrollList::run_all() {
  const std::vector<std::size_t> employees = employees_of_run();
  counted_ = static_cast<int>(employees.size());
  capacity_ = page_capacity(counted_);
  page_ = printed_ = on_page_ = 0;
  std::size_t done = 0;
  for (const std::size_t n : employees) {
    list_employee(n, false);
    if (sources_.progress) sources_.progress(++done, employees.size());
  }
  end_of_list();
}

void PayrollList::run_picked() {
  capacity_ = page_capacity(0);
  page_ = printed_ = on_page_ = 0;
  // Without a picker nobody is picked, and an empty list writes nothing.
  while (const auto n = sources_.picker ? sources_.picker->next() : std::nullopt)
    list_employee(*n, true);
  end_of_list();
}

void PayrollList::analyse_employee(std::size_t n) {
  record_no_ = n;
  record_ = sources_.employees.read(n);
  compute_employee(record_);
  employee_analysis(ctx_, record_, pay_.items);
  if (++printed_ % kAnalysesPerPage == 0) ctx_.out.page_end();
}

void PayrollList::end_analyses() {
  if (printed_ % kAnalysesPerPage != 0) ctx_.out.page_end();
}

void PayrollList::run_analyses_all() {
  printed_ = 0;
  for (const std::size_t n : employees_of_run()) analyse_employee(n);
  end_analyses();
}

void PayrollList::run_analyses_picked() {
  printed_ = 0;
  while (const auto n = sources_.picker ? sources_.picker->next() : std::nullopt)
    analyse_employee(*n);
  end_analyses();
}

void PayrollList::run() {
  const bool all = options_.scope == ListScope::all;
  if (list_mode()) all ? run_all() : run_picked();
  else all ? run_analyses_all() : run_analyses_picked();
}

}  // namespace payroll
