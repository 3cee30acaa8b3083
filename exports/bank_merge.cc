/*
 * Merges several bank lists into one summary with a single line per person. merge_bank_lists()
 * groups the entries by the key that bank_list_key() rebuilds, adds up amounts and charges, and
 * then settles the charges. write_merged_summary() prints the people in the order given and
 * returns the total deposit.
 */
#include "exports/bank_merge.h"

#include <map>

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/base/text.h"

namespace payroll {
namespace {

constexpr std::size_t kKeyWidth = 39;
constexpr int kPeoplePerPrintedPage = 55;

struct Widths {
  int amount, charge, deposit;
};

Widths widths(SummaryOutput kind) {
  // The file widths are those of the bank list, so the amount falls in columns 40-51, where
  // read_bank_list() looks for it.
  return kind == SummaryOutput::file ? Widths{12, 10, 13} : Widths{10, 10, 10};
}

std::string amounts(const Widths& w, double amount, double charge, double deposit) {
  return amount_text(amount, w.amount, 2) + amount_text(charge, w.charge, 2) +
         amount_text(deposit, w.deposit, 2);
}

void write_heading(ReportOutput& out, std::string_view service_name, std::string_view title) {
  out.line(pad(service_name, 29, 'L') + pad(title, 40, 'R'));
  out.line("");
  out.line("       ΟΝΟΜΑΤΕΠΩΝΥΜΟ       ΑΡ.ΛΟΓΑΡΙΑΣΜΟΥ     ΠΟΣΟ    ΚΡΑΤΗΣΗ  ΚΑΤΑΘΕΣΗ     "_cp);
  out.line(std::string(77, '-'));
}

}  // namespace

double MergedPerson::deposit() const { return round_cents(amount - charge); }

std::string bank_list_key(const BankListEntry& entry) {
  // The reader cut the 39 columns at their first blank; a first word of all 39 had none.
  std::string key = entry.surname;
  // Puts back the one blank the split removed: a 4-character surname, the blank and the remaining
  // 34 characters make 39 again.
  if (key.size() < kKeyWidth) key += ' ' + entry.first_name;
  return key;
}

std::vector<MergedPerson> merge_bank_lists(const std::vector<MarkedBankList>& lists,
                                           double charge) {
  // The map keeps the people sorted by key, which gives the order of the summary.
  std::map<std::string, MergedPerson> people;
  for (const MarkedBankList& marked : lists) {
    for (const BankListEntry& entry : marked.list.entries) {
      const std::string key = bank_list_key(entry);
      // Inserts a person at the first entry only; later entries with the same key find the
      // existing one and add to it.
      MergedPerson& person = people.try_emplace(key, MergedPerson{key}).first->second;
      person.amount = round_cents(person.amount + entry.amount);
      // Charged per entry, so a person found in two marked lists pays twice.
      if (marked.with_charge) person.charge = round_cents(person.charge + charge);
    }
  }
  std::vector<MergedPerson> merged;
  merged.reserve(people.size());
  for (auto& [key, person] : people) {
    // Tested after all lists are added, since a later list may raise the amount enough. A charge
    // of 0.30 on 0.20 is dropped here, whereas bank_list_charge() would take the 0.20; an equal
    // charge stays and leaves a deposit of 0.
    if (person.charge > person.amount) person.charge = 0;
    merged.push_back(std::move(person));
  }
  return merged;
}

double write_merged_summary(ReportOutput& out, SummaryOutput kind, std::string_view service_name,
                            std::string_view title, const std::vector<MergedPerson>& people) {
  const Widths w = widths(kind);
  const bool numbered = kind != SummaryOutput::file;
  write_heading(out, service_name, title);
  double amount = 0, charge = 0, deposit = 0;
  int n = 0;
  for (const MergedPerson& person : people) {
    ++n;
    std::string line = numbered ? int_text(n, 3) + " " : std::string();
    line += pad(person.key, static_cast<int>(kKeyWidth), 'L');
    out.line(line + amounts(w, person.amount, person.charge, person.deposit()));
    amount = round_cents(amount + person.amount);
    charge = round_cents(charge + person.charge);
    deposit = round_cents(deposit + person.deposit());
    // Counted after the line is written, so a page ends below its 55th person.
    if (kind == SummaryOutput::printer && n % kPeoplePerPrintedPage == 0) out.page_end();
  }
  out.line(std::string(77, '-'));
  const std::string_view totals = numbered ? "      Σ ύ ν ο λ α "_cp : "    Σ ύ ν ο λ α "_cp;
  // The label and blanks take 41 columns in a file and 43 otherwise. Ten more end the total at
  // column 51 or 53, just where the person lines end their amounts (39 + 12, or 4 + 39 + 10).
  const Widths total_widths{10, 10, w.deposit};
  out.line(std::string(totals) + blanks(25) + amounts(total_widths, amount, charge, deposit));
  if (kind == SummaryOutput::screen) out.line(std::string(" Εγγραφές   : "_cp) + std::to_string(n));
  if (kind == SummaryOutput::printer) out.page_end();
  return deposit;
}

}  // namespace payroll
