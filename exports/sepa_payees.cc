/*
 * Turns the entries of a bank list into payments with a checked IBAN, or into one problem line for
 * each entry that cannot be paid. The staff is first indexed by cut name and account; an entry
 * with an amount then goes through find_employee to a record and through find_iban to an account.
 * Both steps report failure by an empty result and a text in the shared `reason`, which
 * sepa_payees puts after the line number and name. The office's own account and BIC are checked
 * apart, by sepa_debtor_problems.
 */
#include "exports/sepa_payees.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/base/cp737.h"
#include "core/base/iban.h"
#include "core/base/text.h"

namespace payroll {
namespace {

constexpr std::size_t kListNameWidth = 18;

// An owning string, so that it can be joined by + with the other parts of a message.
std::string text(std::string_view cp737) { return std::string(cp737); }

std::string fault_text(IbanFault fault) {
  switch (fault) {
    case IbanFault::unknown_country: return text("δεν αρχίζει από χώρα του SEPA"_cp);
    case IbanFault::wrong_length: return text("λάθος μήκος για τη χώρα του"_cp);
    case IbanFault::misplaced_character: return text("γράμμα ή ψηφίο σε λάθος θέση"_cp);
    case IbanFault::wrong_check_digits: return text("λάθος ψηφία ελέγχου"_cp);
    case IbanFault::none: break;
  }
  return {};
}

/// The name columns of the list line (the reader splits them at the first blank).
std::string list_line_name(const BankListEntry& e) {
  // Cut first, then trimmed: a short name is followed by padding inside the 18 characters, and the
  // key must not contain it.
  return trim_right((e.surname + " " + e.first_name).substr(0, kListNameWidth));
}

// Who a line may name: the name cut as the list prints it and the account, both trimmed.
using PersonKey = std::pair<std::string, std::string>;

// Both overloads must cut and trim alike, or a line misses its employee. "ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΙΩΡΓΟΣ"
// has 20 characters and becomes "ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΙΩΡΓ", 18, as on the list.
PersonKey person_key(const SepaEmployee& s) {
  return {trim_right(s.list_name.substr(0, std::min(s.list_name.size(), kListNameWidth))), trim_right(s.bank_account)};
}

PersonKey person_key(const BankListEntry& e) { return {list_line_name(e), trim_right(e.account)}; }

/// The staff by name and account, each key's employees in file order: a list is matched in
/// one look-up a line, whatever the size of the service.
using StaffIndex = std::map<PersonKey, std::vector<const SepaEmployee*>>;

StaffIndex staff_index(const std::vector<SepaEmployee>& staff) {
  StaffIndex index;
  // The index points into `staff`, which must outlive it and not be resized meanwhile.
  for (const SepaEmployee& s : staff) index[person_key(s)].push_back(&s);
  return index;
}

/// The employee of the line, or the reason there is none.
const SepaEmployee* find_employee(const BankListEntry& e, const StaffIndex& staff, std::string& reason) {
  const SepaEmployee* found = nullptr;
  if (const auto same = staff.find(person_key(e)); same != staff.end())
    for (const SepaEmployee* s : same->second) {
      // Records that share the nine-digit tax number count as one person, and the last in file
      // order is returned, so its "Iban GR" is the one that may be used.
      if (found != nullptr && nine_digit_tax_number(found->tax_number) != nine_digit_tax_number(s->tax_number)) {
        reason = text("πολλοί υπάλληλοι με αυτό το όνομα και λογαριασμό"_cp);
        return nullptr;
      }
      found = s;
    }
  if (found == nullptr) reason = text("κανένας υπάλληλος με αυτό το όνομα και λογαριασμό"_cp);
  return found;
}

/// The employee's IBAN in electronic form, or the reason there is none.
std::string find_iban(const SepaEmployee& s, const IbanTable& ibans, std::string& reason) {
  std::string iban;
  std::string source;
  if (auto row = ibans.find(nine_digit_tax_number(s.tax_number)); row != ibans.end()) {
    // A second line number means two rows for the tax number. Neither is chosen, and the record is
    // not tried instead.
    if (row->second.second_line != 0) {
      reason = text("δύο IBAN στο iban.csv, γραμμές "_cp) + std::to_string(row->second.line) +
               text(" και "_cp) + std::to_string(row->second.second_line);
      return {};
    }
    iban = iban_electronic_form(row->second.iban);
    source = text("iban.csv γραμμή "_cp) + std::to_string(row->second.line);
  } else if (!trim_right(s.record_iban).empty()) {
    iban = "GR" + iban_electronic_form(s.record_iban);
    source = text("καρτέλα"_cp);
  } else {
    reason = text("χωρίς IBAN στο iban.csv ή στην καρτέλα"_cp);
    return {};
  }
  // Reached from both sources. A faulty IBAN in iban.csv is reported, not replaced by the
  // record's.
  if (const IbanFault fault = iban_fault(iban); fault != IbanFault::none) {
    reason = "IBAN " + iban + " (" + source + "): " + fault_text(fault);
    return {};
  }
  return iban;
}

bool bic_valid(std::string_view bic) {
  auto letter = [](char c) { return c >= 'A' && c <= 'Z'; };
  auto letter_or_digit = [&](char c) { return letter(c) || (c >= '0' && c <= '9'); };
  // The length comes first: begin() + 6 below needs at least six characters.
  if (bic.size() != 8 && bic.size() != 11) return false;
  return std::all_of(bic.begin(), bic.begin() + 6, letter) &&
         std::all_of(bic.begin() + 6, bic.end(), letter_or_digit);
}

}  // namespace

SepaPayees sepa_payees(const BankList& list, const std::vector<SepaEmployee>& staff,
                       const IbanTable& ibans) {
  SepaPayees payees;
  const StaffIndex index = staff_index(staff);
  for (const BankListEntry& e : list.entries) {
    // Skipped before the look-up, so an unknown name with nothing to be paid is no problem.
    if (e.amount <= 0) continue;
    std::string reason;
    const SepaEmployee* employee = find_employee(e, index, reason);
    const std::string iban = employee ? find_iban(*employee, ibans, reason) : std::string();
    // A missing employee also leaves the IBAN empty, so `employee` is not null past this block.
    if (iban.empty()) {
      payees.problems.push_back(text("γραμμή "_cp) + std::to_string(e.line_number) + ": " +
                                list_line_name(e) + ": " + reason);
      continue;
    }
    // The payment takes the staff record's full name, not the one cut on the list.
    payees.payments.push_back({trim_right(employee->list_name), iban, e.amount});
  }
  return payees;
}

std::vector<std::string> sepa_debtor_problems(const SepaDebtor& debtor) {
  std::vector<std::string> problems;
  const std::string iban = iban_electronic_form(debtor.iban);
  if (iban.empty())
    problems.push_back(text("ο λογαριασμός χρέωσης δεν έχει οριστεί (sepa_debtor_iban)"_cp));
  else if (const IbanFault fault = iban_fault(iban); fault != IbanFault::none)
    problems.push_back(text("ο λογαριασμός χρέωσης "_cp) + iban + " (sepa_debtor_iban): " +
                       fault_text(fault));
  // Checked whatever the IBAN gave, so one call can return both problems. An empty BIC is allowed.
  if (!debtor.bic.empty() && !bic_valid(debtor.bic))
    problems.push_back("BIC " + debtor.bic + text(" (sepa_debtor_bic): δεν είναι BIC"_cp));
  return problems;
}

}  // namespace payroll
