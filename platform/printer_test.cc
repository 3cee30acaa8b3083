/*
 * Checks how printer settings are parsed and how PrinterPort delivers a job to a spool file, a
 * plain file, a device or a command. Most tests follow the order open, write, close on a port
 * built over a fresh temporary folder, then read the result back from disk. Failures arrive as
 * IoError, and the two helpers turn them into plain codes, with 0 for success, so that a test can
 * compare a number.
 */
#include "platform/printer.h"

#include <gtest/gtest.h>

#include "core/base/failure.h"
#include "platform/files.h"
#include "platform/testing_temp_folder.h"

namespace payroll {
namespace {

using testing::TempFolder;
using Kind = PrinterSetting::Kind;

// A job with the bytes a printout holds: control sequences, a form feed, a zero byte.
const std::string kJob = std::string("\x1b(s16.67h") + "\x80\x81 line\r\n" + '\0' + "\x0c";

// Closing can itself fail, so the code is returned instead of letting the exception leave the
// helper.
int close_failure(PrinterPort& port) {
  try {
    port.close();
  } catch (const IoError& e) {
    return e.code;
  }
  return 0;
}

/// The code of the first failure of printing `job`, 0 when it printed.
int print_failure(PrinterPort& port, const std::string& job) {
  try {
    port.open();
    port.write(job);
  } catch (const IoError& e) {
    // The port is closed even after a failed open or write, and a second failure here is dropped
    // so that the first code is the one reported.
    close_failure(port);
    return e.code;
  }
  return close_failure(port);
}

TEST(Printer, SettingsText) {
  struct Case {
    std::string_view text;
    std::optional<PrinterSetting> setting;
  };
  // Blank text is a valid, unset setting, while a prefix without a target or a text without a
  // known prefix gives nullopt. The trailing \r and blank check that the end of a target is
  // trimmed.
  const Case cases[] = {
      {"", PrinterSetting{}},
      {"  ", PrinterSetting{}},
      {"command: lp -d office -o raw", PrinterSetting{Kind::command, "lp -d office -o raw"}},
      {"device:/dev/usb/lp0\r", PrinterSetting{Kind::device, "/dev/usb/lp0"}},
      {"file: /srv/print/lpt1.prn ", PrinterSetting{Kind::file, "/srv/print/lpt1.prn"}},
      {"file:", std::nullopt},
      {"lp -d office", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_printer_setting(c.text), c.setting) << '"' << c.text << '"';
}

TEST(Printer, AnUnsetPortAppendsToItsSpoolFile) {
  TempFolder dir;
  PrinterPort port(2, PrinterSetting{}, dir / "spool");
  EXPECT_TRUE(port.ready());
  // Two complete jobs are needed to show appending: a port that truncated on open would leave one
  // copy of kJob. The spool folder does not exist beforehand, yet the port must count as ready.
  for (int job = 0; job < 2; ++job) {
    port.open();
    port.write(kJob);
    port.close();
  }
  EXPECT_EQ(dir.read("spool/lpt2.prn"), kJob + kJob);
}

// A document (a PDF) laid after another is no document: each job of a port that prints
// documents replaces its file, and the spool keeps it as lpt<N>.pdf beside the byte jobs.
TEST(Printer, APortOfDocumentsReplacesItsFileWithEachJob) {
  TempFolder dir;
  // The old content is longer than either job, so bytes left over from an overwrite without
  // truncation would show in the final comparison.
  dir.write("printed.pdf", "an older and longer document");
  for (const auto& [setting, file] :
       {std::pair{PrinterSetting{}, std::string("spool/lpt1.pdf")},
        std::pair{PrinterSetting{Kind::file, dir / "printed.pdf"}, std::string("printed.pdf")}}) {
    PrinterPort port(1, setting, dir / "spool", PrinterPort::Job::document);
    EXPECT_TRUE(port.ready());
    for (const std::string job : {"%PDF first", "%PDF 2"}) {
      port.open();
      port.write(job);
      port.close();
    }
    EXPECT_EQ(dir.read(file), "%PDF 2") << file;
  }
  EXPECT_FALSE(file_exists(dir / "spool/lpt1.prn"));
}

TEST(Printer, FileAndDevicePorts) {
  TempFolder dir;
  dir.write("printed.prn", "before|");
  PrinterPort file(1, PrinterSetting{Kind::file, dir / "printed.prn"}, dir / "spool");
  file.open();
  file.write(kJob);
  file.close();
  EXPECT_EQ(dir.read("printed.prn"), "before|" + kJob);
  PrinterPort device(3, PrinterSetting{Kind::device, "/dev/null"}, dir / "spool");
  EXPECT_TRUE(device.ready());
  EXPECT_EQ(print_failure(device, kJob), 0);
  EXPECT_FALSE(folder_exists(dir / "spool"));
}

TEST(Printer, ACommandReceivesTheRawBytes) {
  TempFolder dir;
  // tee copies its input to the file unchanged, so the file shows exactly what the command
  // received. Reading it right after printing relies on close() having waited for the command to
  // finish.
  PrinterPort port(1, PrinterSetting{Kind::command, "tee " + (dir / "job.prn")}, dir / "spool");
  EXPECT_TRUE(port.ready());
  EXPECT_EQ(print_failure(port, kJob), 0);
  EXPECT_EQ(dir.read("job.prn"), kJob);
}

TEST(Printer, TheCommandIsNotGivenToAShell) {
  TempFolder dir;
  // With a shell this would create the file; here cat is asked for a file named ">...".
  PrinterPort port(1, PrinterSetting{Kind::command, "cat >" + (dir / "made.prn")}, dir / "spool");
  EXPECT_EQ(print_failure(port, kJob), 160);
  EXPECT_FALSE(file_exists(dir / "made.prn"));
}

TEST(Printer, ACommandThatEndsEarlyIsAWriteFaultNotACrash) {
  TempFolder dir;
  PrinterPort port(1, PrinterSetting{Kind::command, "true"}, dir / "spool");
  // The command exits with status 0 without reading, so the code cannot come from its exit status.
  // A small job could vanish into the pipe's buffer unnoticed; 4 << 20 bytes cannot.
  EXPECT_EQ(print_failure(port, std::string(4 << 20, 'x')), 160);  // more than a pipe holds
}

TEST(Printer, NotReady) {
  TempFolder dir;
  dir.make_folders("queue");
  struct Case {
    PrinterSetting setting;
    std::string spool;
  };
  // The last case differs from a usable unset port only in that the parent of the spool folder is
  // missing too.
  const Case cases[] = {
      {{Kind::device, dir / "no-such-device"}, dir / "spool"},
      {{Kind::file, dir / "missing/lpt1.prn"}, dir / "spool"},
      {{Kind::file, dir / "queue"}, dir / "spool"},
      {{Kind::command, "no-such-print-program -o raw"}, dir / "spool"},
      {{Kind::command, "  "}, dir / "spool"},
      {{}, dir / "missing/spool"},
  };
  for (const Case& c : cases) {
    PrinterPort port(1, c.setting, c.spool);
    EXPECT_FALSE(port.ready()) << c.setting.target << " / " << c.spool;
  }
  // Printing without asking ready() first must still end in a code.
  PrinterPort missing(1, PrinterSetting{Kind::command, "no-such-print-program"}, dir / "spool");
  EXPECT_EQ(print_failure(missing, kJob), 160);
}

}  // namespace
}  // namespace payroll
