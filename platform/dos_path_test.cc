#include "platform/dos_path.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "platform/testing_temp_folder.h"

namespace payroll {
namespace {

using testing::TempFolder;

// An installation: C:\ is inst/, with the teachers' working folder and its register folder.
class DosPathTest : public ::testing::Test {
 protected:
  DosPathTest() {
    dir_.write("inst/SXOLEIA/MHTR/code.MTR", "r");
    dir_.write("inst/SXOLEIA/sxoleia.dat", "s");
    dir_.write("inst/SXOLEIA/Pay.dat", "exact");
    dir_.write("inst/SXOLEIA/PAY.DAT", "other");
    dir_.write("inst/ΜΙΣΘΟΙ/Μάιος.txt", "g");
    dir_.make_folders("inst/xml");
    dir_.make_folders("floppy");
  }

  DosPathMapper mapper(std::string diskette = "") const {
    return DosPathMapper(DosPathSettings{dir_ / "inst", diskette, {}});
  }
  std::string inst(const std::string& relative) const { return dir_ / ("inst/" + relative); }

  static int failure_code(const DosPathMapper& m, std::string_view name) {
    try {
      m.map(name);
    } catch (const IoError& e) {
      return e.code;
    }
    return 0;
  }

  TempFolder dir_;
};

TEST_F(DosPathTest, EachPartMatchesCaseInsensitivelyWhenNoExactNameExists) {
  DosPathMapper m = mapper();
  m.change_folder("sxoleia");
  EXPECT_EQ(m.map("MHTR\\CODE.mtr").path, inst("SXOLEIA/MHTR/code.MTR"));
  EXPECT_EQ(m.map("mhtr/Code.Mtr").path, inst("SXOLEIA/MHTR/code.MTR"));
  EXPECT_EQ(m.map("SXOLEIA.DAT").path, inst("SXOLEIA/sxoleia.dat"));
  // An exact name wins over a name that differs in case only.
  EXPECT_EQ(m.map("Pay.dat").path, inst("SXOLEIA/Pay.dat"));
  EXPECT_EQ(m.map("PAY.DAT").path, inst("SXOLEIA/PAY.DAT"));
  // Two candidates and no exact one: the first in byte order ("PAY.DAT" < "Pay.dat").
  EXPECT_EQ(m.map("pay.dat").path, inst("SXOLEIA/PAY.DAT"));
  // A name that does not exist keeps its spelling, under the matched folders.
  EXPECT_EQ(m.map("mhtr\\NEW.mtr").path, inst("SXOLEIA/MHTR/NEW.mtr"));
  EXPECT_EQ(m.map("prints\\code.el1").path, inst("SXOLEIA/prints/code.el1"));
}

TEST_F(DosPathTest, GreekNamesBecomeUtf8AndMatchByTheirCapitals) {
  DosPathMapper m = mapper();
  EXPECT_EQ(m.map("\\μισθοι\\ΜΑΙΟΣ.TXT"_cp).path, inst("ΜΙΣΘΟΙ/Μάιος.txt"));
  EXPECT_EQ(m.map("ΜΙΣΘΟΙ\\Νέος φάκελος.xml"_cp).path, inst("ΜΙΣΘΟΙ/Νέος φάκελος.xml"));
}

TEST_F(DosPathTest, RootedRelativeAndClimbingNames) {
  DosPathMapper m = mapper();
  m.change_folder("C:\\SXOLEIA\\mhtr");
  EXPECT_EQ(m.current_folder(), "C:\\SXOLEIA\\MHTR");
  EXPECT_EQ(m.current_host_folder(), inst("SXOLEIA/MHTR"));
  EXPECT_EQ(m.map("..\\..\\xml\\").path, inst("xml"));
  EXPECT_EQ(m.map("\\sxoleia\\.\\sxoleia.dat").path, inst("SXOLEIA/sxoleia.dat"));
  EXPECT_EQ(m.map("c:/xml/f.xml").path, inst("xml/f.xml"));
  EXPECT_EQ(m.map("C:").path, inst("SXOLEIA/MHTR"));
  // Nothing lies above the root of the drive.
  EXPECT_EQ(failure_code(m, "..\\..\\..\\etc\\passwd"), 3);
  EXPECT_EQ(failure_code(m, "\\..\\x"), 3);
  EXPECT_EQ(failure_code(m, std::string_view("a\x01" "b", 3)), 3);
}

TEST_F(DosPathTest, ChangingIntoSomethingThatIsNotAFolder) {
  DosPathMapper m = mapper();
  m.change_folder("sxoleia");
  for (std::string_view name : {"euro", "sxoleia.dat", "..\\missing"}) {
    try {
      m.change_folder(name);
      ADD_FAILURE() << name << ": no error";
    } catch (const IoError& e) {
      EXPECT_EQ(e.code, 3) << name;
    }
  }
  EXPECT_EQ(m.current_folder(), "C:\\SXOLEIA");
}

TEST_F(DosPathTest, DevicesInAnyCaseAndFolder) {
  DosPathMapper m = mapper();
  const HostName null_device{HostName::Kind::null_device, "/dev/null", 0};
  EXPECT_EQ(m.map("nul"), null_device);
  EXPECT_EQ(m.map("NUL:"), null_device);
  EXPECT_EQ(m.map("c:\\xml\\Nul"), null_device);
  EXPECT_EQ(m.map("lpt1"), (HostName{HostName::Kind::printer, "", 1}));
  EXPECT_EQ(m.map("LPT4"), (HostName{HostName::Kind::printer, "", 4}));
  EXPECT_EQ(m.map("prn"), (HostName{HostName::Kind::printer, "", 1}));
  EXPECT_EQ(m.map("lpt5").kind, HostName::Kind::file);
  EXPECT_EQ(m.map("nul.xml").kind, HostName::Kind::file);
}

TEST_F(DosPathTest, DisketteDriveNotReadyUnlessItsFolderExists) {
  EXPECT_FALSE(mapper().diskette_ready());
  EXPECT_EQ(failure_code(mapper(), "a:\\pay.dat"), 152);
  EXPECT_EQ(failure_code(mapper(dir_ / "no-such-folder"), "A:pay.dat"), 152);
  DosPathMapper m = mapper(dir_ / "floppy");
  EXPECT_TRUE(m.diskette_ready());
  EXPECT_EQ(m.map("a:\\pay.dat").path, dir_ / "floppy/pay.dat");
  EXPECT_EQ(m.map("A:PAY.DAT").path, dir_ / "floppy/PAY.DAT");
  // Changing to A: makes it the current drive; C: names keep their root.
  m.change_folder("a:\\");
  EXPECT_EQ(m.current_folder(), "A:\\");
  EXPECT_EQ(m.map("bank").path, dir_ / "floppy/bank");
  EXPECT_EQ(m.map("c:xml").path, inst("xml"));
}

// Without a diskette a name on A: goes to the folder euro at the root of the current drive;
// only the drive part goes, so a name without a backslash keeps all its letters.
TEST_F(DosPathTest, DisketteFolderRule) {
  const DosPathMapper none = mapper();
  EXPECT_EQ(none.diskette_folder("a:\\pay.dat"), "C:\\euro\\pay.dat");
  EXPECT_EQ(none.diskette_folder("a:F0000012.606"), "C:\\euro\\F0000012.606");
  EXPECT_EQ(none.diskette_folder("prints\\x.el1"), "prints\\x.el1");
  EXPECT_EQ(none.diskette_folder("a:\\" + std::string(90, 'x')).size(), 80u);
  EXPECT_EQ(mapper(dir_ / "floppy").diskette_folder("a:F0000012.606"), "a:F0000012.606");
  // A file to be written follows the rule; one to be read does not.
  EXPECT_EQ(none.map_output("a:\\pay2.dat").path, inst("euro/pay2.dat"));
  EXPECT_EQ(mapper(dir_ / "floppy").map_output("a:\\pay2.dat").path, dir_ / "floppy/pay2.dat");
  EXPECT_EQ(failure_code(none, "a:\\pay2.dat"), 152);
}

// A run tells the clerk where its files went by the folder that holds each, spelt as on disk.
TEST_F(DosPathTest, ShownNameOfAHostFile) {
  DosPathMapper m = mapper(dir_ / "floppy");
  m.change_folder("sxoleia");
  EXPECT_EQ(m.shown_name(m.map("prints\\DIM1VOL.mis").path), "prints\\DIM1VOL.mis");
  EXPECT_EQ(m.shown_name(m.map("MHTR\\CODE.mtr").path), "MHTR\\code.MTR");
  EXPECT_EQ(m.shown_name(m.map("..\\xml\\DIM1VOL ΙΑΝΟΥΑΡΙΟΣ 2027.xml"_cp).path),
            "xml\\DIM1VOL ΙΑΝΟΥΑΡΙΟΣ 2027.xml"_cp);
  EXPECT_EQ(m.shown_name(m.map("c:\\euro\\F0000012.606").path), "euro\\F0000012.606");
  EXPECT_EQ(m.shown_name(m.map("a:\\pay.dat").path), "A:\\pay.dat");
  EXPECT_EQ(m.shown_name(inst("main1.dat")), "C:\\main1.dat");
}

TEST_F(DosPathTest, OtherDrivesOnlyWhenSet) {
  EXPECT_EQ(failure_code(mapper(), "d:\\euro\\bank"), 15);
  DosPathMapper m(DosPathSettings{dir_ / "inst", "", {{'D', dir_ / "floppy"}}});
  EXPECT_EQ(m.map("d:\\euro\\bank").path, dir_ / "floppy/euro/bank");
}

}  // namespace
}  // namespace payroll
