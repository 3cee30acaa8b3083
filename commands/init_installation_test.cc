/*
 * Drives both commands in-process on a temporary folder made for each test, and judges them by the
 * status returned, the text on err and the sizes and bytes of the files left behind. A test goes
 * through `run`, which picks the command and empties both streams, so out_ and err_ tell of the
 * latest call alone. The files are then read back through the store's own readers or measured
 * against record sizes. Several tests run a command more than once on one folder, so the order of
 * their calls matters.
 */
#include "commands/init_installation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "core/base/cp737.h"
#include "core/records/services_record.h"
#include "store/installation_folder.h"
#include "store/installation_settings.h"
#include "store/settings.h"
#include "store/settings_file.h"
#include "store/whole_file.h"

namespace payroll {
namespace fs = std::filesystem;
namespace {

class InitInstallationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the six X's, so the pattern must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/init_installation_XXXXXX";
    root_ = mkdtemp(pattern);
  }
  void TearDown() override { fs::remove_all(root_); }

  // A leading "--settings" picks change_settings and is dropped, since that command takes what
  // follows its flag; anything else, the empty list included, goes to init_installation as it
  // stands. `program` reaches only init_installation.
  int run(std::vector<std::string> args, Program program = Program::permpay) {
    out_.str("");
    err_.str("");
    if (!args.empty() && args[0] == "--settings") {
      args.erase(args.begin());
      return change_settings(args, out_, err_);
    }
    return init_installation(args, program, out_, err_);
  }
  SettingsLines settings_lines() {
    return decode_settings_file(read_whole_file(root_ / kSettingsFileName));
  }

  fs::path root_;
  std::ostringstream out_, err_;
};

// Started where there is no settings file, the program names it and how to make one.
TEST_F(InitInstallationTest, AFolderWithoutTheSettingsFileIsNoInstallation) {
  EXPECT_EQ(not_an_installation(root_, Program::subpay),
            "subpay: " + (root_ / "main1.dat").string() +
                " is missing, so this folder is no installation.\n"
                "Make one with \"subpay --init DIR\" (\"subpay --init DIR --demo\" for a demo "
                "office) and start subpay in DIR.\n");
  // office does not exist yet: --init makes the folder it is given.
  ASSERT_EQ(run({(root_ / "office").string()}), 0);
  EXPECT_EQ(not_an_installation(root_ / "office", Program::permpay), "");
}

TEST_F(InitInstallationTest, FreshInstallationHasEveryFolderAndAnEmptyAccessCode) {
  fs::path dir = root_ / "office";
  ASSERT_EQ(run({dir.string()}), 0) << err_.str();
  for (const char* folder : {"xml", "euro", "sxoleia/mhtr", "sxoleia/prints", "dioik/mhtr",
                             "dioik/prints"})
    EXPECT_TRUE(fs::is_directory(dir / folder)) << folder;
  // The empty list is a file of zero bytes, not a missing file.
  EXPECT_EQ(fs::file_size(dir / "sxoleia/sxoleia.dat"), 0u);
  EXPECT_EQ(fs::file_size(dir / "dioik/sxoleia.dat"), 0u);
  root_ = dir;
  SettingsLines lines = settings_lines();
  EXPECT_TRUE(make_settings(lines, "", {}).access_code.none());
  EXPECT_EQ(lines[6], "14");
  InstallationSettings s = parse_installation_settings(
      read_whole_file(dir / kInstallationSettingsName), "installation.conf");
  EXPECT_TRUE(year_end_code_accepts(s, "ΒΡΑΧΟΙ"_cp));
  EXPECT_TRUE(year_end_code_accepts(s, "VRAXOI"));
  // anapl is subpay's folder, so permpay's --init must not make it.
  EXPECT_FALSE(fs::exists(dir / "anapl"));
}

TEST_F(InitInstallationTest, DemoOfficeAndASecondProgramInTheSameInstallation) {
  ASSERT_EQ(run({root_.string(), "--demo"}), 0) << err_.str();
  EXPECT_EQ(fs::file_size(root_ / "sxoleia/sxoleia.dat"), 3 * ServicesRecord::kSize);
  EXPECT_EQ(fs::file_size(root_ / "dioik/sxoleia.dat"), ServicesRecord::kSize);
  // Every employee has its register record: both files number the records alike.
  std::uintmax_t employees = fs::file_size(root_ / "sxoleia/DIM1VOL.eap") / 514;
  // With no employees the register's expected size would be 0 too, and its check below would prove
  // nothing.
  EXPECT_GT(employees, 0u);
  // The count above is a truncating division, so a torn tail would show only in the remainder.
  EXPECT_EQ(fs::file_size(root_ / "sxoleia/DIM1VOL.eap") % 514, 0u);
  EXPECT_EQ(fs::file_size(root_ / "sxoleia/mhtr/DIM1VOL.mtr"), employees * 6775);
  // The line breaks on both sides make the match a whole line, not the end of a longer key or a
  // part of a comment.
  EXPECT_NE(read_whole_file(root_ / kInstallationSettingsName)
                .find("\nsepa_debtor_iban = GR1601101250000000012300695\n"),
            std::string::npos);

  std::string settings_before = read_whole_file(root_ / kSettingsFileName);
  // The root already holds permpay's files; subpay must add its own pair of folders and leave
  // main1.dat byte for byte as it was.
  ASSERT_EQ(run({root_.string(), "--demo"}, Program::subpay), 0) << err_.str();
  EXPECT_EQ(read_whole_file(root_ / kSettingsFileName), settings_before);  // kept
  EXPECT_EQ(fs::file_size(root_ / "anapl/sxoleia.dat"), 3 * ServicesRecord::kSize);
  EXPECT_TRUE(fs::is_directory(root_ / "danapl/mhtr"));
  // Four substitutes a service, each with its 5875-byte register record.
  EXPECT_EQ(fs::file_size(root_ / "anapl/DIM1VOL.eap"), 4u * 400);
  EXPECT_EQ(fs::file_size(root_ / "anapl/mhtr/DIM1VOL.mtr"), 4u * 5875);
  EXPECT_EQ(fs::file_size(root_ / "danapl/DIOIKVOL.eap"), 4u * 400);

  // A demo run over an office in use leaves its services list alone.
  write_whole_file(root_ / "sxoleia/sxoleia.dat", std::string(166, 'x'));
  // The status is 0 although the list is not the demo's: keeping a file is no error.
  ASSERT_EQ(run({root_.string(), "--demo"}), 0);
  EXPECT_EQ(read_whole_file(root_ / "sxoleia/sxoleia.dat"), std::string(166, 'x'));
}

// One service of N employees, or of N substitutes for subpay: 1500 records of the program's
// size, an empty register record each (permpay 25 slots of 1 + 45 x 6 bytes, subpay 25 of
// 1 + 39 x 6), the last listed 1500th, and no administrative services.
TEST_F(InitInstallationTest, DemoOfficeWithOneLargeServiceForBenchmarks) {
  // The expected register sizes work out as 25 x 271 = 6775 and 25 x 235 = 5875.
  const struct {
    Program program;
    const char* teaching;
    const char* administrative;
    std::uintmax_t record, register_record;
  } cases[] = {{Program::permpay, "sxoleia", "dioik", 514, 6775},
               {Program::subpay, "anapl", "danapl", 400, 5875}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.teaching);
    // Clears the ground between the two programs, so that neither finds files kept from the other;
    // --init then makes root_ again.
    fs::remove_all(root_);
    ASSERT_EQ(run({root_.string(), "--demo", "--employees", "1500"}, c.program), 0) << err_.str();
    const fs::path folder = root_ / c.teaching;
    EXPECT_EQ(fs::file_size(folder / "sxoleia.dat"), ServicesRecord::kSize);
    const std::string staff = read_whole_file(folder / "DIM1VOL.eap");
    // Fatal on a mismatch, since `staff` is indexed at its last record below.
    ASSERT_EQ(staff.size(), 1500u * c.record);
    EXPECT_EQ(fs::file_size(folder / "mhtr/DIM1VOL.mtr"), 1500u * c.register_record);
    EXPECT_EQ(fs::file_size(root_ / c.administrative / "sxoleia.dat"), 0u);
    // list_order is the record's first word, little-endian.
    const std::size_t last = 1499 * c.record;
    // 1500 is 0x05DC, stored as DC 05: 220 + 5 x 256. Without the casts DC could be a negative
    // char and spoil the sum.
    EXPECT_EQ(static_cast<unsigned char>(staff[last]) | static_cast<unsigned char>(staff[last + 1]) << 8,
              1500);
  }
}

TEST_F(InitInstallationTest, BadArguments) {
  EXPECT_EQ(run({}), 2);
  EXPECT_EQ(run({root_.string(), "--bogus"}), 2);
  EXPECT_EQ(run({root_.string(), "other"}), 2);
  // err_ holds the message of the call just before, the one with the stray word.
  EXPECT_NE(err_.str().find("usage: permpay --init DIR [--demo [--employees N]]"), std::string::npos);
  EXPECT_EQ(run({root_.string(), "--employees", "10"}), 2);  // only with --demo
  EXPECT_EQ(run({root_.string(), "--demo", "--employees", "0"}), 2);
  // 65536 is one more than the 16-bit list_order can number.
  EXPECT_EQ(run({root_.string(), "--demo", "--employees", "65536"}), 2);
  EXPECT_EQ(run({root_.string(), "--demo", "--employees", "12x"}), 2);
  EXPECT_EQ(run({"--settings", root_.string(), "--organisation"}), 2);
  EXPECT_EQ(run({"--settings", root_.string(), "--colour", "red"}), 2);
  // CP737 has no such characters, so the text cannot be stored.
  EXPECT_EQ(run({"--settings", root_.string(), "--banner-1", "日本"}), 2);
  EXPECT_EQ(run({"--settings", root_.string(), "--year-end-code", ""}), 2);
  EXPECT_FALSE(fs::exists(root_ / kSettingsFileName));  // nothing written
  write_whole_file(root_ / "plain-file", "");
  // A plain file stands in the middle of the path, so the folder cannot be made: a host error,
  // status 1, though the arguments are well formed.
  EXPECT_EQ(run({(root_ / "plain-file" / "office").string()}), 1);  // not a folder
  EXPECT_NE(err_.str().find("--init: "), std::string::npos);
}

TEST_F(InitInstallationTest, SettingsCommandRewritesTheGivenLines) {
  ASSERT_EQ(run({root_.string()}), 0);
  ASSERT_EQ(run({"--settings", root_.string(), "--organisation", "ΔΙΕΥΘΥΝΣΗ Π.Ε. ΧΑΝΙΩΝ",
                 "--access-code", "abc", "--employees-per-page", "12"}),
            0)
      << err_.str();
  SettingsLines lines = settings_lines();
  EXPECT_EQ(lines[0], "ΔΙΕΥΘΥΝΣΗ Π.Ε. ΧΑΝΙΩΝ"_cp);
  EXPECT_EQ(lines[2], "ΜΟΝΙΜΩΝ"_cp);  // untouched
  Settings s = make_settings(lines, "", {});
  EXPECT_EQ(s.access_code.length, 3);
  // The code was set in small letters and is accepted in capitals.
  EXPECT_TRUE(access_code_accepts(s.access_code, "ABC"));
  EXPECT_EQ(s.employees_per_page, 12);

  ASSERT_EQ(run({"--settings", root_.string(), "--year-end-code", "ΚΛΕΙΣΙΜΟ"}), 0);
  InstallationSettings conf = parse_installation_settings(
      read_whole_file(root_ / kInstallationSettingsName), "installation.conf");
  EXPECT_TRUE(year_end_code_accepts(conf, "ΚΛΕΙΣΙΜΟ"_cp));
  EXPECT_FALSE(year_end_code_accepts(conf, "ΒΡΑΧΟΙ"_cp));
  // --year-end-code replaces the Greek word only; the Latin one keeps its default.
  EXPECT_TRUE(year_end_code_accepts(conf, "VRAXOI"));
}

}  // namespace
}  // namespace payroll
