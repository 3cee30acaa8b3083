/*
 * Runs whole payroll lists over a four-employee fixture and compares the produced XML and bank
 * list with expected text. The teaching list has its complete file spelled out, and the other
 * kinds derive theirs from it by replacement, so each test states just what its kind changes.
 * ElectronicRun owns the inputs and the in-memory outputs; a test builds it, may alter its
 * members, calls run() and then reads the outputs. A change to the teaching text therefore reaches
 * the derived expectations too.
 */
#include "reports/lists/electronic_files.h"
#include "reports/lists/list_kind_table.h"

#include <gtest/gtest.h>

#include "exports/xml_testing.h"
#include "reports/lists/list_kinds.h"
#include "reports/lists/list_testing.h"

namespace payroll {
namespace {

// Complements the text comparison: equal texts show that the output matches the expectation, but a
// malformed expectation would match malformed output just as well.
void expect_well_formed(const std::string& xml) { EXPECT_TRUE(testing::xmllint_accepts(xml)); }

// The four-employee service of the list tests (C, A, B, D in the file; B earns nothing), run as
// a whole list with its electronic files.
struct ElectronicRun {
  // The period goes both into the setup and into the title, so the two cannot disagree. The empty
  // last initialiser of `setup` leaves `overtime` unset, which selects the monthly file, and
  // `month` keeps its default 0.
  explicit ElectronicRun(PspListKind kind = {}, int period = 3)
      : paper(list_paper(false, PrinterModel::hp_laser, false)),
        catalogue(permpay_catalogue({.administrative = kind.administrative})),
        setup{PspAddresses{}, kind, period, 2010, "12345678", std::string("ΔΗΜ. ΣΧΟΛΕΙΟ ΑΡΤΑΣ"_cp),
              list_title(period, 2010), {}} {
    // The bonus item has to be applied before run(), where the catalogue is handed to
    // ElectronicFiles. The header then repeats the setup's title and administrative flag, so that
    // the printed list and the files describe the same run.
    if (kind.bonus) apply_bonus_item(catalogue);
    header.list_title = setup.list_title;
    header.administrative = kind.administrative;
  }

  void run() {
    // Built here and not in the constructor, so that whatever a test changed in the members
    // beforehand takes effect. The bank output is passed without a condition because the options
    // below fix list mode.
    ElectronicFiles files(setup, catalogue, xml, &bank_list);
    ListSources sources{employees, pay, files, nullptr, nullptr, {}, {}};
    ListOptions options{ListMode::list, ListScope::all, setup.kind.quarterly, 14,
                        KindPosting::replace, setup.period};
    PayrollList(ctx, options, sources).run();
  }

  StringOutput paper_out;
  ListPaper paper;
  ListHeader header = testing::fixture_header();
  PayItemsCatalogue catalogue;
  // Initialised from the four members above it. Members are constructed in the order of their
  // declaration, so moving this line above any of them would hand over an object that does not
  // exist yet.
  ListContext ctx{paper_out, paper, header, catalogue};
  testing::FixtureEmployees employees;
  testing::FixturePay pay;
  ElectronicFilesSetup setup;
  StringOutput xml;
  StringOutput bank_list;
};

// Worked from the file's steps over the fixture's amounts (no employer shares, so item 13 is
// never sent per employee). The totals come after the credit note's merges: 17 = 40 + 5,
// 19 = 10 + 2 + 8, 25 = 20 + 4 + 5; the deKAE step then takes 26 and 27 out of 25 again.
const char* const kTeachingFile =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><psp xmlns=\"http://www.gsis.gr/psp/2.3\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xsi:schemaLocation=\"http://www.gsis.gr/psp psp-2.3.xsd\">\n"
    "<header><schemaVersion value=\"2.3\"/><transaction><period month=\"3\" year=\"2010\"/>"
    "<periodType value=\"1\"/><appType>initial</appType></transaction></header>\n"
    "<body><organizations><organization id=\"12345678\"><employees>\n"
    // A, order 1
    "<employee><identification><lastName>ΠΑΠΑΔΟΠΟΥΛΟΣ</lastName><firstName>ΓΕΩΡΓΙΟΣ</firstName>"
    "<policeId></policeId><tin></tin>\n"
    "<amka></amka><amm>10234</amm><category value=\"ΠΕ\" /><scale> <mk>5</mk> </scale>"
    "<bankAccount iban=\"GR\" /></identification><payment contractType=\"1\" >\n"
    "<income type=\"00\"> <gr code=\"1\" kae=\"0211\"  amount=\"1000.00\"/>\n"
    " <gr code=\"4\" kae=\"0213\"  amount=\"50.00\"/>\n"
    " <gr code=\"7\" kae=\"0216\"  amount=\"20.00\"/>\n"
    " <gr code=\"5\" kae=\"0217\"  amount=\"100.00\"/>\n"
    "\n"
    "<de code=\"3011300\" amount=\"60.00\"/>\n"
    "<de code=\"3081100\" amount=\"25.50\"/>\n"
    "<de code=\"4003101\" amount=\"40.00\"/>\n"
    "<de code=\"4003103\" amount=\"5.00\"/>\n"
    "<de code=\"4012501\" amount=\"10.00\"/>\n"
    "<de code=\"4012502\" amount=\"2.00\"/>\n"
    "\n"
    "</income><netAmount1 value=\"528.75\"/><netAmount2 value=\"528.75\"/></payment></employee>\n"
    // C, order 3 (B, order 2, has no gross and is left out)
    "<employee><identification><lastName>ΝΙΚΟΛΑΟΥ</lastName><firstName>ΜΑΡΙΑ</firstName>"
    "<policeId></policeId><tin></tin>\n"
    "<amka></amka><amm>20001</amm><category value=\"ΠΕ\" /><scale> <mk>0</mk> </scale>"
    "<bankAccount iban=\"GR\" /></identification><payment contractType=\"1\" >\n"
    "<income type=\"00\"> <gr code=\"1\" kae=\"0211\"  amount=\"800.00\"/>\n"
    " <gr code=\"9\" kae=\"0219\"  amount=\"25.00\"/>\n"
    "\n"
    "<de code=\"3011300\" amount=\"30.00\"/>\n"
    "<de code=\"4012503\" amount=\"8.00\"/>\n"
    "<de code=\"4033701\" amount=\"4.00\"/>\n"
    "<de code=\"3324300\" amount=\"40.00\"/>\n"
    "\n"
    "</income><netAmount1 value=\"371.50\"/><netAmount2 value=\"371.50\"/></payment></employee>\n"
    // D, order 4
    "<employee><identification><lastName>ΙΩΑΝΝΟΥ</lastName><firstName>ΚΩΣΤΑΣ</firstName>"
    "<policeId></policeId><tin></tin>\n"
    "<amka></amka><amm>30555</amm><category value=\"ΔΕ\" /><scale> <mk>12</mk> </scale>"
    "<bankAccount iban=\"GR\" /></identification><payment contractType=\"1\" >\n"
    "<income type=\"00\"> <gr code=\"1\" kae=\"0211\"  amount=\"650.00\"/>\n"
    " <gr code=\"22\" kae=\"0224\"  amount=\"15.00\"/>\n"
    "\n"
    "<de code=\"4033500\" amount=\"20.00\"/>\n"
    "<de code=\"4033900\" amount=\"5.00\"/>\n"
    "<de code=\"4999901\" amount=\"3.00\"/>\n"
    "\n"
    "</income><netAmount1 value=\"324.50\"/><netAmount2 value=\"324.50\"/></payment></employee>\n"
    // gross 2702 - 42, deductions 252.50 - 42, employer 12 + 30
    "</employees>\n"
    "<totals gross=\"2660.00\" deduction=\"210.50\" employerTax=\"42.00\n"
    "\" netAmount1=\"1224.75\" netAmount2=\"1224.75\"/>\n"
    "<totalsKAE>\n"
    "<grKAE>\n"
    "<KAE value=\"0211\" amount=\"2450.00\" Commitment=\"00060279\"/>\n"
    "<KAE value=\"0213\" amount=\"50.00\" Commitment=\"00060281\"/>\n"
    "<KAE value=\"0219\" amount=\"25.00\" Commitment=\"00060276\"/>\n"
    "<KAE value=\"0216\" amount=\"20.00\" Commitment=\"00000000\"/>\n"
    "<KAE value=\"0224\" amount=\"15.00\" Commitment=\"00060277\"/>\n"
    "<KAE value=\"0217\" amount=\"100.00\" Commitment=\"00060278\"/>\n"
    "</grKAE>\n"
    "<deKAE>\n"
    "<KAE value=\"0113\" amount=\"90.00\"/>\n"
    "<KAE value=\"0811\" amount=\"25.50\"/>\n"
    "<KAE value=\"0031\" amount=\"45.00\"/>\n"
    "<KAE value=\"0125\" amount=\"20.00\"/>\n"
    "<KAE value=\"0335\" amount=\"20.00\"/>\n"
    "<KAE value=\"0337\" amount=\"4.00\"/>\n"
    "<KAE value=\"0339\" amount=\"5.00\"/>\n"
    "<KAE value=\"9999\" amount=\"3.00\"/>\n"
    "<KAE value=\"3243\" amount=\"40.00\"/>\n"
    "</deKAE>\n"
    "<etKAE>\n"
    "<KAE value=\"0292\" amount=\"42.00\" Commitment=\"00060270\"/>\n"
    "</etKAE>\n"
    "</totalsKAE>\n"
    "</organization>\n"
    "</organizations>\n"
    "</body>\n"
    "</psp>\n";

// Replaces each occurrence of every `from`, one pair after another on the text as already changed,
// so a later pair also sees what an earlier one inserted. `from` must not be empty: an empty
// pattern matches at any position and the loop would not end.
std::string replaced(std::string text, const std::vector<std::pair<std::string, std::string>>& changes) {
  for (const auto& [from, to] : changes) {
    std::size_t at = 0;
    bool found = false;
    while ((at = text.find(from, at)) != std::string::npos) {
      text.replace(at, from.size(), to);
      // Goes on behind the inserted text. Otherwise a `to` that contains its own `from`, such as 1
      // replaced by 11, would be found again and again.
      at += to.size();
      found = true;
    }
    // A pair that matches nothing fails under its own text. Without this check, a change to the
    // teaching file could leave a replacement without effect, and the later comparison would point
    // at the writer instead.
    EXPECT_TRUE(found) << from;
  }
  return text;
}

// The totals can be followed from the three paid employees: net 528.75 + 371.50 + 324.50 =
// 1224.75, code 0211 1000 + 800 + 650 = 2450, and code 0113 60 + 30 = 90. B adds nothing to them.
TEST(ElectronicFiles, TeachingListWritesTheWholeXmlFile) {
  ElectronicRun run;
  run.run();
  // The expectation is kept with bare line feeds and converted here, as the file itself ends its
  // lines with CR LF.
  EXPECT_EQ(run.xml.text(), testing::crlf(kTeachingFile));
  expect_well_formed(run.xml.text());
}

// The 0224 line of the totals is replaced as a whole because its code and its commitment change
// together while the amount 15.00 stays. No new commitment is the search text of a later pair, so
// the order of the pairs does no harm.
TEST(ElectronicFiles, AdministrativeListSendsItsOwnCodesAndCommitments) {
  ElectronicRun run({.administrative = true});
  run.run();
  // D's item 9 goes with code 12 and the administrative budget code 0229; the commitments come
  // from the second column.
  const std::string expected = replaced(
      kTeachingFile,
      {{" <gr code=\"22\" kae=\"0224\"  amount=\"15.00\"/>", " <gr code=\"12\" kae=\"0229\"  amount=\"15.00\"/>"},
       {"Commitment=\"00060279\"", "Commitment=\"00000150\""},
       {"Commitment=\"00060281\"", "Commitment=\"00000153\""},
       {"Commitment=\"00060276\"", "Commitment=\"00000155\""},
       {"Commitment=\"00000000\"", "Commitment=\"00000163\""},
       {"<KAE value=\"0224\" amount=\"15.00\" Commitment=\"00060277\"/>",
        "<KAE value=\"0229\" amount=\"15.00\" Commitment=\"00088699\"/>"},
       {"Commitment=\"00060278\"", "Commitment=\"00000154\""},
       {"Commitment=\"00060270\"", "Commitment=\"00000160\""}});
  EXPECT_EQ(run.xml.text(), testing::crlf(expected));
  expect_well_formed(run.xml.text());
}

// Period 13 changes the header, and the bonus item changes code and budget code of item 0. The
// second pair matches once for each of the three paid employees, the other two match once in the
// whole file; the amounts stay those of the teaching list.
TEST(ElectronicFiles, EasterBonusListSendsItem0AsTheBonus) {
  ElectronicRun run({.bonus = true}, 13);
  run.run();
  const std::string expected = replaced(
      kTeachingFile, {{"<period month=\"3\" year=\"2010\"/><periodType value=\"1\"/>",
                       "<period month=\"13\" year=\"2010\"/><periodType value=\"11\"/>"},
                      {"<gr code=\"1\" kae=\"0211\"", "<gr code=\"149\" kae=\"0218\""},
                      {"<KAE value=\"0211\"", "<KAE value=\"0218\""}});
  EXPECT_EQ(run.xml.text(), testing::crlf(expected));
  expect_well_formed(run.xml.text());
}

// The quarterly flag reaches the list through the options that run() fills from the kind. The type
// arrives in xml_employee as an argument and is kept, since period 3 is not the leave
// compensation. All three income elements change.
TEST(ElectronicFiles, QuarterlyListUsesIncomeType02) {
  ElectronicRun run({.quarterly = true});
  run.run();
  const std::string expected = replaced(kTeachingFile, {{"<income type=\"00\">", "<income type=\"02\">"}});
  EXPECT_EQ(run.xml.text(), testing::crlf(expected));
  expect_well_formed(run.xml.text());
}

// The blanks expected below are what each value leaves of its column: the ten-digit account 5 of
// 15, 528.75 6 of 12, 0.30 6 of 10, and 528.45 7 of 13. Counting letters works because code page
// 737 stores each in one byte.
TEST(ElectronicFiles, BankListFileOfTheList) {
  ElectronicRun run;
  run.run();
  const std::string& b = run.bank_list.text();
  // A is paid its first half-month instalment, 528.75, less the 0.30 charge.
  EXPECT_EQ(b.substr(0, b.find("\r\n")),
            std::string("ΔΗΜ. ΣΧΟΛΕΙΟ ΑΡΤΑΣ"_cp) + std::string(11 + 28, ' ') +
                std::string("ΜΑΡΤΙΟΣ 2010"_cp));
  // Name cut at 18, six blanks, the account in 15, then widths 12, 10 and 13.
  EXPECT_NE(b.find(std::string("ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΕΩΡΓ"_cp) + std::string(6, ' ') + "0123456789" +
                   std::string(5 + 6, ' ') + "528.75" + std::string(6, ' ') + "0.30" +
                   std::string(7, ' ') + "528.45\r\n"),
            std::string::npos);
  // B has no gross, so the bank list must leave him out just as the XML file does.
  EXPECT_EQ(b.find(std::string("ΒΑΣΙΛΕΙΟΥ"_cp)), std::string::npos);
}

// list_start and list_end write without looking at the amounts, so an empty XML file shows that
// the list itself must hold both back until somebody is paid. A header followed by zero totals
// would fail here.
TEST(ElectronicFiles, AListThatPaysNobodyLeavesBothFilesEmpty) {
  ElectronicRun run;
  // Overwrites the fixture's results in place, which has to happen before run() computes from
  // them.
  for (auto& [number, pay] : run.pay.pay) pay = ComputedPay{ResultsVector(), 0, {}};
  run.run();
  EXPECT_EQ(run.xml.text(), "");
  EXPECT_EQ(run.bank_list.text(), "");
}

}  // namespace
}  // namespace payroll
