// The payment authority's file of subpay: three substitutes of a September, worked by hand
// from the item rules, byte for byte; the file read back adds up to the totals it writes.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "core/base/cp737.h"
#include "exports/psp_xml.h"
#include "exports/xml_testing.h"
#include "variants/subpay/subpay_catalogue.h"

namespace payroll {
namespace {

namespace s = subpay_item;

// One hand-worked employee: the record the identification is built from, the calculated items, and
// the employer shares handed over separately. The shares also sit inside the fund items and the
// writer subtracts them there, so the two must agree: an e1 of 100 needs a pension item that
// already contains those 100.
struct Substitute {
  SubpayRecord record;
  ResultsVector items{kSubpayItemCount};
  PspEmployerAmounts employer;  // E1..E3; subpay has no E13
};

// Builds the part the test employees have in common. AMKA, branch and IBAN are the same for each,
// so in the expected file only names, register number, tax number and deduction kind tell the
// identifications apart. Texts with Greek letters are passed as cp737, the form the records hold.
SubpayRecord record(std::string_view surname, std::string_view first_name,
                    std::string_view register_no, std::string_view tax_id, int deduction_kind) {
  SubpayRecord r = SubpayRecord::new_record(2010);
  r.set_list_order(1);
  r.set_surname(surname);
  r.set_first_name(first_name);
  r.set_register_no(register_no);
  r.set_tax_id(tax_id);
  r.set_id_card_no("ΑΒ123456"_cp);  // never sent by subpay
  r.set_amka("01019012345");
  // Only the two letters in front reach the file, as category "ΠΕ"; the digits and the padding are
  // dropped.
  r.set_branch("ΠΕ70  "_cp);
  // The kind steers more than the funds: kind 2 brings the newInsured element, and kinds 4 and 6
  // are the ΤΣΜΕΔΕ ones whose item 23 is the fund's lump sum.
  r.set_deduction_kind(static_cast<std::uint8_t>(deduction_kind));
  // Held without the country letters; the file shows it with GR in front.
  r.set_iban("0110125000000001234567890");
  return r;
}

// On a reduced timetable, ΙΚΑ package 101: employer 28.06 % and employee 16 % of 650.00.
Substitute reduced_hours() {
  Substitute x;
  x.record = record("ΠΑΠΑΔΑΚΗ"_cp, "ΜΑΡΙΑ"_cp, "12345", "111111111", 0);
  ResultsVector& v = x.items;
  v[s::basic_salary] = 600;
  v[s::family_allowance] = 20;
  v[s::teaching_preparation] = 30;
  v[s::partial_total] = 650;
  // The employer's share is stored twice because it is first added to the gross as an earning and
  // later taken off again within ika_total. Both slots must hold the same amount or the net no
  // longer works out.
  v[s::ika_employer] = v[s::ika_employer_earning] = 182.39;
  v[s::ika_employee] = 104;
  v[s::ika_total] = 286.39;
  v[s::gross] = 832.39;  // 650 + 182.39
  v[s::income_tax] = 15;
  v[s::mtpy] = 6.5;
  v[s::tpdy] = 6.5;
  // 15 + 6.50 + 6.50. The employee's 104.00 for ΙΚΑ is not in this sum; it leaves the pay only
  // through ika_total, which is why the file's deduction total has to add it back.
  v[s::deductions_total] = 28;
  v[s::net] = 804.39;
  v[s::to_beneficiary] = 518;  // 804.39 - 286.39
  // Half of 518.00 each; these two amounts are what netAmount1 and netAmount2 show.
  v[s::first_instalment] = v[s::second_instalment] = 259;
  return x;
}

// A ΤΣΜΕΔΕ engineer, not insured with ΙΚΑ, names padded and register number left blank by
// the form, as the office's files hold them. The fund's items carry the employer shares
// E1 100, E2 30, E3 25.
Substitute engineer() {
  Substitute x;
  // Kind 4 is a ΤΣΜΕΔΕ kind. The padded names come out trimmed, and the blank register number
  // makes the file send the tax number 222222222 as amm.
  x.record = record("ΚΩΣΤΟΠΟΥΛΟΣ    "_cp, "ΝΙΚΟΣ   "_cp, "         ", "222222222", 4);
  // The ΙΚΑ items stay at zero to match, so his part of the expected file has no line with code
  // 4002100, neither as employer's share nor as deduction.
  x.record.set_ika_insured(false);
  ResultsVector& v = x.items;
  v[s::basic_salary] = 800;
  v[s::position_allowance] = 50;
  v[s::partial_total] = 850;
  v[s::performance_bonus] = 40;
  x.employer = {.e13 = 0, .e1 = 100, .e2 = 30, .e3 = 25};
  // 100 + 30 + 25, the three employer shares together. They enter the gross here and leave it
  // again inside items 20, 24 and 25, so they do not change what he is paid.
  v[s::employer_supplement] = 155;
  v[s::gross] = 1045;  // 850 + 40 + 155
  v[s::income_tax] = 30;
  v[s::mtpy] = 8.5;
  v[s::tsmede_pension] = 160;  // 60 + E1
  v[s::tsmede_special] = 8;
  v[s::tsmede_lump_sum] = 12;
  v[s::tsmede_health] = 45;         // 20 + E3
  v[s::tsmede_supplementary] = 45;  // 15 + E2
  v[s::postal_savings] = 20;
  v[s::tpdy] = 8.9;
  // 30 + 8.50 + 160 + 8 + 12 + 45 + 45 + 20 + 8.90, with the fund items taken whole, employer
  // shares included. 1045 - 337.40 gives the net of 707.60.
  v[s::deductions_total] = 337.4;
  // With no ΙΚΑ amount to take off, the net and the sum paid out are the same.
  v[s::net] = v[s::to_beneficiary] = 707.6;
  v[s::first_instalment] = v[s::second_instalment] = 353.8;
  return x;
}

// A ΤΕΑΧ member, new insured, ΙΚΑ package 103 with the reduction: 25.06 % and 9.665 % of
// 1000.00; no income tax, a recovery and a strike deduction. 756.01 splits 378.01 + 378.00.
Substitute teach_member() {
  Substitute x;
  x.record = record("ΝΙΚΟΛΑΟΥ"_cp, "ΕΛΕΝΗ"_cp, "67890", "333333333", 2);
  ResultsVector& v = x.items;
  v[s::basic_salary] = 1000;
  v[s::partial_total] = 1000;
  v[s::ika_employer] = v[s::ika_employer_earning] = 250.6;
  v[s::ika_employee] = 96.65;
  v[s::ika_total] = 347.25;
  v[s::gross] = 1250.6;
  v[s::mtpy] = 10;
  v[s::teach] = 50;
  v[s::overpayment] = 25;
  v[s::strike] = 12.34;
  v[s::deposits_loans] = 40;
  v[s::tpdy] = 10;
  // 10 + 50 + 25 + 12.34 + 40 + 10; the ΙΚΑ share of 96.65 is again left out.
  v[s::deductions_total] = 147.34;
  v[s::net] = 1103.26;
  // 1103.26 - 347.25. The sum is odd in cents on purpose of the split below: half of it is
  // 378.005, so the first instalment takes the extra cent and the file's two net totals differ,
  // 990.81 against 990.80.
  v[s::to_beneficiary] = 756.01;
  v[s::first_instalment] = 378.01;
  v[s::second_instalment] = 378;
  return x;
}

/// The list run: header, each substitute, and the totals from the list's sums as the
/// credit note leaves them (the ΤΣΜΕΔΕ special and lump-sum items inside item 20).
std::string september_file(const std::vector<Substitute>& staff, PspListKind kind = {}) {
  // Set here so that a test can pass just the options it is about; the default of the kind is
  // permpay.
  kind.program = Program::subpay;
  const PayItemsCatalogue catalogue = subpay_catalogue(false);
  StringOutput out;
  PspWriter writer(out, catalogue, PspAddresses{}, kind);
  // The number is padded with blanks, which the id attribute must not show. No month is passed
  // because period 9 names its month itself.
  writer.monthly_header(9, 2010, "0123456  ");
  ResultsVector sums(kSubpayItemCount);
  PspEmployerAmounts employer_sums;
  for (const Substitute& x : staff) {
    const PspPerson person = psp_person(x.record);
    // The three calls must keep this order: the identification opens the employee and payment
    // elements, the income goes inside them, and the net amounts close both.
    writer.employee_identification(person);
    writer.income(person, x.items, x.employer);
    writer.net_amounts(x.items);
    // Adds up the whole vector, totals and instalments included, because the totals element is
    // worked out from these sums.
    for (int i = 0; i < kSubpayItemCount; ++i) sums[i] += x.items[i];
    employer_sums += x.employer;
  }
  // The writer expects item 20 to contain items 21 and 23 already and takes them out again for the
  // budget-code lines. Without this step the engineer's 160 would give 160 - 100 - 8 - 12 = 40
  // under code 0335 instead of 60.
  sums[s::tsmede_pension] += sums[s::tsmede_special] + sums[s::tsmede_lump_sum];
  writer.monthly_totals(sums, employer_sums);
  return out.text();
}

// One employee for each way of being insured: ΙΚΑ alone, ΤΣΜΕΔΕ without ΙΚΑ, and ΤΕΑΧ with ΙΚΑ.
// The order is the order of the employees in the expected text, and a changed amount has to be
// carried into the totals of the tests that use the list.
const std::vector<Substitute> kSeptember = {reduced_hours(), engineer(), teach_member()};

// The expected text is typed with plain line feeds and turned into CR LF by the helper. The break
// inside the employerTax attribute and the double blank before amount in the gr elements belong to
// the format and must stay.
TEST(PspXmlSubpay, MonthlyFileOfThreeSubstitutesByteForByte) {
  // Teaching staff: every earning goes with code 166 and budget code 0344, the employer
  // lines with 0354. Items 20, 24 and 25 give back E1, E3 and E2; item 34 goes beside an
  // employer's ΙΚΑ share. Totals: gross 3127.99 - 155 - 432.99, deduction 512.74 - 155 +
  // 200.65, employerTax 155 + 432.99; deKAE 20 = 180 - 100 - 8 - 12.
  const std::string expected = testing::crlf(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><psp xmlns=\"http://www.gsis.gr/psp/2.3\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "xsi:schemaLocation=\"http://www.gsis.gr/psp psp-2.3.xsd\">\n"
      "<header><schemaVersion value=\"2.3\"/><transaction><period month=\"9\" year=\"2010\"/>"
      "<periodType value=\"11\"/><appType>initial</appType></transaction></header>\n"
      "<body><organizations><organization id=\"0123456\"><employees>\n"
      // reduced hours
      "<employee><identification><lastName>ΠΑΠΑΔΑΚΗ</lastName><firstName>ΜΑΡΙΑ</firstName>"
      "<policeId></policeId><tin>111111111</tin>\n"
      "<amka>01019012345</amka><amm>12345</amm><category value=\"ΠΕ\" /><scale> <mk>18</mk> "
      "</scale><bankAccount iban=\"GR0110125000000001234567890\" /></identification>"
      "<payment contractType=\"22\" >\n"
      "<income type=\"00\"> <gr code=\"166\" kae=\"0344\"  amount=\"600.00\"/>\n"
      " <gr code=\"166\" kae=\"0344\"  amount=\"20.00\"/>\n"
      " <gr code=\"166\" kae=\"0344\"  amount=\"30.00\"/>\n"
      "\n"
      "<et code=\"4002100\" kae=\"0354\" amount=\"182.39\"/>\n"
      "<de code=\"3011300\" amount=\"15.00\"/>\n"
      "<de code=\"4003101\" amount=\"6.50\"/>\n"
      "<de code=\"4013601\" amount=\"6.50\"/>\n"
      "<de code=\"4002100\" amount=\"104.00\"/>\n"
      "\n"
      "</income><netAmount1 value=\"259.00\"/><netAmount2 value=\"259.00\"/></payment>"
      "</employee>\n"
      // engineer: the tax number stands for the blank register number
      "<employee><identification><lastName>ΚΩΣΤΟΠΟΥΛΟΣ</lastName><firstName>ΝΙΚΟΣ</firstName>"
      "<policeId></policeId><tin>222222222</tin>\n"
      "<amka>01019012345</amka><amm>222222222</amm><category value=\"ΠΕ\" /><scale> <mk>18</mk> "
      "</scale><bankAccount iban=\"GR0110125000000001234567890\" /></identification>"
      "<payment contractType=\"22\" >\n"
      "<income type=\"00\"> <gr code=\"166\" kae=\"0344\"  amount=\"800.00\"/>\n"
      " <gr code=\"166\" kae=\"0344\"  amount=\"50.00\"/>\n"
      " <gr code=\"166\" kae=\"0344\"  amount=\"40.00\"/>\n"
      "\n"
      "<et code=\"4033500\" kae=\"0354\" amount=\"100.00\"/>\n"
      "<et code=\"4033800\" kae=\"0354\" amount=\"30.00\"/>\n"
      "<et code=\"4034000\" kae=\"0354\" amount=\"25.00\"/>\n"
      "<de code=\"3011300\" amount=\"30.00\"/>\n"
      "<de code=\"4003101\" amount=\"8.50\"/>\n"
      "<de code=\"4033500\" amount=\"60.00\"/>\n"
      "<de code=\"4033701\" amount=\"8.00\"/>\n"
      "<de code=\"4033900\" amount=\"12.00\"/>\n"
      "<de code=\"4034000\" amount=\"20.00\"/>\n"
      "<de code=\"4033800\" amount=\"15.00\"/>\n"
      "<de code=\"4008300\" amount=\"20.00\"/>\n"
      "<de code=\"4013601\" amount=\"8.90\"/>\n"
      "\n"
      "</income><netAmount1 value=\"353.80\"/><netAmount2 value=\"353.80\"/></payment>"
      "</employee>\n"
      // ΤΕΑΧ member
      "<employee><identification><lastName>ΝΙΚΟΛΑΟΥ</lastName><firstName>ΕΛΕΝΗ</firstName>"
      "<policeId></policeId><tin>333333333</tin>\n"
      "<amka>01019012345</amka><amm>67890</amm><category value=\"ΠΕ\" /><scale> <mk>18</mk> "
      "</scale><newInsured/><bankAccount iban=\"GR0110125000000001234567890\" />"
      "</identification><payment contractType=\"22\" >\n"
      "<income type=\"00\"> <gr code=\"166\" kae=\"0344\"  amount=\"1000.00\"/>\n"
      "\n"
      "<et code=\"4002100\" kae=\"0354\" amount=\"250.60\"/>\n"
      "<de code=\"4003101\" amount=\"10.00\"/>\n"
      "<de code=\"4013400\" amount=\"50.00\"/>\n"
      "<de code=\"3324100\" amount=\"25.00\"/>\n"
      "<de code=\"3324300\" amount=\"12.34\"/>\n"
      "<de code=\"4013500\" amount=\"40.00\"/>\n"
      "<de code=\"4013601\" amount=\"10.00\"/>\n"
      "<de code=\"4002100\" amount=\"96.65\"/>\n"
      "\n"
      "</income><netAmount1 value=\"378.01\"/><netAmount2 value=\"378.00\"/></payment>"
      "</employee>\n"
      "</employees>\n"
      "<totals gross=\"2540.00\" deduction=\"558.39\" employerTax=\"587.99\n"
      "\" netAmount1=\"990.81\" netAmount2=\"990.80\"/>\n"
      "<totalsKAE>\n"
      "<grKAE>\n"
      "<KAE value=\"0344\" amount=\"2540.00\" Commitment=\"00060272\"/>\n"
      "</grKAE>\n"
      "<deKAE>\n"
      "<KAE value=\"0021\" amount=\"200.65\"/>\n"
      "<KAE value=\"0113\" amount=\"45.00\"/>\n"
      "<KAE value=\"0031\" amount=\"25.00\"/>\n"
      "<KAE value=\"0134\" amount=\"50.00\"/>\n"
      "<KAE value=\"0335\" amount=\"60.00\"/>\n"
      "<KAE value=\"0337\" amount=\"8.00\"/>\n"
      "<KAE value=\"0339\" amount=\"12.00\"/>\n"
      "<KAE value=\"0340\" amount=\"20.00\"/>\n"
      "<KAE value=\"0338\" amount=\"15.00\"/>\n"
      "<KAE value=\"3241\" amount=\"25.00\"/>\n"
      "<KAE value=\"3243\" amount=\"12.34\"/>\n"
      "<KAE value=\"0083\" amount=\"20.00\"/>\n"
      "<KAE value=\"0135\" amount=\"40.00\"/>\n"
      "<KAE value=\"0136\" amount=\"25.40\"/>\n"
      "</deKAE>\n"
      "<etKAE>\n"
      "<KAE value=\"0354\" amount=\"587.99\" Commitment=\"00060274\"/>\n"
      "</etKAE>\n"
      "</totalsKAE>\n"
      "</organization>\n"
      "</organizations>\n"
      "</body>\n"
      "</psp>\n");
  const std::string file = september_file(kSeptember);
  EXPECT_EQ(file, expected);
  // Equality only ties the output to the typed text; this asks an independent parser whether that
  // text is well-formed XML.
  EXPECT_TRUE(testing::xmllint_accepts(file));
}

// --- The file read back -------------------------------------------------------------------

long cents(const std::string& amount) { return std::lround(std::stod(amount) * 100); }

/// Σ of the amount attributes of the elements named `tag` in `text`.
long element_sum(const std::string& text, const std::string& tag, const std::string& attribute) {
  // The blank after the tag keeps "de" from matching deKAE, and [^>]* holds the match inside one
  // element even if a line break falls within it. An amount without exactly two decimals is not
  // matched, so it shows up as a sum that is too small.
  const std::regex element("<" + tag + " [^>]*" + attribute + "=\"(-?[0-9]+\\.[0-9]{2})\"");
  long sum = 0;
  for (auto m = std::sregex_iterator(text.begin(), text.end(), element); m != std::sregex_iterator();
       ++m)
    sum += cents((*m)[1]);
  return sum;
}

// Returns the text from `open`, itself included, up to but not including the first `close` after
// it. If either is missing the result is empty, which gives a sum of zero and a failed comparison
// in the caller instead of an exception.
std::string between(const std::string& text, const std::string& open, const std::string& close) {
  const std::size_t start = text.find(open);
  const std::size_t end = text.find(close, start);
  if (start == std::string::npos || end == std::string::npos) return {};
  return text.substr(start, end - start);
}

long total_attribute(const std::string& file, const std::string& name) {
  std::smatch m;
  // The closing quote is left out of the pattern because employerTax has a line break between its
  // number and the quote.
  const std::regex attribute(name + "=\"(-?[0-9]+\\.[0-9]{2})");
  // The blank in the opening text separates the totals element from totalsKAE, which also begins
  // with "totals".
  const std::string totals = between(file, "<totals ", "/>");
  EXPECT_TRUE(std::regex_search(totals, m, attribute)) << name;
  // A missing attribute has already been reported by the expectation above; zero lets the
  // remaining checks run.
  return m.empty() ? 0 : cents(m[1]);
}

// What the authority checks: the employees' elements add up to the totals, and so do the
// budget-code lines. The totals themselves are the hand-worked ones.
TEST(PspXmlSubpay, TheElementsOfTheFileAddUpToItsTotals) {
  // Teaching and administrative staff get different authority and budget codes for the same items,
  // so the file must add up to the same amounts both ways.
  for (const PspListKind kind : {PspListKind{}, PspListKind{.administrative = true}}) {
    const std::string file = september_file(kSeptember, kind);
    const std::string employees = between(file, "<employees>", "</employees>");
    const long gross = total_attribute(file, "gross");
    const long deduction = total_attribute(file, "deduction");
    const long employer_tax = total_attribute(file, "employerTax");
    // The fixed numbers, in cents, anchor the checks that follow: elements and totals could agree
    // with each other and still both be wrong.
    EXPECT_EQ(gross, 254000);
    EXPECT_EQ(deduction, 55839);
    EXPECT_EQ(employer_tax, 58799);
    EXPECT_EQ(element_sum(employees, "gr", "amount"), gross);
    EXPECT_EQ(element_sum(employees, "de", "amount"), deduction);
    EXPECT_EQ(element_sum(employees, "et", "amount"), employer_tax);
    EXPECT_EQ(element_sum(employees, "netAmount1", "value"), total_attribute(file, "netAmount1"));
    EXPECT_EQ(element_sum(employees, "netAmount2", "value"), total_attribute(file, "netAmount2"));
    // What is paid out must equal gross less deductions: 99081 + 99080 = 254000 - 55839 = 198161
    // cents.
    EXPECT_EQ(element_sum(employees, "netAmount1", "value") +
                  element_sum(employees, "netAmount2", "value"),
              gross - deduction);
    // The budget lines share the tag KAE in the three blocks, so each block is cut out before its
    // lines are added up.
    EXPECT_EQ(element_sum(between(file, "<grKAE>", "</grKAE>"), "KAE", "amount"), gross);
    EXPECT_EQ(element_sum(between(file, "<deKAE>", "</deKAE>"), "KAE", "amount"), deduction);
    EXPECT_EQ(element_sum(between(file, "<etKAE>", "</etKAE>"), "KAE", "amount"), employer_tax);
  }
}

// Under EIDIKA or TEADY item 22 is ΤΕΑΔΥ and item 23 the provident fund, but for the ΤΣΜΕΔΕ
// codes 4 and 6, whose item 23 is the fund's lump sum; the option words change nothing else.
TEST(PspXmlSubpay, EidikaAndTeadySendTheirFundsWithTheirOwnCodes) {
  // An empty kae_23 means that the budget line of item 23 is not checked. The totals are written
  // with no employee at hand, so their code cannot follow one person's deduction kind as the de
  // line does.
  struct Case {
    PspListKind kind;
    int deduction_kind;
    std::string item_22, item_23, kae_22, kae_23;
  };
  const Case cases[] = {
      {{}, 0, "4051700", "4033900", "0517", "0339"},
      {{.teady = true}, 0, "4012501", "4013601", "0125", "0136"},
      {{.eidika = true}, 0, "4012501", "4013601", "0125", "0136"},
      {{.eidika = true, .teady = true}, 4, "4012501", "4033900", "0125", ""},
      {{.eidika = true}, 6, "4012501", "4033900", "0125", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "deduction_kind " << c.deduction_kind << " eidika "
                                      << c.kind.eidika << " teady " << c.kind.teady);
    Substitute x = reduced_hours();
    x.record.set_deduction_kind(static_cast<std::uint8_t>(c.deduction_kind));
    // 19.50 and 26.00 occur nowhere else among this employee's items, so a line found by its
    // amount is certain to be item 22 or item 23. Only single lines are looked for, so the
    // deduction total is left as it was.
    x.items[s::oaed] = 19.5;
    x.items[s::tsmede_lump_sum] = 26;
    const std::string file = september_file({x}, c.kind);
    // Searching for both lines as one text also fixes their order, item 22 directly before item
    // 23.
    EXPECT_NE(file.find("<de code=\"" + c.item_22 + "\" amount=\"19.50\"/>\r\n"
                        "<de code=\"" + c.item_23 + "\" amount=\"26.00\"/>\r\n"),
              std::string::npos)
        << file;
    EXPECT_NE(file.find("<KAE value=\"" + c.kae_22 + "\" amount=\"19.50\"/>\r\n"), std::string::npos);
    // Checked where item 23 is one fund's for the whole list.
    if (!c.kae_23.empty()) {
      // The amount must stand on a line of its own. Under TEADY and EIDIKA the code is 0136, which
      // tpdy's 6.50 uses too; merged with it the line would read 32.50.
      EXPECT_NE(file.find("<KAE value=\"" + c.kae_23 + "\" amount=\"26.00\"/>\r\n"),
                std::string::npos);
    }
  }
}

// The codes follow each employee's deduction kind in a file of several: a ΤΣΜΕΔΕ lump-sum
// kind between two others sends item 23 as the fund's, the next one the provident fund's again.
TEST(PspXmlSubpay, EachEmployeeOfAFileGetsTheCodesOfHisDeductionKind) {
  std::vector<Substitute> staff;
  // The second 0 is the point of the test. The writer sets its codes again only when the flavour
  // or the lump-sum kind differs from the last employee's, so both the change to kind 4 and the
  // change back have to be noticed.
  for (const int deduction_kind : {0, 4, 0}) {
    Substitute x = reduced_hours();
    x.record.set_deduction_kind(static_cast<std::uint8_t>(deduction_kind));
    x.items[s::oaed] = 19.5;
    x.items[s::tsmede_lump_sum] = 26;
    staff.push_back(x);
  }
  const std::string file = september_file(staff, {.teady = true});
  std::vector<std::string> item_23;
  // Item 22 has the same code for the three, so it serves to find the place; the group captures
  // the code of the item 23 line right after it.
  const std::regex code("<de code=\"4012501\" amount=\"19.50\"/>\r\n<de code=\"([0-9]+)\" amount=\"26.00\"/>");
  for (auto it = std::sregex_iterator(file.begin(), file.end(), code); it != std::sregex_iterator(); ++it)
    item_23.push_back((*it)[1]);
  EXPECT_EQ(item_23, (std::vector<std::string>{"4013601", "4033900", "4013601"})) << file;
}

// Administrative staff keep the table's codes and the catalogue's budget codes, one grKAE
// line per item with the administrative commitments.
TEST(PspXmlSubpay, AdministrativeStaffKeepTheTableCodes) {
  Substitute x = reduced_hours();
  x.items[s::hazard] = 25;
  x.items[s::special_education] = 35;
  x.items[s::partial_total] += 60;
  const std::string file = september_file({x}, {.administrative = true});
  // Three separate excerpts, each of which must appear without a gap. The second runs from the
  // opening to the closing grKAE tag, so an extra or merged line fails it: 0229 and 0239 share a
  // commitment and still get a line each. The employer's 182.39 is under 0291 in the employee's
  // element but under 0292 in the totals.
  for (std::string_view want : {
           "<income type=\"00\"> <gr code=\"1\" kae=\"0211\"  amount=\"600.00\"/>\r\n"
           " <gr code=\"4\" kae=\"0213\"  amount=\"20.00\"/>\r\n"
           " <gr code=\"41\" kae=\"0229\"  amount=\"30.00\"/>\r\n"
           " <gr code=\"20\" kae=\"0225\"  amount=\"25.00\"/>\r\n"
           " <gr code=\"22\" kae=\"0239\"  amount=\"35.00\"/>\r\n\r\n"
           "<et code=\"4002100\" kae=\"0291\" amount=\"182.39\"/>\r\n",
           "<grKAE>\r\n"
           "<KAE value=\"0211\" amount=\"600.00\" Commitment=\"00000150\"/>\r\n"
           "<KAE value=\"0213\" amount=\"20.00\" Commitment=\"00000153\"/>\r\n"
           "<KAE value=\"0229\" amount=\"30.00\" Commitment=\"00088699\"/>\r\n"
           "<KAE value=\"0225\" amount=\"25.00\" Commitment=\"00000149\"/>\r\n"
           "<KAE value=\"0239\" amount=\"35.00\" Commitment=\"00088699\"/>\r\n"
           "</grKAE>",
           "<KAE value=\"0292\" amount=\"182.39\" Commitment=\"00000160\"/>\r\n"})
    EXPECT_NE(file.find(want), std::string::npos) << want << "\n" << file;
}

TEST(PspXmlSubpay, PeriodTypeAndIncomeTypeByListKind) {
  struct Case {
    int period;
    int month;
    PspListKind kind;
    std::string period_text;
    std::string income_type;
  };
  // Two periods are not sent under their own number: 14, the Christmas bonus, goes out as month
  // 15, and 16, the leave compensation, as the month it is paid in, here 6, with income type "04".
  // The quarterly option changes only the income type, same_year only the periodType.
  const Case cases[] = {
      {9, 0, {}, "<period month=\"9\" year=\"2011\"/><periodType value=\"11\"/>", "\"00\""},
      {9, 0, {.same_year = true}, "<period month=\"9\" year=\"2011\"/><periodType value=\"1\"/>",
       "\"00\""},
      {9, 0, {.quarterly = true}, "<period month=\"9\" year=\"2011\"/><periodType value=\"11\"/>",
       "\"02\""},
      {14, 0, {.bonus = true}, "<period month=\"15\" year=\"2011\"/><periodType value=\"11\"/>",
       "\"00\""},
      {16, 6, {}, "<period month=\"6\" year=\"2011\"/><periodType value=\"11\"/>", "\"04\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.period);
    PspListKind kind = c.kind;
    kind.program = Program::subpay;
    const PayItemsCatalogue catalogue = subpay_catalogue(false);
    StringOutput out;
    PspWriter writer(out, catalogue, PspAddresses{}, kind);
    const Substitute x = reduced_hours();
    // The income follows the header directly, with no identification; the text is only searched,
    // never parsed as a whole file.
    writer.monthly_header(c.period, 2011, "1", c.month);
    writer.income(psp_person(x.record), x.items, x.employer);
    EXPECT_NE(out.text().find(c.period_text), std::string::npos) << out.text();
    // Equal positions mean that the first income element is the one with the expected type, and
    // that nothing else follows the type inside its tag.
    EXPECT_EQ(out.text().find("<income type=" + c.income_type + ">"), out.text().find("<income"));
  }
  // The service code loses its padding before the rest of the name is added, and period 16 puts
  // the leave compensation's words where a month would stand.
  EXPECT_EQ(psp_monthly_file_name("SCH1    ", 16, 2011, {.program = Program::subpay}),
            "..\\xml\\SCH1 ΑΠΟΖΗΜ. ΑΔΕΙΑΣ 2011.xml"_cp);
}

TEST(PspXmlSubpay, DifferencesDeductionsOnlySendTheTaxAndThePurchase) {
  const PayItemsCatalogue catalogue = subpay_catalogue(false);
  StringOutput out;
  PspWriter writer(out, catalogue, PspAddresses{}, {.program = Program::subpay});
  ResultsVector items(kSubpayItemCount);
  items[s::income_tax] = 12;
  items[s::union_dues] = 7.5;  // "ΕΞΑΓΟΡΑ": SAMONIMOI's half of the basic salary's increase
  // The type is passed with its quotes, since the writer puts the text after "type=" as it is.
  // That lets the pay-differences form carry further attributes in the same argument.
  writer.deductions_only_income(items, "\"01\"");
  EXPECT_EQ(out.text(), testing::crlf("<income type=\"01\"><de code=\"3011300\" amount=\"12.00\"/>\n"
                             "<de code=\"4012505\" amount=\"7.50\"/>\n"
                             "\n"
                             "</income>"));
}

// Overtime: hours, rate and pay in items 0, 1 and 11; the employer lines under the
// catalogue's budget codes of items 13 and 14; the deductions in item order.
TEST(PspXmlSubpay, OvertimeFileOfOneSubstitute) {
  const PayItemsCatalogue catalogue = subpay_catalogue(true);
  StringOutput out;
  PspWriter writer(out, catalogue, PspAddresses{}, {.program = Program::subpay});
  PspOvertimeHeader h;
  h.month = 3;
  h.year = 2011;
  // The title comes back as the description attribute of the gr element, and the two dates as its
  // income element's startDate and endDate.
  h.title = "ΜΑΡΤΙΟΣ"_cp;
  h.start = {1, 3, 2011};
  h.end = {31, 3, 2011};
  writer.overtime_header(h);
  ResultsVector v(kSubpayItemCount);
  // In an overtime vector items 0 and 1 hold hours and rate instead of earnings, hence the names
  // from the common item namespace; 10 hours at 12.50 give the 125.00 of item 11.
  v[item::overtime_hours] = 10;
  v[item::hourly_rate] = 12.5;
  v[s::partial_total] = 125;
  // 35.075 before rounding to the cent.
  v[s::ika_employer] = v[s::ika_employer_earning] = 35.08;  // 28.06 % of 125
  v[s::ika_employee] = 20;                                  // 16 %
  v[s::income_tax] = 13.11;
  v[s::mtpy] = 1.25;
  // Contains the employer share e1 of 5 passed below, so the file sends 5.00 as an et line and
  // only the remaining 2.00 as the deduction.
  v[s::tsmede_pension] = 7;
  v[s::first_instalment] = 83.64;
  const PspPerson person = psp_person(engineer().record);
  writer.overtime_employee_identification(person);
  writer.overtime_income(person, v, {.e13 = 0, .e1 = 5, .e2 = 0, .e3 = 0});
  writer.overtime_net_amounts(v);
  // With a single employee his own items are the list's sums. Items 21 and 23 are zero, so there
  // is nothing to merge into item 20 first.
  writer.overtime_totals(v);
  const std::string& t = out.text();
  // The amm is the engineer's tax number again, in place of his blank register number. The hours
  // are written without decimals and the rate with two, and the gr element breaks over two lines
  // before its description.
  for (std::string_view want : {
           "<ns:amm>222222222</ns:amm>",
           "<ns:payment contractType=\"22\" >\r\n",
           "<ns:income type=\"0\" startDate=\"2011-03-01\" endDate=\"2011-03-31\"> "
           "<ns:gr code=\"155\" kae=\"0511\"  amount=\"125.00\"\r\n"
           "description=\"ΜΑΡΤΙΟΣ\" units=\"10\" payPerUnit=\"12.50\"/>\r\n\r\n"
           "<ns:et code=\"4002100\" kae=\"0291\" amount=\"35.08\"/>\r\n"
           "<ns:et code=\"4033500\" kae=\"0292\" amount=\"5.00\"/>\r\n"
           "<ns:de code=\"3011300\" amount=\"13.11\"/>\r\n"
           "<ns:de code=\"4003101\" amount=\"1.25\"/>\r\n"
           "<ns:de code=\"4033500\" amount=\"2.00\"/>\r\n"
           "<ns:de code=\"4002100\" amount=\"20.00\"/>\r\n\r\n</ns:income>"})
    EXPECT_NE(t.find(want), std::string::npos) << want << "\n" << t;
  // The monthly file carries an empty policeId element for subpay; the overtime file must not have
  // the element at all.
  EXPECT_EQ(t.find("policeId"), std::string::npos);
  EXPECT_TRUE(testing::xmllint_accepts(t)) << t;
}

}  // namespace
}  // namespace payroll
