/*
 * Runs the list engine over a four-employee fixture and checks the printed bytes, the hook calls,
 * the page figures and, in the posting tests, the register slots left behind. A test varies one
 * ListRun, builds the list from it, runs it and then reads the output and the recorded calls.
 * Expected text is kept in UTF-8 and converted to CP737 before it is compared, because the lists
 * print in that code page. The file order of the fixture differs from its list order: A is record
 * 1, B, who has no gross, is record 2 and D is record 3.
 */
#include "reports/lists/payroll_list.h"
#include "reports/lists/list_kind_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/base/failure.h"
#include "reports/lists/list_kinds.h"
#include "reports/lists/list_testing.h"

namespace payroll {
namespace {

using testing::FixtureEmployees;
using testing::FixturePay;
using testing::RecordingHooks;

// A golden list: UTF-8, one printed line a file line (CR LF on paper), the control
// sequences written as {WON} {WOFF} {COND} {NORM} {UON} {UOFF} and the page end as {FF}.
std::string golden(const std::string& name, const PrinterSequences& s) {
  std::ifstream in(std::string(PAYROLL_SOURCE_DIR) + "/reports/lists/testdata/" + name);
  std::stringstream text;
  text << in.rdbuf();
  std::string bytes = utf8_to_cp737(text.str());
  const std::pair<std::string, std::string> marks[] = {
      {"\n", "\r\n"},          {"{WON}", s.wide_on},   {"{WOFF}", s.wide_off},
      {"{COND}", s.condensed}, {"{NORM}", s.normal},   {"{UON}", s.underline_on},
      {"{UOFF}", s.underline_off}, {"{FF}", "\f"}};
  // The search resumes after the inserted sequence, so the LF inside a new CR LF is not matched
  // again. An empty sequence just erases the mark, and the search goes on from the same place.
  for (const auto& [mark, seq] : marks)
    for (std::size_t at = 0; (at = bytes.find(mark, at)) != std::string::npos; at += seq.size())
      bytes.replace(at, mark.size(), seq);
  return bytes;
}

// Owns what the list refers to, so it must outlive the list that regular() returns. The list
// copies the options and the source pointers when it is built: set mode, scope, posting, picker
// and progress before that.
struct ListRun {
  explicit ListRun(bool wide = false, PrinterModel model = PrinterModel::hp_laser)
      : paper(list_paper(wide, model, false)) {}

  std::unique_ptr<PayrollList> regular(int month = 3) {
    options.register_slot = month;
    return std::make_unique<PayrollList>(ctx, options, sources());
  }
  ListSources sources() { return {employees, pay, hooks, posting, picker, progress, {}}; }

  StringOutput out;
  ListPaper paper;
  ListHeader header = testing::fixture_header();
  PayItemsCatalogue catalogue = permpay_catalogue({});
  // Built from the four members above, which must stay declared before it because members are
  // initialised in declaration order.
  ListContext ctx{out, paper, header, catalogue};
  // Two employees a page, so that the three printed ones of the fixture already force a page
  // break.
  ListOptions options{ListMode::list, ListScope::all, false, 2};
  FixtureEmployees employees;
  FixturePay pay;
  RecordingHooks hooks;
  RegisterPosting* posting = nullptr;
  EmployeePicker* picker = nullptr;
  std::function<void(std::size_t, std::size_t)> progress;
};

// First line where two printouts differ, for a readable failure.
std::string first_difference(const std::string& got, const std::string& want) {
  std::size_t at = 0;
  while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
  const std::size_t start = want.rfind('\n', at) == std::string::npos ? 0 : want.rfind('\n', at) + 1;
  return "at byte " + std::to_string(at) + "\nwant: " + cp737_to_utf8(want.substr(start, 140)) +
         "\ngot:  " + cp737_to_utf8(got.substr(start, 140));
}

TEST(PayrollList, FourEmployeeServiceMatchesTheGoldenLists) {
  const struct { const char* file; bool wide; PrinterModel model; } cases[] = {
      {"payroll_narrow.txt", false, PrinterModel::hp_laser},
      {"payroll_wide.txt", true, PrinterModel::hp_laser},
      {"payroll_windows.txt", false, PrinterModel::windows},
  };
  for (const auto& c : cases) {
    ListRun run(c.wide, c.model);
    run.regular()->run();
    const std::string want = golden(c.file, run.paper.sequences);
    EXPECT_TRUE(run.out.text() == want) << c.file << " " << first_difference(run.out.text(), want);
  }
}

TEST(PayrollList, WindowsModelWritesNoControlBytesButTheFormFeeds) {
  ListRun run(false, PrinterModel::windows);
  run.regular()->run();
  for (char ch : run.out.text()) {
    // Where plain char is signed, the CP737 letters from 0x80 up would be negative and fail the
    // 0x20 bound; the cast keeps them as byte values.
    const auto b = static_cast<unsigned char>(ch);
    EXPECT_TRUE(b >= 0x20 || b == '\r' || b == '\n' || b == '\f') << int(b);
  }
}

TEST(PayrollList, OnlyEmployeesWithGrossAreListedCountedAndHandedOn) {
  ListRun run;
  std::vector<std::size_t> done;
  // Packs both numbers into one: 34 means the third of four counted records is done.
  run.progress = [&](std::size_t d, std::size_t total) { done.push_back(d * 10 + total); };
  auto list = run.regular();
  list->run();
  EXPECT_EQ(done, (std::vector<std::size_t>{14, 24, 34, 44}));  // every counted record
  EXPECT_EQ(list->printed(), 3);
  EXPECT_EQ(list->capacity(), 2);  // 4 records counted, zero gross included
  EXPECT_EQ(run.hooks.calls,
            (std::vector<std::string>{"start", "bank 10234", "xml 10234 00", "bank 20001",
                                      "xml 20001 00", "bank 30555", "xml 30555 00",
                                      "totals 2702.000000", "end 45.000000"}));
  // After the list the results vector holds the totals with the merged fund items.
  EXPECT_EQ(list->results()[19], 20);
  EXPECT_EQ(list->results()[25], 29);
  EXPECT_EQ(run.out.text().find("40404"), std::string::npos);
}

TEST(PayrollList, NobodyWithGrossWritesNothing) {
  ListRun run;
  for (auto& [reg, pay] : run.pay.pay) pay.items = ResultsVector();
  run.regular()->run();
  // Not even a page header is printed or the start hook called: the run's opening waits for the
  // first employee with gross.
  EXPECT_EQ(run.out.text(), "");
  EXPECT_TRUE(run.hooks.calls.empty());
}

TEST(PayrollList, DuplicateListOrdersAreAllListedInFileOrder) {
  ListRun run;
  run.employees.records[3].set_list_order(1);  // D shares order 1 with A, later in the file
  run.regular()->run();
  const std::string& t = run.out.text();
  const auto a = t.find(utf8_to_cp737("ΠΑΠΑΔΟΠΟΥΛΟΣ")), d = t.find(utf8_to_cp737("ΙΩΑΝΝΟΥ"));
  const auto c = t.find(utf8_to_cp737("ΝΙΚΟΛΑΟΥ ΜΑΡΙΑ"));
  // npos is the largest size_t, so a missing D would pass the a < d check; this rules it out
  // first.
  ASSERT_NE(d, std::string::npos);
  EXPECT_LT(a, d);
  EXPECT_LT(d, c);
}

TEST(PayrollList, DeletedRecordsAreLeftOutOfOlon) {
  ListRun run;
  // List order 0 is what marks a record as deleted. With A gone and B without gross, two employees
  // are left to print.
  run.employees.records[1].set_list_order(0);
  auto list = run.regular();
  list->run();
  EXPECT_EQ(list->printed(), 2);
  EXPECT_EQ(run.out.text().find(utf8_to_cp737("ΠΑΠΑΔΟΠΟΥΛΟΣ")), std::string::npos);
}

TEST(PayrollList, NegativeAmountEndsTheRunAfterTheEmployeesLines) {
  ListRun run;
  run.pay.pay["20001"].items[24] = -1;
  auto list = run.regular();
  try {
    list->run();
    FAIL() << "no end of the program";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exit_code, 5);
  }
  const std::string& t = run.out.text();
  EXPECT_NE(t.find(run.paper.sequences.underline_on + utf8_to_cp737("│ΠΕ2          998877")),
            std::string::npos);
  // 20001 is the second employee printed and fills the page for two, yet no carry-over line
  // follows, because the run ends right after his lines.
  EXPECT_EQ(t.find(utf8_to_cp737("ΣΕ  ΜΕΤΑΦΟΡΑ")), std::string::npos);
  EXPECT_EQ(run.hooks.calls.back(), "bank 20001");  // no XML block for it
}

TEST(PayrollList, QuarterlyEarningsPrintTheSecondTitleLineAndType02) {
  ListRun run;
  run.header.quarterly = true;
  run.options.quarterly = true;
  // Quarterly pay: the whole net in the first half, nothing in the second.
  for (auto& [reg, pay] : run.pay.pay) {
    pay.items[43] = pay.items[42];
    pay.items[44] = 0;
  }
  run.regular()->run();
  const std::string& t = run.out.text();
  const PrinterSequences& s = run.paper.sequences;
  EXPECT_NE(t.find("\r\n" + std::string(7, ' ') + s.wide_on +
                   utf8_to_cp737("Τ Ρ Ι Μ Η Ν Ω Ν   Α Π Ο Δ Ο Χ Ω Ν") + s.wide_off + "\r\n"),
            std::string::npos);
  // Column 16 of A's second line holds the whole net, the third line is blank there.
  EXPECT_NE(t.find(utf8_to_cp737("│1057.50│\r\n")), std::string::npos);
  EXPECT_NE(t.find(utf8_to_cp737("│142.50│       │") + s.underline_off), std::string::npos);
  // The receipt falls back to its one-column form.
  EXPECT_NE(t.find(utf8_to_cp737("ΜΑΡΤΙΟΣ 2010") + std::string(28, ' ') + "\r\n" +
                   utf8_to_cp737("Εγινε εξόφληση ποσού    2449.50 Ευρώ") + "    \r\n"),
            std::string::npos);
  // Index 2 is the first employee's XML call, after the start and his bank call; 02 stands where
  // the other runs have 00.
  EXPECT_EQ(run.hooks.calls[2], "xml 10234 02");
}

TEST(PayrollList, PickedEmployeesComeInTheOrderPickedElevenAPage) {
  ListRun run;
  // These are 0-based record numbers: D, B, then A, the reverse of their file order.
  testing::ScriptedPicker picker({3, 2, 1});
  run.picker = &picker;
  run.options.scope = ListScope::picked;
  auto list = run.regular();
  list->run();
  EXPECT_EQ(list->capacity(), 11);
  EXPECT_EQ(list->printed(), 2);  // B has no gross
  // The running number counts printed employees: B, picked between the two, uses none up, so A
  // gets 2.
  EXPECT_LT(run.out.text().find(utf8_to_cp737("│1  ΙΩΑΝΝΟΥ")), run.out.text().find(utf8_to_cp737("│2  ΠΑΠΑΔΟΠΟΥΛΟΣ")));
  EXPECT_EQ(run.out.text().find(utf8_to_cp737("ΣΕ  ΜΕΤΑΦΟΡΑ")), std::string::npos);
}

TEST(PayrollList, AnalysisModeBreaksDownEveryEmployeeThreeAPage) {
  ListRun run;
  run.options.mode = ListMode::analysis;
  run.regular()->run();
  const std::string& t = run.out.text();
  // Four employees in list order: a page end after the third and after the last.
  EXPECT_EQ(std::count(t.begin(), t.end(), '\f'), 2);
  const std::string first =
      utf8_to_cp737("ΔΗΜ. ΣΧΟΛΕΙΟ ΑΡΤΑΣ") + std::string(22 + 26, ' ') +
      utf8_to_cp737("ΜΑΡΤΙΟΣ 2010") + "\r\n" + std::string(25, ' ') +
      utf8_to_cp737("ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΕΩΡΓΙΟΣ (ΜΚ5)") + std::string(26, ' ') + "\r\n\r\n" +
      utf8_to_cp737("ΒΑΣΙΚΟΣ ΜΙΣΘΟΣ   1000.00   ΟΙΚΟΓΕΝ. ΠΑΡΟΧΗ    50.00   ΜΕΤΑΠΤΥΧΙΑΚΟ            \r\n");
  EXPECT_EQ(t.substr(0, first.size()), first);
  // An analysis hands nothing to the bank or XML hooks, so not even the start call is recorded.
  EXPECT_TRUE(run.hooks.calls.empty());
}

TEST(PayrollList, BonusListPostsIntoItsSlotAndPrintsItsTitle) {
  ListRun run;
  // The change has to reach the list through ctx, which was built earlier; the ΔΩΡΟ column title
  // checked below shows that it does.
  apply_bonus_item(run.catalogue);
  run.header.list_title = list_title(13, 2010);
  const ListKindRow& bonus = list_kind(ListKind::bonuses, Program::permpay);
  run.options.register_slot = bonus.register_slot(13);
  const std::unique_ptr<PayrollList> list = bonus.page_layout(run.ctx, run.options, run.sources(), {});
  list->run();
  // The posting pointer stays null in this run, so the slot is checked on the list itself and not
  // in a register.
  EXPECT_EQ(list->register_slot(), 13);
  EXPECT_EQ(list_file_name("SCH1", bonus.extension), "PRINTS\\SCH1.dor");
  const std::string& t = run.out.text();
  EXPECT_NE(t.find(utf8_to_cp737("ΔΩΡΟ ΠΑΣΧΑ 2010") + run.paper.sequences.condensed), std::string::npos);
  EXPECT_NE(t.find(utf8_to_cp737("│  ΔΩΡΟ │")), std::string::npos);
  EXPECT_NE(t.find(utf8_to_cp737("ΑΡΙΘ.ΚΩΔ.ΕΞΟΔΟΥ       0218    ΕΥΡΩ        2450.00")), std::string::npos);
}

// Keeps the register in memory, indexed by record number; a number past the count throws
// out_of_range from at().
struct MemoryRegister : RegisterFile {
  explicit MemoryRegister(std::size_t count) : records(count, RegisterRecord()) {}
  RegisterRecord read(std::size_t n) override { return records.at(n); }
  void write(std::size_t n, const RegisterRecord& r) override { records.at(n) = r; }
  std::vector<RegisterRecord> records;
};

TEST(PayrollList, PostingTwiceOverAllAsksOnceAtListOrderOne) {
  MemoryRegister file(4);
  int questions = 0;
  // Declared outside the loop, so the file and the posting carry over to the second pass, where
  // the answer false keeps the stored amounts of the employee asked about.
  RegisterPosting posting(file, [&] { ++questions; return false; });
  for (int pass = 0; pass < 2; ++pass) {
    // Between the runs the March slots are marked so that an overwrite shows.
    if (pass == 1)
      for (auto& r : file.records) r.set_amount(3, 0, r.is_slot_written(3) ? 1 : 0);
    ListRun run;
    run.posting = &posting;
    run.regular()->run();
  }
  EXPECT_EQ(questions, 1);  // the first pass found March empty
  // Ο at A (record 1, list_order 1) kept the earlier amounts; the others were overwritten.
  EXPECT_EQ(file.records[1].amount(3, 0), 1);
  // 800 and 650 replace the 1 written between the passes although the answer was false: it held
  // only for the record asked about.
  EXPECT_EQ(file.records[0].amount(3, 0), 800);
  EXPECT_EQ(file.records[3].amount(3, 0), 650);
  EXPECT_EQ(file.records[3].slot_mark(3), 1);
  EXPECT_EQ(file.records[2], RegisterRecord());  // no gross, never posted
}

TEST(PayrollList, PickedEmployeesAreEachAskedWhenAlreadyPosted) {
  MemoryRegister file(4);
  // Only the marks are set here, not the amounts, so the 650 found at the end comes from the
  // posting.
  for (auto& r : file.records) r.set_slot_mark(3, 1);
  int questions = 0;
  RegisterPosting posting(file, [&] { ++questions; return true; });
  ListRun run;
  testing::ScriptedPicker picker({0, 3});
  run.picker = &picker;
  run.posting = &posting;
  run.options.scope = ListScope::picked;
  run.regular()->run();
  // Two picked, two questions: in a picked run an answer does not settle the next employee, unlike
  // the run over all.
  EXPECT_EQ(questions, 2);
  EXPECT_EQ(file.records[3].amount(3, 0), 650);
}

}  // namespace
}  // namespace payroll
