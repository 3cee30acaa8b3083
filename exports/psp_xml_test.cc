/*
 * Runs PspWriter on made-up payroll results and compares the XML it emits, monthly and overtime,
 * with texts worked out by hand. A record from teacher() and amounts from teacher_items() or a
 * sparse ResultsVector go into the writer, which appends to a StringOutput that the test then
 * reads. The calls build one document in sequence: header, identification, income, net amounts,
 * totals, where the last closes what the header opened. Shorter tests call a single step and look
 * at its fragment alone. File names and the income type of differences come from plain functions,
 * checked without a writer.
 */
#include "exports/psp_xml.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "exports/xml_testing.h"

namespace payroll {
namespace {

// One teacher with earnings, the three pension employer shares, ΤΕΑΔΥ, a garnishment and both
// fund loans; slot 6 has a reference of blanks, slot 7 a real one.
EmployeeRecord teacher() {
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_list_order(1);
  // Padding must not reach the XML: lastName is expected to end right after the last letter. The
  // card number of blanks below likewise gives an empty policeId element, which is still written.
  r.set_surname("ΠΑΠΑΔΟΠΟΥΛΟΣ  "_cp);
  r.set_first_name("ΓΙΩΡΓΟΣ"_cp);
  r.set_id_card_no("   ");
  r.set_tax_id("123456789");
  r.set_amka("01018012345");
  r.set_register_no("123456");
  // Two letters of this reach the file: ΠΕ70 is sent as category ΠΕ.
  r.set_branch("ΠΕ70"_cp);
  r.set_pay_grade(5);
  r.set_deduction_kind(2);
  // Stored without the country letters. The writer puts GR in front, so these 25 digits become the
  // 27 characters of a Greek IBAN.
  r.set_iban("0110125000000001234567890");
  r.set_garnishment(30);
  // A reference of blanks is sent as loanNumber 1, while the AB12345678 of the next slot goes out
  // as it stands. The amounts 50 and 20 match items 34 and 35 of teacher_items().
  r.set_loan(LoanSlot::teady, {50, {}, "          "});
  r.set_loan(LoanSlot::mtpy, {20, {}, "AB12345678"});
  return r;
}

// The amounts form one consistent payslip, so a change to one has to be carried through: 1000 + 50
// = 1050 in item 11, plus 20 and 150 gives 1220 in item 14. Items 15 to 35 add up to 513.70 in
// item 41, and 1220 - 513.70 = 706.30 in item 42. Items not set stay zero.
ResultsVector teacher_items() {
  ResultsVector v;
  v[0] = 1000;
  v[1] = 50;
  v[11] = 1050;
  v[12] = 20;
  v[13] = 150;  // E0 30 + E2 60 + E3 20 + E4 40
  v[14] = 1220;
  v[15] = 80;
  v[16] = 25.5;
  v[19] = 70;  // own share 40 + employer 30
  v[24] = 30;
  v[25] = 126.7;  // 66.70 + employer 60
  v[28] = 61.5;   // 21.50 + employer 40
  v[29] = 50;     // 30 + employer 20
  v[34] = 50;
  v[35] = 20;
  v[41] = 513.7;
  v[42] = 706.3;
  // The two parts of 706.30 differ by two cents, so swapping netAmount1 and netAmount2 would show.
  v[43] = 353.16;
  v[44] = 353.14;
  return v;
}

// Position n holds the share En named in teacher_items(). The sum 30 + 0 + 60 + 20 + 40 + 0 = 150
// has to equal item 13, and the first element is also the employer's 30 inside item 19.
const std::array<double, 6> kTeacherEmployerShares = {30, 0, 60, 20, 40, 0};

// Members are built in the order of their declaration, and the writer is handed `out` and
// `catalogue`, so both have to stand above it. The same administrative flag reaches catalogue and
// writer, which keeps the two on one kind of staff.
struct Fixture {
  PayItemsCatalogue catalogue;
  StringOutput out;
  PspWriter writer;
  explicit Fixture(PspListKind kind = {})
      : catalogue(permpay_catalogue({.administrative = kind.administrative})),
        writer(out, catalogue, PspAddresses{}, kind) {}
};

TEST(PspXml, MonthlyFileOfOneTeacherByteForByte) {
  Fixture f;
  const EmployeeRecord r = teacher();
  const ResultsVector items = teacher_items();
  // The same value goes to income and monthly_totals. Different shares there would make the
  // employee's lines disagree with the totals.
  const PspEmployerAmounts e = psp_employer_amounts(kTeacherEmployerShares);
  // The blanks after the organisation code are cut: the id attribute is expected as 1234567.
  f.writer.monthly_header(1, 2025, "1234567  ");
  f.writer.employee_identification(psp_person(r));
  f.writer.income(psp_person(r), items, e);
  f.writer.net_amounts(items);
  f.writer.monthly_totals(items, e);

  // Worked from the steps: item 13 is sent as the ΤΕΑΔΥ employer share 30 and item 19 keeps
  // 70 - 30 = 40; items 25, 28, 29 lose their employer shares 60, 40, 20. In the totals:
  // gross 1220 - 150, deductions 513.70 - 150; deKAE 25 = 126.70 - 60, 19 = 70 + 50 - 30,
  // 17 = 0 + 0 + 20; etKAE carries the whole 150.
  const std::string expected = testing::crlf(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><psp xmlns=\"http://www.gsis.gr/psp/2.3\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "xsi:schemaLocation=\"http://www.gsis.gr/psp psp-2.3.xsd\">\n"
      "<header><schemaVersion value=\"2.3\"/><transaction><period month=\"1\" year=\"2025\"/>"
      "<periodType value=\"1\"/><appType>initial</appType></transaction></header>\n"
      "<body><organizations><organization id=\"1234567\"><employees>\n"
      "<employee><identification><lastName>ΠΑΠΑΔΟΠΟΥΛΟΣ</lastName><firstName>ΓΙΩΡΓΟΣ</firstName>"
      "<policeId></policeId><tin>123456789</tin>\n"
      "<amka>01018012345</amka><amm>123456</amm><category value=\"ΠΕ\" /><scale> <mk>5</mk> "
      "</scale><newInsured/><bankAccount iban=\"GR0110125000000001234567890\" /></identification>"
      "<payment contractType=\"1\" >\n"
      "<income type=\"00\"> <gr code=\"1\" kae=\"0211\"  amount=\"1000.00\"/>\n"
      " <gr code=\"4\" kae=\"0213\"  amount=\"50.00\"/>\n"
      " <gr code=\"5\" kae=\"0217\"  amount=\"20.00\"/>\n"
      "\n"
      "<et code=\"4033500\" kae=\"0292\" amount=\"60.00\"/>\n"
      "<et code=\"4033800\" kae=\"0292\" amount=\"20.00\"/>\n"
      "<et code=\"4034000\" kae=\"0292\" amount=\"40.00\"/>\n"
      "<et code=\"4012501\" kae=\"0292\" amount=\"30.00\"/>\n"
      "<de code=\"3011300\" amount=\"80.00\"/>\n"
      "<de code=\"3081100\" amount=\"25.50\"/>\n"
      "<de code=\"4012501\" amount=\"40.00\"/>\n"
      "<de code=\"5000100\" amount=\"30.00\"/>\n"
      "<de code=\"4033500\" amount=\"66.70\"/>\n"
      "<de code=\"4034000\" amount=\"21.50\"/>\n"
      "<de code=\"4033800\" amount=\"30.00\"/>\n"
      "<de code=\"4012501\" loanNumber=\"1\" amount=\"50.00\"/>\n"
      "<de code=\"4003101\" loanNumber=\"AB12345678\" amount=\"20.00\"/>\n"
      "\n"
      "</income><netAmount1 value=\"353.16\"/><netAmount2 value=\"353.14\"/></payment>"
      "</employee>\n"
      "</employees>\n"
      "<totals gross=\"1070.00\" deduction=\"363.70\" employerTax=\"150.00\n"
      "\" netAmount1=\"353.16\" netAmount2=\"353.14\"/>\n"
      "<totalsKAE>\n"
      "<grKAE>\n"
      "<KAE value=\"0211\" amount=\"1000.00\" Commitment=\"00060279\"/>\n"
      "<KAE value=\"0213\" amount=\"50.00\" Commitment=\"00060281\"/>\n"
      "<KAE value=\"0217\" amount=\"20.00\" Commitment=\"00060278\"/>\n"
      "</grKAE>\n"
      "<deKAE>\n"
      "<KAE value=\"0113\" amount=\"80.00\"/>\n"
      "<KAE value=\"0811\" amount=\"25.50\"/>\n"
      "<KAE value=\"0031\" amount=\"20.00\"/>\n"
      "<KAE value=\"0125\" amount=\"90.00\"/>\n"
      "<KAE value=\"0001\" amount=\"30.00\"/>\n"
      "<KAE value=\"0335\" amount=\"66.70\"/>\n"
      "<KAE value=\"0340\" amount=\"21.50\"/>\n"
      "<KAE value=\"0338\" amount=\"30.00\"/>\n"
      "</deKAE>\n"
      "<etKAE>\n"
      "<KAE value=\"0292\" amount=\"150.00\" Commitment=\"00060270\"/>\n"
      "</etKAE>\n"
      "</totalsKAE>\n"
      "</organization>\n"
      "</organizations>\n"
      "</body>\n"
      "</psp>\n");
  EXPECT_EQ(f.out.text(), expected);

  // And an XML parser must take it.
  EXPECT_TRUE(testing::xmllint_accepts(f.out.text()));
}

TEST(PspXml, AdministrativeStaffCodesCommitmentsAndMerges) {
  Fixture f({.administrative = true});
  EmployeeRecord r = teacher();
  ResultsVector items;
  items[4] = 10;
  items[6] = 40;  // sent with code 20, merged into item 4's budget line
  items[9] = 30;  // sent with code 12
  // No header or identification is needed before this call, as income writes a fragment of its
  // own.
  f.writer.income(psp_person(r), items, {});
  EXPECT_NE(f.out.text().find(" <gr code=\"20\" kae=\"0225\"  amount=\"40.00\"/>"), std::string::npos);
  EXPECT_NE(f.out.text().find(" <gr code=\"12\" kae=\"0229\"  amount=\"30.00\"/>"), std::string::npos);

  // A second output keeps the income lines above out of the text searched for totals.
  StringOutput totals;
  PspWriter writer(totals, f.catalogue, {}, {.administrative = true});
  writer.monthly_totals(items, {});
  // Items 6 and 9 carry the administrative budget codes 0225 and 0229; item 6 no longer shares
  // item 4's code, so its line stays apart.
  const std::string& t = totals.text();
  // Items 4, 6 and 9 come out in item order, one line each. Items 4 and 9 both have code 0229 with
  // the same commitment, yet 10.00 and 30.00 are not added up.
  EXPECT_NE(t.find("<KAE value=\"0229\" amount=\"10.00\" Commitment=\"00088699\"/>\r\n"
                   "<KAE value=\"0225\" amount=\"40.00\" Commitment=\"00000149\"/>\r\n"
                   "<KAE value=\"0229\" amount=\"30.00\" Commitment=\"00088699\"/>\r\n"
                   "</grKAE>"),
            std::string::npos)
      << t;
  // The employer line is written even when its amount is zero. Administrative staff have
  // commitment 00000160 here, where the teacher's file has 00060270.
  EXPECT_NE(t.find("<KAE value=\"0292\" amount=\"0.00\" Commitment=\"00000160\"/>\r\n"), std::string::npos);
}

TEST(PspXml, PeriodAndIncomeTypeByListKind) {
  struct Case {
    int period;
    PspListKind kind;
    std::string period_text;
    std::string income_start;
  };
  // Periods 14 and 15 trade places on the way out: 14 is sent as month 15 and 15 as month 14,
  // while 13 and 3 keep their number. A bonus list has periodType 11 and sends item 0 with code
  // 149; the quarterly list keeps periodType 1 and code 1 but has income type 02.
  const Case cases[] = {
      {13, {.bonus = true}, "<period month=\"13\" year=\"2025\"/><periodType value=\"11\"/>",
       "<income type=\"00\"> <gr code=\"149\" kae=\"0211\""},
      {14, {.bonus = true}, "<period month=\"15\" year=\"2025\"/><periodType value=\"11\"/>",
       "<income type=\"00\"> <gr code=\"149\""},
      {15, {.bonus = true}, "<period month=\"14\" year=\"2025\"/><periodType value=\"11\"/>",
       "<income type=\"00\"> <gr code=\"149\""},
      {3, {.quarterly = true}, "<period month=\"3\" year=\"2025\"/><periodType value=\"1\"/>",
       "<income type=\"02\"> <gr code=\"1\" kae=\"0211\""},
  };
  for (const Case& c : cases) {
    // The kind is fixed when the writer is built, so each case needs its own. A shared output
    // would also let text from an earlier case satisfy a later search.
    Fixture f(c.kind);
    ResultsVector items;
    items[0] = 500;
    f.writer.monthly_header(c.period, 2025, "1");
    f.writer.employee_identification(psp_person(teacher()));
    f.writer.income(psp_person(teacher()), items, {});
    EXPECT_NE(f.out.text().find(c.period_text), std::string::npos) << c.period;
    EXPECT_NE(f.out.text().find(c.income_start), std::string::npos) << c.period;
  }
}

// As the office's files may hold them: a Greek loan code (code page 737 bytes), a control
// byte in the name, reserved characters, box drawing. Every element and attribute of both
// flavours comes out as UTF-8 that xmllint accepts, settings included.
TEST(PspXml, RecordAndSettingTextsNeverBreakTheFile) {
  EmployeeRecord r = teacher();
  // A control byte becomes a blank instead of vanishing, so the two halves of the name stay apart.
  r.set_surname("ΚΑΡΑ\x01ΓΙΑΝΝΗΣ"_cp);
  // The reserved characters come out as entities, and nothing of the box drawing is left in the
  // expected name.
  r.set_first_name("Α&Β<Γ>\"╔"_cp);
  // The literal is split because a hex escape takes in every hex digit that follows; unsplit,
  // 123456 would become part of it.
  r.set_id_card_no("ΑΒ\x1b" "123456"_cp);
  r.set_tax_id("12345678Ω"_cp);
  r.set_amka("0101801234Ψ"_cp);
  // Byte 7F passes through unchanged, unlike the other control bytes here: XML 1.0 allows it, but
  // not those below 20 hex other than tab and the line breaks.
  r.set_register_no("ΜΑ\x7f" "123"_cp);
  r.set_branch("Δ\x02"_cp);
  r.set_iban("01101250000000012345678Σ\x03"_cp);
  r.set_loan(LoanSlot::teady, {50, {}, std::string("ΤΕ193757"_cp)});
  r.set_loan(LoanSlot::mtpy, {20, {}, std::string("ΜΤ\x04<1>"_cp)});
  PspAddresses addresses;
  addresses.namespace_2_3 = "http://www.gsis.gr/psp/2.3?a=1&b=\"2\"";
  // Each of the two stray bytes turns into a blank, hence the two blanks at the end of the
  // namespace expected in the overtime file.
  addresses.namespace_2_2 = "http://example.invalid/\x92\x84";  // not UTF-8
  // Settings are UTF-8, not code page 737 like the record's texts, so the Greek letters pass as
  // written and only the control byte is replaced.
  addresses.editor_email = "μισθοδοσία@σχολείο.invalid\x01";
  PayItemsCatalogue catalogue = permpay_catalogue({});
  const ResultsVector items = teacher_items();
  const PspEmployerAmounts e = psp_employer_amounts(kTeacherEmployerShares);

  StringOutput monthly;
  PspWriter writer(monthly, catalogue, addresses, {});
  writer.monthly_header(1, 2025, "12&34\x05"_cp);
  writer.employee_identification(psp_person(r));
  writer.income(psp_person(r), items, e);
  writer.net_amounts(items);
  writer.monthly_totals(items, e);
  const std::string& t = monthly.text();
  // Blanks at the end of a value matter here: the control byte in the branch leaves "Δ ", since it
  // is replaced and not trimmed like padding.
  for (std::string_view want :
       {"<psp xmlns=\"http://www.gsis.gr/psp/2.3?a=1&amp;b=&quot;2&quot;\" ",
        "<organization id=\"12&amp;34 \">",
        "<lastName>ΚΑΡΑ ΓΙΑΝΝΗΣ</lastName><firstName>Α&amp;Β&lt;Γ&gt;&quot;</firstName>"
        "<policeId>ΑΒ 123456</policeId><tin>12345678Ω</tin>",
        "<amka>0101801234Ψ</amka><amm>ΜΑ\x7f" "123</amm><category value=\"Δ \" />",
        "<bankAccount iban=\"GR01101250000000012345678Σ \" />",
        "<de code=\"4012501\" loanNumber=\"ΤΕ193757\" amount=\"50.00\"/>",
        "<de code=\"4003101\" loanNumber=\"ΜΤ &lt;1&gt;\" amount=\"20.00\"/>"})
    EXPECT_NE(t.find(want), std::string::npos) << want << "\n" << t;
  EXPECT_TRUE(testing::xmllint_accepts(t)) << t;

  // The start and end dates keep their defaults, so the fragments expected below contain no dates.
  PspOvertimeHeader h;
  h.month = 3;
  h.year = 2025;
  h.service_name = "ΣΧΟΛΕΙΟ \"Α&Β\"\x06"_cp;
  h.service_city = "ΒΟΛΟΣ<"_cp;
  h.clearing_officer = "Ι.\x07ΙΩΑΝΝΟΥ"_cp;
  h.organisation_id = "99\x08"_cp;
  h.title = "ΩΡΕΣ & ΩΡΕΣ\x0b"_cp;
  StringOutput overtime;
  // Same record, catalogue and settings in the other flavour, which takes its namespace from
  // namespace_2_2 and prefixes its elements with ns.
  PspWriter overtime_writer(overtime, catalogue, addresses, {});
  overtime_writer.overtime_header(h);
  overtime_writer.overtime_employee_identification(psp_person(r));
  overtime_writer.overtime_income(psp_person(r), items, e);
  overtime_writer.overtime_net_amounts(items);
  overtime_writer.overtime_totals(items);
  const std::string& o = overtime.text();
  for (std::string_view want :
       {"<ns:psp xmlns:ns=\"http://example.invalid/  \">",
        "<ns:deptName>ΣΧΟΛΕΙΟ &quot;Α&amp;Β&quot; \r\n",
        "<ns:editorEmail>μισθοδοσία@σχολείο.invalid </ns:editorEmail>",
        "<ns:title>Υπερωρίες ΩΡΕΣ &amp; ΩΡΕΣ </ns:title><ns:city>ΒΟΛΟΣ&lt;\r\n",
        "Ι. ΙΩΑΝΝΟΥ</ns:affirmText>", "<ns:organization id=\"99 \">",
        "description=\"ΩΡΕΣ &amp; ΩΡΕΣ \"",
        "<ns:de code=\"4012501\" loanNumber=\"ΤΕ193757\" amount=\"50.00\"/>"})
    EXPECT_NE(o.find(want), std::string::npos) << want << "\n" << o;
  EXPECT_TRUE(testing::xmllint_accepts(o)) << o;
}

TEST(PspXml, CourtOrdersWithoutAmountsWriteNothingForItem24) {
  Fixture f;
  EmployeeRecord r = teacher();
  // The item's 30 alone is not enough: without an amount in the record no line is written for it.
  // The loans are still in the record, but items 34 and 35 are zero, so they write nothing either
  // and the frame stays empty.
  r.set_garnishment(0);
  ResultsVector items;
  items[24] = 30;
  f.writer.income(psp_person(r), items, {});
  EXPECT_EQ(f.out.text(), "<income type=\"00\">\r\n\r\n</income>");
}

TEST(PspXml, FileNamesWithTheirSuffixes) {
  const PspListKind admin_quarterly{.administrative = true, .quarterly = true};
  // Names are built in code page 737 and converted only for the comparison. Blanks after the list
  // name are cut, leaving the single one before the month.
  EXPECT_EQ(cp737_to_utf8(psp_monthly_file_name("SCH1  ", 1, 2025, {})),
            "..\\xml\\SCH1 ΙΑΝΟΥΑΡΙΟΣ 2025.xml");
  // Period 14 is named after the Christmas bonus, the same period the XML sends as month 15. With
  // both flags set, the administrative suffix precedes the quarterly one.
  EXPECT_EQ(cp737_to_utf8(psp_monthly_file_name("SCH1", 14, 2025, admin_quarterly)),
            "..\\xml\\SCH1 Δ.ΧΡΙΣΤΟΥΓΕΝΝΩΝ 2025  Διοικ  Τρίμ Αποδ.xml");
  // The date is day, month, year without separators, padded with zeros: {5, 3, 2025} gives
  // 05032025.
  EXPECT_EQ(cp737_to_utf8(psp_overtime_file_name("SCH1", {5, 3, 2025}, {})),
            "..\\xml\\SCH1 Υπερωρίες 05032025.xml");
  EXPECT_EQ(cp737_to_utf8(psp_differences_file_name("SCH1", {5, 3, 2025}, {.administrative = true})),
            "..\\xml\\SCH1  Διαφορές 05032025  Διοικ.xml");
}

TEST(PspXml, DifferencesIncomeAndDeductionsOnly) {
  // The result carries its own quotation marks because it is placed right after type=, which lets
  // further attributes follow the type value.
  EXPECT_EQ(psp_differences_income_type({1, 2, 2024}, {30, 2, 2024}, 2, 2024),
            "\"01\" startDate= \"2024-02-01\" endDate= \"2024-02-28\" month= \"2\" year= \"2024\"");
  Fixture f;
  ResultsVector items;
  items[15] = 12.5;
  items[21] = 3;
  // The income type is passed already quoted, in the form psp_differences_income_type returns.
  f.writer.deductions_only_income(items, "\"01\"");
  EXPECT_EQ(f.out.text(),
            "<income type=\"01\"><de code=\"3011300\" amount=\"12.50\"/>\r\n"
            "<de code=\"4012505\" amount=\"3.00\"/>\r\n\r\n</income>");
}

TEST(PspXml, OvertimeFileOfOneEmployee) {
  Fixture f;
  PspOvertimeHeader h;
  h.month = 3;
  h.year = 2025;
  h.service_name = "1ο ΔΗΜ. ΣΧΟΛΕΙΟ"_cp;
  h.service_city = "ΑΘΗΝΑ"_cp;
  h.clearing_officer = "Ι. ΙΩΑΝΝΟΥ"_cp;
  h.organisation_id = "99";
  h.title = "ΜΑΡΤΙΟΥ"_cp;
  h.start = {1, 2, 2025};
  // A 30 February is accepted and written as 2025-02-28, both in the header and in the income
  // element.
  h.end = {30, 2, 2025};
  EmployeeRecord r = teacher();
  ResultsVector items;
  items[0] = 7.5;   // hours
  items[1] = 12;    // hourly rate
  items[11] = 90;   // gross overtime pay
  // Items 14 and 41 stay zero, and the totals subtract the employer's share from gross and
  // deductions alike. So 0 - 10 gives the -10.00 expected for both.
  items[13] = 10;
  items[19] = 10;   // all of it the employer's
  items[43] = 80;
  f.writer.overtime_header(h);
  f.writer.overtime_employee_identification(psp_person(r));
  // Dates and description of the income element come from the header, which the writer remembers,
  // so overtime_header has to run first. Item 19 less the employer's 10 is zero and yields no
  // deduction line. The 5 appears as an et line but not in employerTax, as overtime_totals gets
  // only the items.
  f.writer.overtime_income(psp_person(r), items, {.e13 = 0, .e1 = 5});
  f.writer.overtime_net_amounts(items);
  f.writer.overtime_totals(items);
  const std::string expected = testing::crlf(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ns:psp xmlns:ns=\"http://www.gsis.gr/psp/2.2\">"
      "<ns:header><ns:schemaVersion value=\"2.2\"/><ns:transaction><ns:period month=\"3\" "
      "year=\"2025\"/><ns:periodType value=\"3\"/><ns:appType>initial</ns:appType>\n"
      "<ns:orders><ns:type>1</ns:type><ns:deptName>1ο ΔΗΜ. ΣΧΟΛΕΙΟ\n"
      "</ns:deptName><ns:startDate>2025-02-01</ns:startDate><ns:endDate>2025-02-28\n"
      "</ns:endDate><ns:decisionNo>Αρ Απόφασης</ns:decisionNo>\n"
      "<ns:editor><ns:editorName>ονομα Συντάκτη</ns:editorName><ns:editorTel>0000000000"
      "</ns:editorTel>\n"
      "<ns:editorEmail>payroll@example.invalid</ns:editorEmail></ns:editor>\n"
      " <ns:orderAdditionalData><ns:title>Υπερωρίες ΜΑΡΤΙΟΥ</ns:title><ns:city>ΑΘΗΝΑ\n"
      "</ns:city><ns:affirmText>\n"
      "Υπεύθυνη Δήλωση\n"
      "Οι υπάλληλοι που υπογράφουμε την κατάσταση αυτή δηλώνουμε ότι\n"
      "εργαστήκαμε υπερωριακά κατά το χρονικό διάστημα που αναγραφεται στην\n"
      "κατάσταση, τις ώρες που αναγράφονται πλάι στον καθένα μας και το\n"
      "ωρομίσθιο του κλιμακίου μας\n"
      "\n"
      "Εξουσιοδότηση\n"
      "\n"
      "Εξουσιοδοτείται ο υπάλληλος .............................. για την είσπραξη του\n"
      "πληρωτέου ποσού ............ Ευρώ.\n"
      "\n"
      "ΑΘΗΝΑ..../..../.......\n"
      "Ο Διευθυντής\n\n\n\n"
      "Ι. ΙΩΑΝΝΟΥ</ns:affirmText><ns:listNo>1\n"
      "</ns:listNo></ns:orderAdditionalData>\n"
      " </ns:orders></ns:transaction></ns:header>\n"
      "<ns:body><ns:organizations><ns:organization id=\"99\"><ns:employees>\n"
      "<ns:employee><ns:identification><ns:lastName>ΠΑΠΑΔΟΠΟΥΛΟΣ</ns:lastName><ns:firstName>"
      "ΓΙΩΡΓΟΣ</ns:firstName><ns:tin>123456789</ns:tin>\n"
      "<ns:amm>123456</ns:amm><ns:category value=\"ΠΕ\" /><ns:scale> <ns:mk>5</ns:mk> </ns:scale>"
      "<ns:bankAccount iban=\"GR0110125000000001234567890\" /></ns:identification>"
      "<ns:payment contractType=\"1\" >\n"
      "<ns:income type=\"0\" startDate=\"2025-02-01\" endDate=\"2025-02-28\"> <ns:gr code=\"155\" "
      "kae=\"0511\"  amount=\"90.00\"\n"
      "description=\"ΜΑΡΤΙΟΥ\" units=\"7.5\" payPerUnit=\"12.00\"/>\n"
      "\n"
      "<ns:et code=\"4012501\" kae=\"0292\" amount=\"10.00\"/>\n"
      "<ns:et code=\"4033500\" kae=\"0292\" amount=\"5.00\"/>\n"
      "\n"
      "</ns:income><ns:netAmount1 value=\"80.00\"/><ns:netAmount2 value=\"0.00\"/></ns:payment>"
      "</ns:employee>\n"
      "</ns:employees>\n"
      "<ns:totals gross=\"-10.00\" deduction=\"-10.00\" employerTax=\"10.00\" netAmount1=\"80.00\" "
      "netAmount2=\"0.00\"/>\n"
      "</ns:organization>\n"
      "</ns:organizations>\n"
      "</ns:body>\n"
      "</ns:psp>\n");
  EXPECT_EQ(f.out.text(), expected);
}

// The value 10 shows that only a decimal ".0" is dropped, not the zero of a whole number. The
// closing quotation mark in the searched text rules out "8.0".
TEST(PspXml, OvertimeHoursDropATrailingPointZero) {
  for (const auto& [hours, text] : std::vector<std::pair<double, std::string>>{
           {7.5, "units=\"7.5\""}, {8, "units=\"8\""}, {10, "units=\"10\""}}) {
    Fixture f;
    ResultsVector items;
    items[0] = hours;
    // Called without a header, which is enough here because only the units attribute is looked at.
    f.writer.overtime_income(psp_person(teacher()), items, {});
    EXPECT_NE(f.out.text().find(text), std::string::npos) << hours;
  }
}

}  // namespace
}  // namespace payroll
