/*
 * Runs the overtime list over the four fixture employees with pay worked out by hand, and checks
 * the attestation, the printed totals, the register slot and the XML file. OvertimeRun holds one
 * complete set of inputs and a fresh output, so each run starts clean; only what a test keeps
 * outside it, such as the MemoryRegister, carries over from one run to the next.
 */
#include "reports/lists/overtime_list.h"
#include "reports/lists/list_kind_table.h"

#include <gtest/gtest.h>

#include "exports/xml_testing.h"
#include "reports/lists/electronic_files.h"
#include "reports/lists/list_testing.h"

namespace payroll {
namespace {

using testing::FixtureEmployees;
using testing::fixture_amounts;

std::string cp(std::string_view utf8) { return utf8_to_cp737(utf8); }

// Overtime of the four-employee service, worked by hand: A 10 hours at 9.21, C 5 at 8.55,
// D 2 at 7.92, B none.
struct FixtureOvertimePay : RecordComputation {
  // Keyed by register number. For A, 10 x 9.21 = 92.10 gross, the deductions 16.78 + 2.35 + 1.84 +
  // 1.84 make 22.81, and 92.10 - 22.81 leaves 69.29. An employee missing here makes at() throw.
  std::map<std::string, ComputedPay> pay = {
      {"10234", {fixture_amounts({{0, 10}, {1, 9.21}, {2, 92.10}, {11, 92.10}, {14, 92.10},
                                  {15, 16.78}, {16, 2.35}, {17, 1.84}, {19, 1.84}, {41, 22.81},
                                  {42, 69.29}, {43, 69.29}}),
                 0}},
      {"20001", {fixture_amounts({{0, 5}, {1, 8.55}, {2, 42.75}, {11, 42.75}, {14, 42.75},
                                  {15, 8.00}, {41, 8.00}, {42, 34.75}, {43, 34.75}}),
                 0}},
      {"40404", {ResultsVector(), 0}},
      {"30555", {fixture_amounts({{0, 2}, {1, 7.92}, {2, 15.84}, {11, 15.84}, {14, 15.84},
                                  {42, 15.84}, {43, 15.84}}),
                 0}},
  };
  ComputedPay compute(const EmployeeRecord& r) override { return pay.at(r.register_no()); }
};

// One record for each fixture employee, at the same position as in the employee file; at() throws
// on a position beyond the four.
struct MemoryRegister : RegisterFile {
  RegisterRecord read(std::size_t n) override { return records.at(n); }
  void write(std::size_t n, const RegisterRecord& r) override { records.at(n) = r; }
  std::vector<RegisterRecord> records = std::vector<RegisterRecord>(4, RegisterRecord());
};

// ctx is built from out, paper, header and catalogue, so it must stay declared after them.
struct OvertimeRun {
  OvertimeRun() {
    header.list_title = cp("ΕΚΤΑΚΤΕΣ ΩΡΕΣ");
    header.heading_title = std::string(list_kind(ListKind::overtime, Program::permpay).heading_title);
    apply_overtime_view(catalogue);
  }
  void run(ListHooks& hooks, RegisterPosting* posting = nullptr) {
    // Four employees at 14 a page fit on one page, so no carried-forward totals are printed.
    // Without a posting the list leaves the register alone.
    OvertimeList(ctx, {ListMode::list, ListScope::all, false, 14, KindPosting::add, kOvertimeSlot},
                 {employees, pay, hooks, posting, nullptr, {}, {}})
        .run();
  }
  StringOutput out;
  ListPaper paper = list_paper(false, PrinterModel::hp_laser, false);
  ListHeader header = testing::fixture_header();
  PayItemsCatalogue catalogue = permpay_catalogue({});
  ListContext ctx{out, paper, header, catalogue};
  FixtureEmployees employees;
  FixtureOvertimePay pay;
};

TEST(OvertimeList, AttestationOfTheHoursWorked) {
  OvertimeRun r;
  overtime_attestation_block(r.ctx);
  const PrinterSequences& s = r.paper.sequences;
  const std::string officer = cp("Ο Εκκαθαριστής");
  // Without the trailing blank that fixture_service() gives the name, since the block trims it.
  const std::string name = cp("ΓΕΩΡΓΙΟΥ-ΠΑΠΑΔΗΜΗΤΡΙΟΥ ΕΛΕΝΗ");
  // The blanks follow from the column widths: 39 characters + 15 blanks = 54 on the first line.
  // The 14-character officer title gets 12 on each side in 38 and 13 in 40; the 28-character name
  // gets 5 and 6.
  const std::string want =
      s.condensed + "\r\n" +
      cp("Βεβαιώνεται το γνήσιο των υπογραφών και") + std::string(15, ' ') +
      cp("Βεβαιώνεται οτι οι παραπάνω εκπαιδευτικοί") + "\r\n" +
      cp("ότι οι εκπαιδευτικοί ίδιας ειδικότητας έχουν") + std::string(10, ' ') +
      cp("πραγματοποίησαν τις αναφερόμενες ώρες και") + "\r\n" +
      cp("συμπληρώσει το υποχρεωτικό τους ωράριο.") + std::string(15, ' ') +
      cp("έγιναν πέραν του υποχρεωτικού τους ωραρίου") + "\r\n" +
      cp("Εξουσιοδοτείται για την είσπραξη ο") + std::string(20, ' ') + "\r\n" +
      std::string(12, ' ') + officer + std::string(12 + 16 + 13, ' ') + officer +
      std::string(13, ' ') + "\r\n\r\n\r\n\r\n" + std::string(5, ' ') + name +
      std::string(5 + 16 + 6, ' ') + name + std::string(6, ' ') + "\r\n" + s.normal;
  // Compared as a bool so that a failure prints readable UTF-8 instead of the raw CP737 bytes.
  EXPECT_TRUE(r.out.text() == want) << cp737_to_utf8(r.out.text());
}

// The list balances with the hours and rates out of its credit note; the rates get no
// column total; the register slot 19 adds the hours and amounts and keeps the latest rate.
TEST(OvertimeList, BalancesWithoutTheRatesAndAddsIntoSlot19) {
  // Outside the loop, so the second run adds to what the first one posted, while the printed text
  // is the same both times.
  MemoryRegister file;
  RegisterPosting posting(file, [] { return true; });
  for (int run = 0; run < 2; ++run) {
    OvertimeRun r;
    ListHooks none;
    r.run(none, &posting);
    const std::string text = r.out.text();
    EXPECT_NE(text.find(cp("ΜΙΣΘΟΔΟΤΙΚΗ ΚΑΤΑΣΤΑΣΗ ΥΠΕΡΩΡΙΩΝ")), std::string::npos);
    EXPECT_NE(text.find(cp("Βεβαιώνεται οτι οι παραπάνω εκπαιδευτικοί")), std::string::npos);
    // 10 + 5 + 2 hours.
    EXPECT_NE(text.find("  17.00"), std::string::npos);   // the hours are summed
    // 9.21 + 8.55 + 7.92 would give 25.68.
    EXPECT_EQ(text.find("25.68"), std::string::npos);     // the rates are not
    // 92.10 + 42.75 + 15.84 = 150.69.
    EXPECT_NE(text.find(cp("Σ Υ Ν Ο Λ Ο                   ΕΥΡΩ         150.69")),
              std::string::npos);
  }
  // Employee A: second in file order, though first on the list.
  const RegisterRecord a = file.records[1];
  EXPECT_EQ(a.slot_mark(kOvertimeSlot), 2);
  // The register keeps 6-byte reals: equal to the cent.
  EXPECT_NEAR(a.slot_amounts(kOvertimeSlot)[0], 20, 1e-6);
  EXPECT_NEAR(a.slot_amounts(kOvertimeSlot)[1], 9.21, 1e-6);
  // Two postings of 92.10, as the hours are two of 10; the rate above stays that of one run.
  EXPECT_NEAR(a.slot_amounts(kOvertimeSlot)[2], 184.20, 1e-6);
}

TEST(OvertimeList, TheOvertimeFileThroughTheList) {
  OvertimeRun r;
  StringOutput xml;
  ElectronicFilesSetup setup{PspAddresses{}, {}, 3, 2010, "12345678", cp("ΔΗΜ. ΣΧΟΛΕΙΟ ΑΡΤΑΣ"),
                             cp("ΕΚΤΑΚΤΕΣ ΩΡΕΣ"), PspOvertimeHeader{}};
  setup.overtime->month = 3;
  setup.overtime->year = 2010;
  setup.overtime->title = cp("ΕΚΤΑΚΤΕΣ ΩΡΕΣ");
  setup.overtime->organisation_id = "12345678";
  setup.overtime->start = {1, 3, 2010};
  setup.overtime->end = {30, 3, 2010};
  // No bank list output is given, although the list still calls bank_list_line for the employees
  // it pays.
  ElectronicFiles files(setup, r.catalogue, xml, nullptr);
  r.run(files);
  const std::string& text = xml.text();
  // The searches are in UTF-8 while the titles went in as CP737, so they also check the
  // conversion.
  EXPECT_EQ(text.find("<ns:lastName>ΒΑΣΙΛΕΙΟΥ"), std::string::npos);  // B is not paid
  EXPECT_NE(text.find("description=\"ΕΚΤΑΚΤΕΣ ΩΡΕΣ\" units=\"10\" payPerUnit=\"9.21\"/>"),
            std::string::npos);
  EXPECT_NE(text.find("units=\"5\" payPerUnit=\"8.55\""), std::string::npos);
  // Deductions are 22.81 + 8.00 = 30.81, and 150.69 - 30.81 = 119.88 net.
  EXPECT_NE(text.find("<ns:totals gross=\"150.69\" deduction=\"30.81\" employerTax=\"0.00\" "
                      "netAmount1=\"119.88\" netAmount2=\"0.00\"/>"),
            std::string::npos)
      << text;
  // The closing tag and line end are 11 characters; they must be there as soon as run() returns,
  // with no separate closing call.
  EXPECT_EQ(text.substr(text.size() - 11), "</ns:psp>\r\n");
  EXPECT_TRUE(testing::xmllint_accepts(text));
}

}  // namespace
}  // namespace payroll
