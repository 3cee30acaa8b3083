#include "reports/lists/list_kinds.h"
#include "reports/lists/list_kind_table.h"

#include <gtest/gtest.h>

#include <memory>

#include "reports/lists/list_testing.h"

namespace payroll {
namespace {

using testing::FixtureEmployees;
using testing::FixturePay;
using testing::RecordingHooks;

std::string cp(std::string_view utf8) { return utf8_to_cp737(utf8); }

// A register file of four records in memory.
struct MemoryRegister : RegisterFile {
  RegisterRecord read(std::size_t n) override { return records.at(n); }
  void write(std::size_t n, const RegisterRecord& r) override { records.at(n) = r; }
  std::vector<RegisterRecord> records = std::vector<RegisterRecord>(4, RegisterRecord());
};

// The four-employee service printed as one kind of list over the fixed fixture pay.
struct KindRun {
  explicit KindRun(ListKind kind) : kind(kind) {
    header.list_title = list_kind(kind, Program::permpay).list_title(3, 2010, "");
    header.heading_title = std::string(list_kind(kind, Program::permpay).heading_title);
    options.posting = list_kind(kind, Program::permpay).posting;
    options.register_slot = list_kind(kind, Program::permpay).register_slot(3);
    options.pay_month = 3;
  }
  std::unique_ptr<PayrollList> list() {
    const ListSources sources{employees, pay, hooks, posting, nullptr, {}, {}};
    ListRequest request;
    request.kind = kind;
    request.period = 3;
    return list_kind(kind, Program::permpay).page_layout(ctx, options, sources, request);
  }

  ListKind kind;
  StringOutput out;
  ListPaper paper = list_paper(false, PrinterModel::hp_laser, false);
  ListHeader header = testing::fixture_header();
  PayItemsCatalogue catalogue = permpay_catalogue({});
  ListContext ctx{out, paper, header, catalogue};
  ListOptions options{ListMode::list, ListScope::all, false, 2};
  FixtureEmployees employees;
  FixturePay pay;
  RecordingHooks hooks;
  RegisterPosting* posting = nullptr;
};

std::size_t replace_all(std::string& text, const std::string& from, const std::string& to) {
  std::size_t count = 0;
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
    ++count;
  }
  return count;
}

// The kinds print the regular payroll's pages (checked byte for byte against the golden
// lists elsewhere) under their own document title and list title: the title line ends in
// column 40, the list title is right-aligned in 42 after the 30 of "ΓΙΑ ΤΗ ΔΟΥ …", the
// receipt's instalment titles are left-aligned in 40, the credit note's title follows 30
// blanks.
TEST(ListKinds, EachKindPrintsTheFixtureUnderItsTitles) {
  KindRun regular(ListKind::regular);
  regular.list()->run();
  const PrinterSequences& s = regular.paper.sequences;
  const std::string want_heading =
      std::string(19, ' ') + s.wide_on + cp("ΜΙΣΘΟΔΟΤΙΚΗ ΚΑΤΑΣΤΑΣΗ") + s.wide_off;
  const std::string fund = cp("ΓΙΑ ΤΗ ΔΟΥ ΑΡΤΑΣ ΚΕΝΤΡΟ       ");
  const std::string want_fund = fund + std::string(30, ' ') + cp("ΜΑΡΤΙΟΣ 2010");
  const std::string want_receipt =
      cp("ΜΑΡΤΙΟΣ 2010 Α'15ήμερο                  ΜΑΡΤΙΟΣ 2010 Β'15ήμερο                  ");
  const std::string want_credit = "\r\n" + std::string(30, ' ') + cp("ΜΑΡΤΙΟΣ 2010") + "\r\n";

  const struct {
    ListKind kind;
    std::string heading, fund, receipt, credit;
  } cases[] = {
      {ListKind::strike,
       std::string(17, ' ') + s.wide_on + cp("ΚΡΑΤΗΣΕΙΣ ΛΟΓΩ ΑΠΕΡΓΙΑΣ") + s.wide_off,
       fund + std::string(20, ' ') + cp("ΜΑΡΤΙΟΣ 2010 (Απεργία)"),
       cp("ΜΑΡΤΙΟΣ 2010 (Απεργία) Α'15ήμερο        ΜΑΡΤΙΟΣ 2010 (Απεργία) Β'15ήμερο        "),
       "\r\n" + std::string(30, ' ') + cp("ΜΑΡΤΙΟΣ 2010 (Απεργία)") + "\r\n"},
      {ListKind::special_fees,  // a title longer than 40 starts in column 1
       s.wide_on + cp("ΚΑΤΑΣΤΑΣΗ ΕΠΙΔΟΜΑΤΟΣ ΕΙΔΙΚΗΣ ΑΠΑΣΧΟΛΗΣΗΣ ΥΠΑΛΛΗΛΩΝ") + s.wide_off,
       fund + std::string(17, ' ') + cp("ΝΟΜ.ΑΥΤΟΔΙΟΙΚΗΣΗΣ ΜΑΡΤΙΟΣ"),
       cp("ΝΟΜ.ΑΥΤΟΔΙΟΙΚΗΣΗΣ ΜΑΡΤΙΟΣ Α'15ήμερο     ΝΟΜ.ΑΥΤΟΔΙΟΙΚΗΣΗΣ ΜΑΡΤΙΟΣ Β'15ήμερο     "),
       "\r\n" + std::string(30, ' ') + cp("ΝΟΜ.ΑΥΤΟΔΙΟΙΚΗΣΗΣ ΜΑΡΤΙΟΣ") + "\r\n"},
  };
  for (const auto& c : cases) {
    std::string want = regular.out.text();
    EXPECT_EQ(replace_all(want, want_heading, c.heading), 2u);  // two pages
    EXPECT_EQ(replace_all(want, want_fund, c.fund), 2u);
    EXPECT_EQ(replace_all(want, want_receipt, c.receipt), 1u);
    EXPECT_EQ(replace_all(want, want_credit, c.credit), 1u);
    KindRun run(c.kind);
    run.list()->run();
    const std::string got = run.out.text();
    std::size_t at = 0;
    while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
    EXPECT_TRUE(got == want) << static_cast<int>(c.kind) << " at byte " << at << "\nwant: "
                             << cp737_to_utf8(want.substr(at > 60 ? at - 60 : 0, 140))
                             << "\ngot:  " << cp737_to_utf8(got.substr(at > 60 ? at - 60 : 0, 140));
  }
}

// The yearly increase lists all employees in file order: C (list_order 3), A (1), then D
// (4); B earns nothing and is not printed. Its list title is its own.
TEST(ListKinds, YearlyIncreaseInFileOrder) {
  KindRun increase(ListKind::yearly_increase);
  increase.list()->run();
  const std::string text = increase.out.text();
  const std::size_t c = text.find(cp("│1  ΝΙΚΟΛΑΟΥ ΜΑΡΙΑ  │"));
  const std::size_t a = text.find(cp("│2  ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΕΩ│"));
  const std::size_t d = text.find(cp("│3  ΙΩΑΝΝΟΥ ΚΩΣΤΑΣ  │"));
  EXPECT_NE(c, std::string::npos) << cp737_to_utf8(text);
  EXPECT_LT(c, a);
  EXPECT_LT(a, d);
  EXPECT_EQ(text.find(cp("ΒΑΣΙΛΕΙΟΥ")), std::string::npos);
  // "ΓΙΑ ΤΗ ΔΟΥ " + the treasury in 30, the title right-aligned in 42.
  EXPECT_NE(text.find(cp("ΓΙΑ ΤΗ ΔΟΥ ΑΡΤΑΣ ΚΕΝΤΡΟ") + std::string(7 + 17, ' ') +
                      cp("ΑΥΞΗΣΗ ΕΤΟΥΣ ΜΑΡΤΙΟΣ 2010")),
            std::string::npos);
  EXPECT_EQ(increase.hooks.calls.front(), "start");
  EXPECT_EQ(increase.hooks.calls[1], "bank 20001");
}

TEST(ListKinds, ExtensionsAndTitles) {
  const struct {
    ListKind kind;
    int period;
    const char* extension;
    const char* title;
  } cases[] = {
      {ListKind::regular, 3, "mis", "ΜΑΡΤΙΟΣ 2010"},
      {ListKind::bonuses, 13, "dor", "ΔΩΡΟ ΠΑΣΧΑ 2010"},
      {ListKind::strike, 11, "apr", "ΝΟΕΜΒΡΙΟΣ 2010 (Απεργία)"},
      {ListKind::overtime, 3, "ype", "ΕΚΤΑΚΤΕΣ ΩΡΕΣ"},
      {ListKind::special_fees, 5, "eid", "ΝΟΜ.ΑΥΤΟΔΙΟΙΚΗΣΗΣ ΜΑΙΟΣ"},
      {ListKind::yearly_increase, 5, "die", "ΑΥΞΗΣΗ ΕΤΟΥΣ ΜΑΙΟΣ 2010"},
      {ListKind::back_pay, 5, "dia", "ΑΝΑΔΡΟΜΙΚΑ ΜΑΙΟΣ 2010"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(list_kind(c.kind, Program::permpay).extension, c.extension);
    EXPECT_EQ(cp737_to_utf8(list_kind(c.kind, Program::permpay).list_title(c.period, 2010, cp("ΕΚΤΑΚΤΕΣ ΩΡΕΣ"))),
              c.title);
  }
  KindRun strike(ListKind::strike), fees(ListKind::special_fees);
  EXPECT_EQ(strike.list()->register_slot(), 3);
  EXPECT_EQ(fees.list()->register_slot(), kSpecialFeesSlot);
}

TEST(ListKinds, EachProgramHasItsOwnKinds) {
  const struct {
    Program program;
    ListKind kind;
    bool has;
  } cases[] = {
      {Program::permpay, ListKind::strike, true},
      {Program::permpay, ListKind::back_pay, true},
      {Program::permpay, ListKind::leave_compensation, false},
      {Program::subpay, ListKind::strike, false},
      {Program::subpay, ListKind::leave_compensation, true},
      {Program::subpay, ListKind::yearly_increase, true},
      {Program::subpay, ListKind::back_pay, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(has_list_kind(c.kind, c.program), c.has)
        << static_cast<int>(c.kind) << " in " << (c.program == Program::subpay ? "subpay" : "permpay");
}

// Special fees are added into slot 18 at every run, never asked about; the differences go
// to the first free difference slot, booked to the month before the payroll month.
TEST(ListKinds, RegisterPostingsByKind) {
  MemoryRegister file;
  int questions = 0;
  RegisterPosting posting(file, [&] { ++questions; return true; });
  for (int run = 0; run < 2; ++run) {
    KindRun fees(ListKind::special_fees);
    fees.posting = &posting;
    fees.list()->run();
  }
  EXPECT_EQ(questions, 0);
  // Record 1 is employee A (gross 1200.00); record 2 (B) earns nothing and is not posted.
  EXPECT_EQ(file.records[1].slot_mark(kSpecialFeesSlot), 2);
  EXPECT_DOUBLE_EQ(file.records[1].slot_amounts(kSpecialFeesSlot)[14], 2400);
  EXPECT_EQ(file.records[2].slot_mark(kSpecialFeesSlot), 0);

  // The yearly increase posts every employee of its list, B without an amount too; the
  // deleted ones are not in it.
  KindRun increase(ListKind::yearly_increase);
  increase.employees.records.push_back(testing::fixture_employee(0, "ΔΙΑΓΡΑΜΜΕΝΟΣ", "Α", "99",
                                                                 1, "ΠΕ70", ""));
  file.records.emplace_back();
  increase.posting = &posting;
  increase.list()->run();
  EXPECT_EQ(file.records[0].slot_mark(25), 2);  // booked to February
  EXPECT_DOUBLE_EQ(file.records[0].slot_amounts(25)[14], 825);
  EXPECT_EQ(file.records[2].slot_mark(25), 2);
  EXPECT_DOUBLE_EQ(file.records[2].slot_amounts(25)[14], 0);
  EXPECT_EQ(file.records[4].slot_mark(25), 0);
  EXPECT_EQ(questions, 0);
}

}  // namespace
}  // namespace payroll
