/*
 * Compares the files written by the printout command with the bytes that the menu's own writer
 * gives for the same records. The fixture keeps the staff and register records both on disk, where
 * the command reads them, and in memory, where the writer is called directly, so a difference
 * points to how the command prepares the printing. Other tests cover the printer port, the PDF
 * beside the file, refused requests and subpay's differently sized records.
 */
#include "commands/printout_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/records/services_record_testing.h"
#include "pdf/pdf_testing.h"
#include "platform/printer_models.h"
#include "reports/register/register_printout_run.h"
#include "reports/register/register_printouts_testing.h"
#include "reports/register/substitute_employees.h"
#include "store/services_table.h"
#include "store/staff_file.h"
#include "store/subpay_office_testing.h"
#include "variants/subpay/subpay_catalogue.h"

namespace payroll {
namespace {

using testing::post;

// One service of permpay's teaching folder as the office leaves it (the card's texts and
// the employees' names padded with blanks): ΠΑΠΑΣ with January, February and the Easter
// bonus posted, ΝΙΚΑ with January alone. The register is of 2010; today is 10/01/2011.
class PrintoutCommand : public ::testing::Test {
 protected:
  PrintoutCommand() {
    ServicesRecord card;
    card.set_title("1ο ΔΗΜ.ΣΧΟΛΕΙΟ ΑΘΗΝΩΝ"_cp);
    card.set_file_name("SCH1");
    card.set_city("ΑΘΗΝΑ"_cp);
    card.set_clearing_officer("ΝΙΚΟΥ ΕΛΕΝΗ"_cp);
    service_ = padded_as_the_card_leaves_it(card);
    ServicesTable table;
    table.append(service_);
    root_.write("sxoleia/sxoleia.dat", table.file_bytes());
    EmployeeRecord papas = testing::person("ΠΑΠΑΣ               ", "ΝΙΚΟΣ         ");
    papas.set_record_no(1);
    EmployeeRecord nika = testing::person("ΝΙΚΑ                ", "ΜΑΡΙΑ         ");
    nika.set_list_order(2);
    nika.set_record_no(2);
    RegisterRecord first, second;
    // The amounts are consistent, which keeps the printed totals plausible: item 14 less item 41
    // gives item 42, here 1200 - 150 = 1050. For the second employee 900 - 12.5 = 887.5.
    post(first, 1, {{0, 1000}, {14, 1200}, {41, 150}, {42, 1050}});
    post(first, 2, {{0, 1000}, {14, 1200}, {41, 150}, {42, 1050}});
    post(first, 13, {{0, 400}, {14, 400}, {42, 360}});
    post(second, 1, {{0, 900}, {14, 900}, {19, 12.5}, {42, 887.5}});
    staff_ = {papas, nika};
    registers_ = {first, second};
    // The same vectors serve the files and the in-memory comparison, so a change to the data above
    // reaches both sides.
    root_.write("sxoleia/SCH1.eap", employee_file_bytes(staff_));
    std::string mtr;
    // Register records follow the order of the staff records: the two files are matched by
    // position.
    for (const RegisterRecord& r : registers_) mtr.append(r.bytes().begin(), r.bytes().end());
    root_.write("sxoleia/mhtr/SCH1.mtr", mtr);
    // Created here because the set-up builds the office by hand, without the command that
    // initialises an installation.
    root_.make_folders("sxoleia/prints");
  }
  // Clears both streams, so the assertions after a call see that call's text alone.
  int run(std::vector<std::string> arguments, Program program = Program::permpay) {
    out_.str("");
    err_.str("");
    return run_printout_command(arguments, program, root_.path(), out_, err_, clock_);
  }
  /// What the menu's writer prints of the same files with the menu's choices.
  std::string menu_bytes(RegisterPrintout printout, std::vector<std::size_t> positions, int slot,
                         bool vertical_lines = true) {
    // The positions here are 0-based record indexes, unlike the 1-based ones of --positions: the
    // arguments 2,1 correspond to {1, 0}.
    testing::MemoryEmployees employees;
    employees.records = staff_;
    testing::MemoryRegister register_file;
    register_file.records = registers_;
    return printed(printout, service_, permpay_catalogue({}), employees, register_file, positions,
                   slot, vertical_lines, Program::permpay);
  }
  static std::string printed(RegisterPrintout printout, const ServicesRecord& service,
                             const PayItemsCatalogue& catalogue, EmployeeFile& employees,
                             RegisterFile& register_file, const std::vector<std::size_t>& positions,
                             int slot, bool vertical_lines, Program program) {
    StringOutput out;
    const PrinterSequences sequences = printer_sequences(PrinterModel::epson);
    // 2010 and 2011 are the printout's year and the one after it. They match the command's default
    // under the fixture's clock, so a test run on another date needs its own --year or another
    // clock.
    const RegisterPrintoutContext ctx{out, service, sequences, catalogue, 2010, 2011,
                                      vertical_lines, false, true, program};
    // Hands out the indexes in the given order and then nullopt. An empty list means nobody here,
    // whereas the command's picker takes it as everybody, so callers must name every record.
    struct Picked : EmployeePicker {
      std::vector<std::size_t> at;
      std::size_t next_ = 0;
      std::optional<std::size_t> next() override {
        return next_ < at.size() ? std::optional<std::size_t>(at[next_++]) : std::nullopt;
      }
    } picked;
    picked.at = positions;
    // The second value says that no employees were picked, even when positions are passed. The
    // kinds compared through this helper come out the same either way; a fund statement does not,
    // and its test builds its own choices.
    const PrintoutChoices choices{false, false, "ΥΠΑΙΘ", [slot] { return std::optional<int>(slot); }};
    print_register_printout(printout, ctx, {employees, register_file}, picked, choices);
    return out.text();
  }

  testing::TempFolder root_;
  ServicesRecord service_;
  std::vector<EmployeeRecord> staff_;
  std::vector<RegisterRecord> registers_;
  FixedClock clock_{Date{10, 1, 2011}};
  std::ostringstream out_, err_;
};

// Each kind into PRINTS\SCH1.<ext>, byte for byte what the menu's writer prints of the same
// files: every record, or those of --positions in their order.
TEST_F(PrintoutCommand, EachKindWritesTheMenusBytesIntoItsFile) {
  // `records` holds the indexes expected from the arguments, with both employees spelled out where
  // no positions are given. `lines` is true unless a case turns the vertical lines off.
  const struct Case {
    std::vector<std::string> arguments;
    RegisterPrintout printout;
    std::vector<std::size_t> records;
    int slot;
    const char* file;
    bool lines = true;
  } cases[] = {
      {{"register"}, RegisterPrintout::register_printout, {0, 1}, 0, "SCH1.mht"},
      {{"year-certificates", "--positions", "2,1"}, RegisterPrintout::year_certificate, {1, 0}, 0, "SCH1.beb"},
      {{"slot-certificates", "--slot", "13", "--positions", "1"}, RegisterPrintout::slot_certificate, {0}, 13,
       "SCH1.beb"},
      {{"statistics", "--no-lines"}, RegisterPrintout::statistics, {0, 1}, 0, "SCH1.sta", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments[0]);
    std::vector<std::string> arguments = c.arguments;
    // The code is given in lower case on purpose: the service must still be found, and the file
    // must bear the code as the card has it, SCH1.
    arguments.insert(arguments.end(), {"--service", "sch1"});
    ASSERT_EQ(run(arguments), 0) << err_.str();
    const std::string expected = menu_bytes(c.printout, c.records, c.slot, c.lines);
    // Without this an empty file would equal an empty expectation and the comparison would prove
    // nothing.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(root_.read(std::string("sxoleia/prints/") + c.file), expected);
    // The count in the summary must equal the number of records printed, so 1 for the single slot
    // certificate and 2 for the rest.
    EXPECT_EQ(out_.str(), "Εργαζόμενοι     : " + std::to_string(c.records.size()) +
                              "\nΑρχεία:\n  prints\\" + c.file + "\n");
  }
}

// The fund statement of picked employees prints their rows alone, as the menu's does.
TEST_F(PrintoutCommand, PickedFundStatementIsRowsAlone) {
  ASSERT_EQ(run({"teady-statement", "--service", "SCH1", "--positions", "2"}), 0) << err_.str();
  testing::MemoryEmployees employees;
  employees.records = staff_;
  testing::MemoryRegister register_file;
  register_file.records = registers_;
  StringOutput out;
  const PrinterSequences sequences = printer_sequences(PrinterModel::epson);
  const PayItemsCatalogue catalogue = permpay_catalogue({});
  const RegisterPrintoutContext ctx{out, service_, sequences, catalogue, 2010, 2011};
  // Gives index 1 once and then ends, the counterpart of --positions 2.
  struct Second : EmployeePicker {
    bool done = false;
    std::optional<std::size_t> next() override {
      if (done) return std::nullopt;
      done = true;
      return 1;
    }
  } second;
  // The `true` marks the employees as picked, as the command does whenever --positions is present;
  // this is what leaves the rows alone.
  print_register_printout(RegisterPrintout::teady_statement, ctx, {employees, register_file}, second,
                          {false, true, "", {}});
  EXPECT_EQ(root_.read("sxoleia/prints/SCH1.tar"), out.text());
}

// On the printer: the port of the option words receives the model's initialisation, then
// the menu's bytes.
TEST_F(PrintoutCommand, OnThePrinterOfTheOptionWords) {
  // Redirects the second port to a file in the temporary folder, where the test can read what a
  // printer would have received.
  root_.write("installation.conf", "lpt2 = file: " + (root_ / "lpt2.out") + "\n");
  ASSERT_EQ(run({"register", "--service", "SCH1", "--output", "printer", "LPT2"}), 0) << err_.str();
  EXPECT_EQ(root_.read("lpt2.out"), menu_bytes(RegisterPrintout::register_printout, {0, 1}, 0));
  // No file list follows the count, because nothing was written to the prints folder.
  EXPECT_EQ(out_.str(), "Εργαζόμενοι     : 2\n");
}

// --output pdf: the menu's bytes in the file, as the printer model "PDF" prints them (the
// Epson sequences), and beside it their PDF, one page for each employee's certificate.
TEST_F(PrintoutCommand, AsPdfBesideItsFile) {
  ASSERT_EQ(run({"year-certificates", "--service", "SCH1", "--output", "pdf"}), 0) << err_.str();
  // The plain file must stay identical to the ordinary one: asking for a PDF adds a second file
  // and leaves the first unchanged.
  EXPECT_EQ(root_.read("sxoleia/prints/SCH1.beb"), menu_bytes(RegisterPrintout::year_certificate, {0, 1}, 0));
  EXPECT_NE(out_.str().find("prints\\SCH1.beb.pdf"), std::string::npos) << out_.str();
  const std::string pdf = (root_ / "sxoleia/prints/SCH1.beb.pdf");
  EXPECT_EQ(testing::pdf_info(pdf).pages, 2);
  const std::string text = testing::pdf_text(pdf);
  for (const char* shown : {"ΠΑΠΑΣ", "ΝΙΚΑ"}) EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
}

TEST_F(PrintoutCommand, BadRequestsWriteNothing) {
  // The cases cover a kind that no program has, one that subpay lacks, a missing slot, an unwanted
  // slot, a position past the end and an unknown output. The subpay case needs no subpay folder,
  // since the kind is checked before the installation is opened.
  const struct {
    std::vector<std::string> arguments;
    Program program;
    std::string message;
  } cases[] = {
      {{"payroll-lists", "--service", "SCH1"}, Program::permpay,
       "\"payroll-lists\" is not a printout: register, year-certificates, slot-certificates, "
       "termination-requests, teady-statement, mtpy-loan-statement, tsmede-statement, statistics, "
       "certificates-summary"},
      {{"teady-statement", "--service", "ANA1"}, Program::subpay,
       "\"teady-statement\" is not a printout: register, year-certificates, slot-certificates, statistics"},
      {{"slot-certificates", "--service", "SCH1"}, Program::permpay, "slot-certificates needs --slot"},
      {{"register", "--service", "SCH1", "--slot", "3"}, Program::permpay,
       "--slot is taken only by the one-slot printouts"},
      {{"register", "--service", "SCH1", "--positions", "3"}, Program::permpay,
       "--positions: the service has 2 employees"},
      {{"register", "--service", "SCH1", "--output", "paper"}, Program::permpay,
       "--output is file, printer or pdf, not \"paper\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(run(c.arguments, c.program), 2);
    // Only the first line is compared, so whatever the frame prints after the message does not
    // matter here.
    EXPECT_EQ(err_.str().substr(0, err_.str().find('\n')), "--printout: " + c.message);
    EXPECT_EQ(out_.str(), "");
  }
  // Checked once after the loop: a file left by any of the cases would show.
  EXPECT_TRUE(std::filesystem::is_empty(root_ / "sxoleia/prints"));
}

// subpay's printouts over its 400-byte records and 39-item register, as its menu reads them.
TEST_F(PrintoutCommand, SubpaysRegisterPrintoutAndCertificatesFromItsFolder) {
  testing::write_substitutes_office(root_);
  const std::vector<SubpayRecord> staff = testing::padded_substitutes();
  // Three records for three substitutes, the middle one left without a posted slot, so the
  // printouts also meet an employee with nothing in the register.
  std::vector<RegisterRecord> registers(3, RegisterRecord(kSubpayItemCount));
  // The instalments add up to the amount paid: 310 + 310 = 620, and below 220 + 220 = 440.
  post(registers[0], 1, {{0, 700}, {11, 700}, {15, 790}, {36, 620}, {37, 310}, {38, 310}});
  post(registers[2], 1, {{0, 500}, {11, 500}, {15, 560}, {36, 440}, {37, 220}, {38, 220}});
  std::string mtr;
  for (const RegisterRecord& r : registers) mtr.append(r.bytes().begin(), r.bytes().end());
  root_.write("anapl/mhtr/ANA1.mtr", mtr);
  testing::MemoryEmployees employees;
  // The shared writer works on employee records, so each substitute is converted first; the order
  // is kept to stay in step with the registers.
  for (const SubpayRecord& r : staff) employees.records.push_back(substitute_identity(r));
  testing::MemoryRegister register_file;
  register_file.records = registers;
  const ServicesRecord card = testing::substitutes_service("12345");
  for (const auto& [kind, printout, file] :
       {std::tuple{"register", RegisterPrintout::register_printout, "ANA1.mht"},
        std::tuple{"year-certificates", RegisterPrintout::year_certificate, "ANA1.beb"}}) {
    SCOPED_TRACE(kind);
    // The year is given explicitly to agree with the 2010 that the direct printing uses.
    ASSERT_EQ(run({kind, "--service", "ANA1", "--year", "2010"}, Program::subpay), 0) << err_.str();
    // All three indexes are passed, the unposted one included, because the command without
    // positions also offers every record and leaves the writer to decide what to print.
    EXPECT_EQ(root_.read(std::string("anapl/prints/") + file),
              printed(printout, card, subpay_catalogue(false), employees, register_file, {0, 1, 2}, 0,
                      true, Program::subpay));
  }
}

}  // namespace
}  // namespace payroll
