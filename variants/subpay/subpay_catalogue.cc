/*
 * Builds subpay's pay-items catalogue from a constant table in which an entry's position is its
 * item number, so entries cannot be reordered without changing what the results vector means.
 * subpay_catalogue starts from that table on each call and lays the variants over it one after
 * another. A later step replaces what an earlier one set for the same item, which makes the order
 * of the calls part of the result.
 */
#include "variants/subpay/subpay_catalogue.h"

#include <array>

#include "core/base/cp737.h"
#include "core/records/results.h"

namespace payroll {

namespace {

// Name, code, column header. Blank codes are spaces. The column headers follow permpay's:
// the budget code for the earnings, a short name for the rest ("ΙΚΑεργ" the employer's ΙΚΑ).
constexpr std::array<PayItem, kSubpayItemCount> kSubpayItems = {{
    {"ΜΙΣΘΟΣ ΚΛΙΜΑΚΙΟΥ"_cp, "0211"_cp, "  0211 "_cp},    // 0
    {"ΟΙΚΟΓΕΝ. ΠΑΡΟΧΗ"_cp, "0213"_cp, "  0213 "_cp},     // 1
    {"ΜΕΤΑΠΤΥΧΙΑΚΟ"_cp, "0219"_cp, "  0219 "_cp},        // 2
    {"ΠΡΟΣΩΠΙΚΗ ΔΙΑΦΟΡΑ"_cp, "0216"_cp, " 0216 "_cp},    // 3
    {"ΔΙΔ ΠΡΟΕΤΟΙΜΑΣΙΑΣ"_cp, "0229"_cp, " 0229 "_cp},    // 4
    {"ΠΡΟΒΛ & ΠΑΡΑΜΕΘΟΡ"_cp, "0228"_cp, " 0228 "_cp},    // 5
    {"ΑΝΘΥΓΙΕΙΝΟ"_cp, "0225"_cp, " 0225 "_cp},           // 6
    {"ΕΠΙΔΟΜΑ ΘΕΣΗΣ"_cp, "0215"_cp, " 0215 "_cp},        // 7
    {"ΣΤΕΛΕΧΩΝ ΕΚΠΑΙΔ."_cp, "0227"_cp, " 0227 "_cp},     // 8
    {"ΕΙΔΙΚΗΣ ΑΓΩΓΗΣ"_cp, "0239"_cp, "  0239 "_cp},      // 9
    {"ΕΞΩΔΙΔΑΚΤΙΚΟ ΕΠ."_cp, "0232"_cp, "  0232 "_cp},    // 10
    {"ΜΕΡΙΚΟ ΣΥΝΟΛΟ"_cp, "    ", "Μ.ΣΥΝΟΛ"_cp},          // 11
    {"ΚΙΝΗΤΡΟ ΑΠΟΔΟΣΗΣ"_cp, "0217"_cp, "  0217 "_cp},    // 12
    {"ΙΚΑ ΕΡΓΟΔΟΤΗ"_cp, "0291"_cp, "  0291 "_cp},        // 13
    {"ΕΠΙΚ.ΕΡΓΟΔ. 0352"_cp, "0292"_cp, "  0292 "_cp},    // 14
    {"ΑΚΑΘΑΡΙΣΤΑ"_cp, "    ", "ΑΚΑΘΑΡΙ"_cp},             // 15
    {"ΦΟΡΟΣ ΕΙΣΟΔΗΜΑΤ."_cp, "0113"_cp, " ΦΟΡΟΣ"_cp},     // 16
    {"ΜΤΠΥ"_cp, "82419"_cp, " ΜΤΠΥ "_cp},                // 17
    {"ΤΕΑΧ"_cp, "82619"_cp, " ΤΕΑΧ "_cp},                // 18
    {"ΣΥΝΔΙΚΑΛΙΣΤΙΚΗ ΕΙ"_cp, "0000"_cp, "ΣΥΝΔΡΟ"_cp},    // 19
    {"ΤΣΜΕΔΕ ΣΥΝΤΑΞΗ"_cp, "82637"_cp, "ΤΣσύντ"_cp},      // 20
    {"ΕΙΔ.ΠΡΟΣ.ΤΣΜΕΔΕ"_cp, "82637"_cp, "ΤΣΜπρσ"_cp},     // 21
    {"ΟΑΕΔ"_cp, "    ", " ΟΑΕΔ "_cp},                    // 22
    {"ΕΦ'ΑΠΑΞ ΤΣΜΕΔΕ"_cp, "82637"_cp, "ΤΣΜΔεφ"_cp},      // 23
    {"ΤΣΜΕΔΕ ΚΥΤ"_cp, "82302"_cp, "ΤΣ ΚΥΤ"_cp},          // 24
    {"ΤΣΜΕΔΕ ΕΠΙΚ.ΑΣΦΑΛ"_cp, "82302"_cp, "ΤΣεπικ"_cp},   // 25
    {"ΑΧΡ.ΚΑΤΑΒΛΗΘΕΝΤΑ"_cp, "    ", "ΑΧΡΕΩΣ"_cp},        // 26
    {"ΛΟΓΩ ΑΠΕΡΓΙΑΣ"_cp, "    ", "ΑΠΕΡΓΙ"_cp},           // 27
    {"ΤΑΧ.ΤΑΜΙΕΥΤΗΡΙΟ"_cp, "82642"_cp, "ΤΑΧ.ΤΑ"_cp},     // 28
    {"ΠΑΡΑΚ.& ΔΑΝΕΙΩΝ"_cp, "82625"_cp, "ΠΑΡΑΚΑ"_cp},     // 29
    {"ΤΠΔΥ"_cp, "82627"_cp, " ΤΠΔΥ "_cp},                // 30
    {"ΣΥΝΟΛΟ ΚΡΑΤΗΣΕΩΝ"_cp, "    ", "Σ.ΚΡΑΤ"_cp},        // 31
    {"ΚΑΘΑΡΑ"_cp, "    ", " ΚΑΘΑΡΑ"_cp},                 // 32
    {"ΙΚΑ ΕΡΓΟΔΟΤ "_cp, "    ", "ΙΚΑεργ"_cp},            // 33
    {"ΙΚΑ ΑΣΦΑΛΙΣΜΕΝΟΥ"_cp, "    ", "ΙΚΑασφ"_cp},        // 34
    {"ΣΥΝΟΛΟ ΙΚΑ"_cp, "    ", "ΣΥΝΙΚΑ"_cp},              // 35
    {"ΣΤΟ ΔΙΚΑΙΟΥΧΟ"_cp, "    ", "ΔΙΚΑΙΟ"_cp},           // 36
    {"Α' ΔΕΚΑΠΕΝΘΗΜΕΡΟ"_cp, "    ", "Α 15ΗΜ."_cp},       // 37
    {"Β' ΔΕΚΑΠΕΝΘΗΜΕΡΟ"_cp, "    ", "Β 15ΗΜ."_cp},       // 38
}};

// The provident-fund variant: the items where no base rule writes (19 union dues, 22 ΟΑΕΔ)
// or where the base rule writes the same fund (23 the lump sum, 30 ΤΠΔΥ).
void apply_eidika(PayItemsCatalogue& c) {
  // This code is five blanks where the table's blank codes have four; it too counts as no code, so
  // item 19 loses the \"0000\" it has in the base table.
  c.set_item(subpay_item::union_dues, {"ΕΞΑΓΟΡΑ"_cp, "     ", "ΕΞΑΓΟ"_cp});
  c.set_item(subpay_item::oaed, {"ΤΕΑΔΥ"_cp, "84572", "ΤΕΑΔΥ"_cp});
  // Items 23 and 30 get identical texts here, so under this variant they can be told apart by item
  // number but not by name, code or header.
  c.set_item(subpay_item::tsmede_lump_sum, {"ΤΑΜΕΙΟ ΠΡΟΝΟΙΑΣ"_cp, "82627", "ΠΡΟΝ."_cp});
  c.set_item(subpay_item::tpdy, {"ΤΑΜΕΙΟ ΠΡΟΝΟΙΑΣ"_cp, "82627", "ΠΡΟΝ."_cp});
}

// The ΤΕΑΔΥ item keeps the code it has: blank, or EIDIKA's 84572.
void apply_teady(PayItemsCatalogue& c) {
  // Setting the name and the header separately, instead of the whole item, is what leaves the code
  // alone.
  c.set_name(subpay_item::oaed, "ΤΕΑΔΥ"_cp);
  c.set_header(subpay_item::oaed, "ΤΕΑΔΥ "_cp);
}

}  // namespace

PayItemsCatalogue subpay_catalogue(const SubpayCatalogueOptions& options) {
  // Starting from the table each time means that no variant of an earlier call carries over into
  // this one.
  PayItemsCatalogue catalogue(kSubpayItems);
  if (options.eidika) apply_eidika(catalogue);
  if (options.teady) apply_teady(catalogue);
  // The override texts are strings owned by the caller's options, unlike the literals above, so
  // the catalogue has to keep its own copies to outlive them. An item number outside the table
  // throws out of this loop and no catalogue is returned.
  for (const CatalogueOverride& o : options.epoxi)
    catalogue.set_item_kept(o.item, o.name, o.code, o.header);
  // Comes last so that the overtime names win over an override of items 0 to 2. An override of
  // item 0 loses its name to the view but keeps its column header.
  if (options.overtime) apply_overtime_view(catalogue);
  return catalogue;
}

// A shortcut that leaves the other options at their defaults: the EIDIKA, TEADY and EPOXI variants
// are not in this catalogue, even where an installation uses them.
PayItemsCatalogue subpay_catalogue(bool overtime) {
  SubpayCatalogueOptions options;
  options.overtime = overtime;
  return subpay_catalogue(options);
}

}  // namespace payroll
