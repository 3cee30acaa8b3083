/*
 * Holds two tables of selection criteria, one for each record type, with the tests that decide
 * whether a record is taken and what its value columns show. A criterion is known by its index
 * alone, so the rows of a table, the case numbers in the matching apply_criterion and the loan
 * slot list have to agree. apply_criterion reads a field of the record, and the small helpers turn
 * it into nothing or a CriterionValues. The typed text counts only for criteria 0 to 3, and
 * criterion_title adds it to the titles of 1 to 3. Nothing is kept between calls.
 */
#include "reports/statements/statement_criteria.h"

#include <array>

#include "core/base/checks.h"
#include "core/base/cp737.h"
#include "core/base/dates.h"
#include "core/base/number_entry.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "store/name_query.h"

namespace payroll {

namespace {

using A = CriterionAsks;

// The position of a row is its criterion number. Inserting or moving one shifts the cases after
// it, the loan range 15 to 22 and the rows that kSubpayCriteria picks by index. Rows without a
// fourth member ask the clerk for nothing.
constexpr std::array<Criterion, 33> kPermpayCriteria = {{
    {"Επώνυμο - Ονομα      "_cp, ""_cp, "ΚΛΑΔΟΣ"_cp, A::name},
    {"Κλάδος               "_cp, "του κλαδου "_cp, "ΚΛΑΔΟΣ"_cp, A::branch},
    {"Μισθολ. Κλιμάκιο     "_cp, "με Μ.Κ."_cp, ""_cp, A::pay_grade},
    {"Κατηγορία Κρατήσεων  "_cp, "με κατηγορία κρατήσεων"_cp, ""_cp, A::deduction_kind},
    {"Προσωπική διαφορά    "_cp, "που έχουν προσωπική Διαφορά"_cp, "ΕΥΡΩ"_cp},
    {"Μεταπτυχιακό         "_cp, "που έχουν μεταπτυχιακό"_cp, "ΕΥΡΩ"_cp},
    {"Επίδομα θέσης        "_cp, "που έχουν επίδομα Θέσης"_cp, "ΕΥΡΩ"_cp},
    {"Ανθυγιεινό επίδομα   "_cp, "που έχουν ανθυγιεινό επίδομα"_cp, "ΕΥΡΩ"_cp},
    {"Ειδικής Αγωγής       "_cp, "που έχουν επίδομα ειδικής αγωγής"_cp, "ΕΥΡΩ"_cp},
    {"Στελεχών Εκπ/σης     "_cp, "που έχουν επίδομα Πληροφορικής"_cp, "ΕΥΡΩ"_cp},
    {"Προβληματικών        "_cp, "που έχουν επίδομα Προβληματικών Περιοχ."_cp, "ΕΥΡΩ"_cp},
    {"Τ Ε Α Χ              "_cp, "με κρατήσεις Τ Ε Α Χ"_cp, ""_cp},
    {"Τ Σ Μ Ε Δ Ε          "_cp, "με κρατήσεις Τ Σ Μ Ε Δ Ε"_cp, "ΕΥΡΩ"_cp},
    {"Μετοχικό Ταμ. Νεοδ.  "_cp, "με κρατήσεις Νεοδιορισμού Μ.Τ.Π.Υ"_cp, "ΕΥΡΩ"_cp},
    {"ΤΕΑΔΥ Νεοδιορισμού   "_cp, "με κρατήσεις Νεοδιορισμού Ταμ.Αρωγής"_cp, "ΕΥΡΩ"_cp},
    {"Καταναλ.Ταχ.Ταμ.     "_cp, "με κρατήσεις Καταναλωτικού Ταχ.Ταμ"_cp, "ΕΥΡΩ"_cp},
    {"Διαδ. Ασφάλιση 0825  "_cp, "με κρατήσεις Διαδ. Ασφ. 0825"_cp, "ΕΥΡΩ"_cp},
    {"Ταχυδρ. Ταμειευτήριο "_cp, "με δάνειο Ταχυδρομικού Ταμειευτηρίου"_cp, "ΕΥΡΩ"_cp},
    {"Παρακατ. & Δανείων   "_cp, "με δάνειο Ταμ. Παρακ.& Δανείων"_cp, "ΕΥΡΩ"_cp},
    {"Δάνειο Ταμ.Αρωγής    "_cp, "με δάνειο ΤΕΑΔΥ"_cp, "ΕΥΡΩ"_cp},
    {"Δάνειο Μετοχ. Ταμείου"_cp, "με δάνειο Μετοχικού Ταμείου"_cp, "ΕΥΡΩ"_cp},
    {"Αχρεωστήτως Καταβλ.  "_cp, "με αχρεωστήτως καταβληθέντα"_cp, "ΕΥΡΩ"_cp},
    {"ΟΔΔΥ                 "_cp, "με κράτηση ΟΔΔΥ"_cp, "ΕΥΡΩ"_cp},
    {"Διατροφή             "_cp, "με κράτηση για Διατροφή"_cp, "ΕΥΡΩ"_cp},
    {"Κατάσχεση            "_cp, "με κράτηση για Κατάσχεση"_cp, "ΕΥΡΩ"_cp},
    {"Αδεια Ανευ Αποδοχών  "_cp, "με Αδεια Ανευ Αποδοχών"_cp, ""_cp},
    {"Mε εξαγορά Τ.Αρωγής  "_cp, "με εξαγορά ΤΕΑΔΥ"_cp, ""_cp},
    {"Χωρίς Μετοχικό Ταμείο"_cp, "χωρίς κράτηση Μετοχικού Ταμείου"_cp, ""_cp},
    {"Χωρίς Ταμείο Αρωγής  "_cp, "χωρίς κράτηση ΤΕΑΔΥ"_cp, ""_cp},
    {"Ειδικές περιπτώσεις  "_cp, "με Ειδικές περιπτώσεις"_cp, "ΣΥΝΔΡΟΜΗ"_cp},
    {"Πρόβλημα στο ΙΒΑΝ    "_cp, "με πρόβλημα στο ΙΒΑΝ"_cp, "IBAN"_cp},
    {"Πρόβλημα στο ΑΦΜ     "_cp, "με πρόβλημα στο ΑΦΜ"_cp, "ΑΦΜ"_cp},
    {"Πρόβλημα στο ΑΜΚΑ    "_cp, "με πρόβλημα στο ΑΜΚΑ"_cp, "AMKA"_cp},
}};

// Titles and whole rows are taken from kPermpayCriteria, so a change of wording there shows here
// too. The numbering parts from permpay's at 13: its 25 is 13 here, 27 is 15, and 29 to 32 are 16
// to 19, while 14 exists only here.
constexpr std::array<Criterion, 20> kSubpayCriteria = {{
    kPermpayCriteria[0], kPermpayCriteria[1], kPermpayCriteria[2], kPermpayCriteria[3],
    kPermpayCriteria[4], kPermpayCriteria[5], kPermpayCriteria[6], kPermpayCriteria[7],
    kPermpayCriteria[8],
    {"Επίδ. Στελεχών Εκπαιδ"_cp, kPermpayCriteria[9].title, "ΕΥΡΩ"_cp},
    {"Προβληματικών Περιοχ."_cp, kPermpayCriteria[10].title, "ΕΥΡΩ"_cp},
    kPermpayCriteria[11], kPermpayCriteria[12], kPermpayCriteria[25],
    {"12μηνη μείωση εισφορ."_cp, "με 12μηνη μείωση εισφορών"_cp, ""_cp},
    kPermpayCriteria[27],
    {kPermpayCriteria[29].menu_text, kPermpayCriteria[29].title, "ΠΕΡΙΠΤΩΣΗ"_cp},
    {kPermpayCriteria[30].menu_text, kPermpayCriteria[30].title, "IBAN"_cp},
    {kPermpayCriteria[31].menu_text, kPermpayCriteria[31].title, "AFM"_cp},
    {kPermpayCriteria[32].menu_text, kPermpayCriteria[32].title, "Amka"_cp},
}};

// Loan criteria 15..22 in order: consumer loan, successive insurance, postal savings,
// deposits and loans, ΤΕΑΔΥ loan, ΜΤ loan, unduly paid, ΟΔΔΥ.
constexpr std::array<LoanSlot, 8> kCriterionLoanSlots = {
    LoanSlot::postal_consumer, LoanSlot::insurance_0832, LoanSlot::postal_savings,
    LoanSlot::deposits,        LoanSlot::teady,          LoanSlot::mtpy,
    LoanSlot::overpayment_recovery, LoanSlot::oddy};

std::string trimmed(std::string_view t) { return trim_left(trim_right(t)); }

// The text is 7 wide with two decimals, so -12.5 becomes " -12.50". The number goes along
// unformatted, so a caller need not parse the text to get it back.
CriterionValues amount_values(double amount) {
  return {"", "", amount_text(amount, 7, 2), amount};
}

// Only an amount of exactly zero leaves the employee out; a negative one takes him.
std::optional<CriterionValues> when_amount(double amount) {
  if (amount == 0) return std::nullopt;
  return amount_values(amount);
}

// The values are built before this call whether or not the record is taken, so building them must
// work for every record. Without values, a taken record gets three blank columns and no amount,
// which suits the yes-or-no criteria.
std::optional<CriterionValues> when(bool taken, CriterionValues values = {}) {
  if (!taken) return std::nullopt;
  return values;
}

CriterionValues text_value(std::string text) { return {"", std::move(text), "", std::nullopt}; }

// The amount alone decides: a slot with a code or an end date but a zero amount does not count as
// a loan.
std::optional<CriterionValues> loan_values(const Loan& loan) {
  if (loan.amount == 0) return std::nullopt;
  // A default Date means that no end date is stored, and the column then stays blank instead of
  // showing a formatted empty date.
  const bool dated = loan.end_date != Date{};
  CriterionValues v = amount_values(loan.amount);
  v.value1 = trimmed(loan.loan_code);
  v.value2 = dated ? date_text(loan.end_date) : "";
  return v;
}

// Only the part before the first slash is compared, and for equality: a stored "ΠΕ70/4" matches
// "ΠΕ70" but not "ΠΕ7". Without a slash, find gives npos and substr keeps the whole branch. The
// typed text is not cut, so a suffix typed with its slash matches nothing.
bool same_branch(std::string_view branch, std::string_view typed) {
  return trimmed(branch.substr(0, branch.find('/'))) == trimmed(typed);
}

// The cast keeps the low 8 bits of the number: -1 becomes 255 and 261 becomes 5. Text that yields
// no number matches no record.
bool same_byte(std::uint8_t stored, std::string_view typed) {
  const std::optional<int> n = exact_integer_from_text(trimmed(typed));
  return n && static_cast<std::uint8_t>(*n) == stored;
}

bool special_cases_set(std::string_view s) { return !s.empty() && s != "     "; }

// The criteria both records share: the name, the numbers typed, the identifiers.
template <class Record>
std::optional<CriterionValues> shared_criterion(int criterion, std::string_view typed,
                                                const Record& r) {
  // Criterion 0 shows the branch, which is why its heading is the branch heading. Criteria 2 and 3
  // leave the columns blank, since their title already carries the value typed. The name query is
  // parsed again for each record.
  switch (criterion) {
    case 0: return when(name_query_matches(parse_name_query(typed), r), text_value(r.branch()));
    case 1: return when(same_branch(r.branch(), typed), text_value(r.branch()));
    case 2: return when(same_byte(r.pay_grade(), typed));
    case 3: return when(same_byte(r.deduction_kind(), typed));
    default: return std::nullopt;
  }
}

// Takes the record when the identifier fails its check and shows it as stored. 'I' is the IBAN,
// 'T' the tax number, and any other letter falls to the social-security number.
template <class Record>
std::optional<CriterionValues> identifier_problem(char which, const Record& r) {
  switch (which) {
    case 'I': {
      const std::string iban = r.iban();
      // substr throws when the start lies past the end, so a short IBAN gives empty parts instead:
      // "123" yields "123", "" and "".
      auto part = [&](std::size_t from, std::size_t n) {
        return from < iban.size() ? iban.substr(from, n) : std::string();
      };
      // An IBAN of 25 characters is wider than one column, so it runs on across all three as 5, 13
      // and 7 characters. Anything after the 25th is not shown.
      return when(!iban_valid(iban), {part(0, 5), part(5, 13), part(18, 7), std::nullopt});
    }
    case 'T': return when(!tax_number_valid(r.tax_id()), text_value(r.tax_id()));
    default: return when(!social_security_number_valid(r.amka()), text_value(r.amka()));
  }
}

}  // namespace

std::span<const Criterion> permpay_criteria() { return kPermpayCriteria; }
std::span<const Criterion> subpay_criteria() { return kSubpayCriteria; }

// Lets code templated on the record type find its table; the header only declares the general
// template, so each further record type needs its own specialisation.
template <>
std::span<const Criterion> criteria_of<EmployeeRecord>() {
  return kPermpayCriteria;
}
template <>
std::span<const Criterion> criteria_of<SubpayRecord>() {
  return kSubpayCriteria;
}

// Criterion 15 reads index 0 and 22 reads index 7. Outside that range at() throws; a number below
// 15 wraps to a huge index and is caught as well.
LoanSlot criterion_loan_slot(int criterion) {
  return kCriterionLoanSlots.at(static_cast<std::size_t>(criterion - kFirstLoanCriterion));
}

std::optional<CriterionValues> apply_criterion(int criterion, std::string_view typed,
                                               const EmployeeRecord& r) {
  // The loan criteria leave here, which is why the switch has no cases 15 to 22.
  if (criterion >= kFirstLoanCriterion && criterion <= kLastLoanCriterion)
    return loan_values(r.loan(criterion_loan_slot(criterion)));
  switch (criterion) {
    case 0:
    case 1:
    case 2:
    case 3: return shared_criterion(criterion, typed, r);
    case 4: return when_amount(r.personal_difference());
    case 5: return when_amount(r.postgraduate_allowance());
    case 6: return when_amount(r.position_allowance());
    case 7: return when_amount(r.innovation_allowance());
    case 8: return when_amount(r.special_education_allowance());
    case 9: return when_amount(r.executive_allowance());
    case 10: return when_amount(r.remote_area_allowance());
    case 11: return when(r.teach_member());
    case 12: return when_amount(r.pension_fund_amount());
    case 13: return when_amount(r.mtpy_new_entrant());
    case 14: return when_amount(r.teady_new_entrant());
    case 23: return when_amount(r.alimony());
    case 24: return when_amount(r.garnishment());
    case 25: return when(r.unpaid_leave());
    case 26: return when(r.teady_buyback());
    // This and the next criterion look for missing membership, so the flag is negated.
    case 27: return when(!r.mtpy_member());
    case 28: return when(!r.teady_member());
    case 29: return when(special_cases_set(r.special_cases()),
                         {"-", r.special_cases(), "-", std::nullopt});
    case 30: return identifier_problem('I', r);
    case 31: return identifier_problem('T', r);
    case 32: return identifier_problem('A', r);
    // A number without a case takes nobody, so a row added to the table alone would give an empty
    // statement.
    default: return std::nullopt;
  }
}

std::optional<CriterionValues> apply_criterion(int criterion, std::string_view typed,
                                               const SubpayRecord& r) {
  switch (criterion) {
    case 0:
    case 1:
    case 2:
    case 3: return shared_criterion(criterion, typed, r);
    case 4: return when_amount(r.personal_difference());
    case 5: return when_amount(r.postgraduate_allowance());
    case 6: return when_amount(r.position_allowance());
    case 7: return when_amount(r.hazard_allowance());
    case 8: return when_amount(r.special_education_allowance());
    case 9: return when_amount(r.executive_allowance());
    case 10: return when_amount(r.remote_area_allowance());
    case 11: return when(r.teach_member());
    case 12: return when_amount(r.pension_fund_amount());
    case 13: return when(r.unpaid_leave());
    case 14: return when(r.contribution_reduction());
    case 15: return when(true);
    case 16:
      // Trimming comes before the test, so this does not depend on the field's width as the
      // five-space comparison for EmployeeRecord does. The value shown is the untrimmed one.
      return when(!trimmed(r.special_cases()).empty(),
                  {"-", r.special_cases(), "-", std::nullopt});
    case 17: return identifier_problem('I', r);
    case 18: return identifier_problem('T', r);
    case 19: return identifier_problem('A', r);
    default: return std::nullopt;
  }
}

std::string criterion_title(std::span<const Criterion> criteria, int criterion,
                            std::string_view typed) {
  // The index is not checked, so it must lie within the table given.
  const std::string title(criteria[static_cast<std::size_t>(criterion)].title);
  switch (criterion) {
    // This title ends in a space of its own; those of 2 and 3 do not, so they get one: "με Μ.Κ."
    // and "5" give "με Μ.Κ. 5".
    case 1: return title + trimmed(typed);
    case 2:
    case 3: return title + " " + trimmed(typed);
    default: return title;
  }
}

}  // namespace payroll
