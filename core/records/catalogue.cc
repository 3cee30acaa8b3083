/*
 * Builds the table that gives each pay item its name, code and column header. permpay_catalogue
 * copies the built-in table into a new object and lets up to three variant functions overwrite
 * entries in it. An item's code is held twice, in its entry and in a parallel list of electronic
 * codes: set_item changes both, set_electronic_code only the second. Access by item number goes
 * through index, which does the bounds check.
 */
#include "core/records/catalogue.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/base/cp737.h"

namespace payroll {

namespace {

// Headers of the identity columns of the wide payroll list, the same in both programs.
constexpr std::array<std::string_view, PayItemsCatalogue::kIdentityHeaderRows> kIdentityHeaders = {
    "Α/Α ΟΝΟΜΑΤΕΠΩΝΥΜΟ  "_cp,
    "ΜΗΤΡΩΟ  ΜΚ  ΑΠΕΡΓΙΑ"_cp,
    "ΚΛΑΔ ΑΡΙΘ.ΛΟΓΑΡΙΑΣΜ"_cp,
};

// The default table of permpay: name, code, column header. Blank codes are spaces.
constexpr std::array<PayItem, 45> kPermpayItems = {{
    {"ΒΑΣΙΚΟΣ ΜΙΣΘΟΣ"_cp, "0211"_cp, "  0211 "_cp},  // 0
    {"ΟΙΚΟΓΕΝ. ΠΑΡΟΧΗ"_cp, "0213"_cp, "  0213 "_cp},  // 1
    {"ΜΕΤΑΠΤΥΧΙΑΚΟ"_cp, "0219"_cp, "  0219 "_cp},  // 2
    {"ΠΡΟΣΩΠΙΚΗ ΔΙΑΦΟΡΑ"_cp, "0216"_cp, " 0216 "_cp},  // 3
    {"ΔΙΔ.ΠΡΟΕΤΟΙΜΑΣΙΑΣ"_cp, "0229"_cp, " 0229 "_cp},  // 4
    {"ΠΡΟΒΛ.& ΠΑΡΑΜΕΘ."_cp, "0228"_cp, " 0228 "_cp},  // 5
    {"ΚΑΙΝΟΤΟΜΩΝ ΔΡΑΣΕΩ"_cp, "0229"_cp, " 0229 "_cp},  // 6
    {"ΕΠΙΔΟΜΑ ΘΕΣΗΣ"_cp, "0227"_cp, " 0227 "_cp},  // 7
    {"ΣΤΕΛΕΧΩΝ ΕΚΠΑΙΔ."_cp, "0227"_cp, " 0227 "_cp},  // 8
    {"ΕΙΔΙΚΗΣ ΑΓΩΓΗΣ"_cp, "0224"_cp, "  0224 "_cp},  // 9
    {"ΕΞΩΔΙΔΑΚΤΙΚΟ ΕΠ."_cp, "0232"_cp, "  0232 "_cp},  // 10
    {"ΜΕΡΙΚΟ ΣΥΝΟΛΟ"_cp, "    "_cp, "Μ.ΣΥΝΟΛ"_cp},  // 11
    {"ΚΙΝΗΤΡΟ ΑΠΟΔΟΣΗΣ"_cp, "0217"_cp, "  0217 "_cp},  // 12
    {"ΕΠΙΚ.ΕΡΓΟΔ. 0292"_cp, "0292"_cp, "  0292 "_cp},  // 13
    {"ΑΚΑΘΑΡΙΣΤΑ"_cp, "    "_cp, "ΑΚΑΘΑΡΙ"_cp},  // 14
    {"ΦΟΡΟΣ ΕΙΣΟΔΗΜΑΤ."_cp, "0113"_cp, " ΦΟΡΟΣ"_cp},  // 15
    {"ΥΓΕΙΟΝ.ΠΕΡΙΘΑΛΨΗ"_cp, "0811"_cp, "ΥΓΕΙΟΝ"_cp},  // 16
    {"ΜΤΠΥ"_cp, "82419"_cp, " ΜΤΠΥ "_cp},  // 17
    {"ΜΤ ΝΕΟΔΙΟΡΙΣΜΟΥ"_cp, "82419"_cp, "ΜΤ ΝΕΟ"_cp},  // 18
    {"ΤΕΑΔΥ "_cp, "82974"_cp, " ΤΕΑΔΥ"_cp},  // 19
    {"ΤΕΑΔΥ ΝΕΟΔΙΟΡΙΣΜ."_cp, "82974"_cp, "ΤΕΑνεο"_cp},  // 20
    {"ΕΞΑΓΟΡΑ ΤΕΑΔΥ"_cp, "82974"_cp, "ΤΕΑεξα"_cp},  // 21
    {"ΤΑΜΕΙΟ ΠΡΟΝΟΙΑΣ"_cp, "82627"_cp, "Τ.ΠΡΟΝ"_cp},  // 22
    {"ΣΥΝΤΑΞΗ 0824"_cp, "0824"_cp, " 0824 "_cp},  // 23
    {"ΚΑΤΑΣΧΕΣΗ-ΔΙΑΤΡΟΦ"_cp, "  "_cp, "ΚΑΤΑΣΧ"_cp},  // 24
    {"ΤΣΜΕΔΕ ΣΥΝΤΑΞΗ"_cp, "82637"_cp, "ΤΣσύντ"_cp},  // 25
    {"ΕΙΔ.ΠΡΟΣ.ΤΣΜΕΔΕ"_cp, "82637"_cp, "ΤΣΜπρσ"_cp},  // 26
    {"ΕΦ'ΑΠΑΞ ΤΣΜΕΔΕ"_cp, "82637"_cp, "ΤΣΜΔεφ"_cp},  // 27
    {"ΤΣΜΕΔΕ ΚΥΤ"_cp, "82302"_cp, "ΤΣ ΚΥΤ"_cp},  // 28
    {"ΤΣΜΕΔΕ ΕΠΙΚ.ΑΣΦΑΛ"_cp, "82637"_cp, "ΤΣεπικ"_cp},  // 29
    {"ΤΑΧ.ΤΑΜ.ΚΑΤΑΝΑΛ"_cp, "82642"_cp, "ΤΤ.ΚΑΤ"_cp},  // 30
    {"ΔΙΑΔ.ΑΣΦΑΛ. 0825"_cp, "0825"_cp, " 0825 "_cp},  // 31
    {"ΤΑΧ.ΤΑΜΙΕΥΤΗΡΙΟ"_cp, "82642"_cp, "ΤΑΧ.ΤΑ"_cp},  // 32
    {"ΠΑΡΑΚ.& ΔΑΝΕΙΩΝ"_cp, "82625"_cp, "ΠΑΡΑΚΑ"_cp},  // 33
    {"ΔΑΝΕΙΟ ΤΕΑΔΥ"_cp, "82975"_cp, "ΔΑΝ.ΤΕ"_cp},  // 34
    {"ΔΑΝΕΙΟ ΜΤΠΥ"_cp, "82420"_cp, "ΔΑΝ.ΜΤ"_cp},  // 35
    {"ΕΙΣΦ.ΑΛΛΗΛΕΓΓΥΗΣ"_cp, "0828"_cp, " 0828 "_cp},  // 36
    {"ΟΔΔΥ"_cp, "82499"_cp, " ΟΔΔΥ "_cp},  // 37
    {"ΣΥΝΔΙΚ.ΣΥΝΔΡΟΜΗ"_cp, "     "_cp, "ΣΥΝΔΡΟ"_cp},  // 38
    {"ΑΧΡ.ΚΑΤΑΒΛΗΘΕΝΤΑ"_cp, "3241"_cp, "ΑΧΡΕΩΣ"_cp},  // 39
    {"ΛΟΓΩ ΑΠΕΡΓΙΑΣ"_cp, "3243"_cp, "ΑΠΕΡΓΙ"_cp},  // 40
    {"ΣΥΝΟΛΟ ΚΡΑΤΗΣΕΩΝ"_cp, "    "_cp, "Σ.ΚΡΑΤ"_cp},  // 41
    {"ΚΑΘΑΡΑ"_cp, "    "_cp, " ΚΑΘΑΡΑ"_cp},  // 42
    {"Α' ΔΕΚΑΠΕΝΘΗΜΕΡΟ"_cp, "    "_cp, "Α 15ΗΜ."_cp},  // 43
    {"Β' ΔΕΚΑΠΕΝΘΗΜΕΡΟ"_cp, "    "_cp, "Β 15ΗΜ."_cp},  // 44
}};

// Replaces whole entries, so the electronic codes of items 6 to 9 change along with the budget
// codes.
void apply_administrative(PayItemsCatalogue& c) {
  c.set_item(6, {"ΑΝΘΥΓΙΕΙΝΟ"_cp, "0225"_cp, " 0225 "_cp});
  // The name equals the default one; only code and header change, from 0227 to 0215, so items 7
  // and 8 no longer share a code.
  c.set_item(7, {"ΕΠΙΔΟΜΑ ΘΕΣΗΣ"_cp, "0215"_cp, " 0215 "_cp});
  c.set_item(8, {"ΠΛΗΡΟΦΟΡΙΚΗΣ"_cp, "0226"_cp, " 0226 "_cp});
  // Code 0229 leaves item 6 and arrives here, so item 4 now shares its code with item 9 instead.
  c.set_item(9, {"Ε.Σ.Δ.Δ."_cp, "0229"_cp, "  0229 "_cp});
}

void apply_tsay(PayItemsCatalogue& c) {
  // The pension-fund items keep their headers; four neighbouring columns take the TSAY ones.
  constexpr std::string_view kTsayCode = "82634";
  // The array ends with this function, but its views point at literals, so the entries that copy
  // them stay valid.
  const std::array<std::string_view, 4> names = {"Σύνταξη ΤΣΑΥ"_cp, "Στέγη Υγειον."_cp, "Πρόνοια ΤΣΑΥ"_cp,
                                                 "Ασθένεια ΤΣΑΥ"_cp};
  // Covers items 25 to 28. The old header is read back while the new entry is being built, before
  // set_item overwrites it.
  for (int k = 0; k < 4; ++k)
    c.set_item(25 + k, {names[static_cast<std::size_t>(k)], kTsayCode, c.column_header(25 + k)});
  // From here only headers change: items 29, 30, 32 and 33 keep their names and codes, and item 31
  // is skipped.
  c.set_header(29, "Στέγη "_cp);
  c.set_header(30, "ΤΣΑΥσυ"_cp);
  c.set_header(32, "ΤΣΑασθ"_cp);
  c.set_header(33, "ΤΣασΕρ"_cp);
  // Only the electronic list changes, so item_code(19) still gives 82974. A later set_item on the
  // same item would undo this, because it resets the electronic code.
  c.set_electronic_code(19, "84563");
  c.set_electronic_code(20, "84563");
  c.set_electronic_code(21, "84563");
  c.set_electronic_code(34, "89845");
}

}  // namespace

// Copies the views, not the characters: the table may go away afterwards, but the texts it points
// to must outlive the catalogue.
PayItemsCatalogue::PayItemsCatalogue(std::span<const PayItem> default_table)
    : items_(default_table.begin(), default_table.end()) {
  // One electronic code per item keeps both vectors the same length, so one checked index fits
  // both.
  for (const PayItem& item : items_) electronic_codes_.push_back(item.code);
}

// Tests for a negative number before the cast, which would turn -1 into a huge unsigned value.
// With 45 items, 44 passes and 45 throws.
std::size_t PayItemsCatalogue::index(int item) const {
  if (item < 0 || item >= item_count())
    throw std::out_of_range("pay item " + std::to_string(item) + " outside 0.." + std::to_string(item_count() - 1));
  return static_cast<std::size_t>(item);
}

// Each text gets its own heap string, so when the vector grows only the pointers move and views
// handed out earlier stay valid. A text whose entry is replaced later is still kept.
std::string_view PayItemsCatalogue::keep(std::string text) {
  kept_texts_.push_back(std::make_shared<const std::string>(std::move(text)));
  return *kept_texts_.back();
}

void PayItemsCatalogue::set_item_kept(int item, std::string name, std::string code,
                                      std::string header) {
  index(item);  // an item outside the table throws before anything is kept
  set_item(item, {keep(std::move(name)), keep(std::move(code)), keep(std::move(header))});
}

// Blank codes differ in length (two spaces for item 24, five for item 38), so this looks for a
// character other than a space. An empty code also counts as none.
bool PayItemsCatalogue::has_code(int item) const {
  return item_code(item).find_first_not_of(' ') != std::string_view::npos;
}

std::string_view PayItemsCatalogue::electronic_code(int item) const { return electronic_codes_[index(item)]; }

std::string_view PayItemsCatalogue::header_row(int row) const {
  if (row >= 0 && row < kIdentityHeaderRows) return kIdentityHeaders[static_cast<std::size_t>(row)];
  // Checked here so that the exception names the row asked for, not the item three below it. With
  // 45 items the last row is 47.
  if (row < 0 || row >= item_count() + kIdentityHeaderRows)
    throw std::out_of_range("header row " + std::to_string(row) + " outside 0.." +
                            std::to_string(item_count() + kIdentityHeaderRows - 1));
  return column_header(row - kIdentityHeaderRows);
}

// Changes names only, so item 1 still carries code 0213 and its header under the new name.
void apply_overtime_view(PayItemsCatalogue& catalogue) {
  // "ΩΡΙΑΙΑ ΑΝΤΙΜΙΣΘΙΑ" has 18 characters, one more than a built-in name; the catalogue
  // lives only in memory, so it is kept whole.
  catalogue.set_name(0, "ΩΡΕΣ ΥΠΕΡΩΡΙΑΣ"_cp);
  catalogue.set_name(1, "ΩΡΙΑΙΑ ΑΝΤΙΜΙΣΘΙΑ"_cp);
  catalogue.set_name(2, "ΠΟΣΟ ΥΠΕΡΩΡΙΩΝ"_cp);
}

// The variants touch separate items (6 to 9, then some of 19 to 34, then 0 to 2), so none
// overwrites another's entries.
PayItemsCatalogue permpay_catalogue(const CatalogueOptions& options) {
  PayItemsCatalogue catalogue(kPermpayItems);
  if (options.administrative) apply_administrative(catalogue);
  if (options.tsay) apply_tsay(catalogue);
  if (options.overtime) apply_overtime_view(catalogue);
  return catalogue;
}

}  // namespace payroll
