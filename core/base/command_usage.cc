/*
 * Keeps the batch commands in one table and lays it out in two ways. usage_text picks the entry of
 * one command, while help_text goes through the table in its order and adds what each command
 * does. Both filter by program with has and format with synopsis_text, so the flag lines differ
 * only in their lead and indent. The order of the entries is therefore the order of the help.
 */
#include "core/base/command_usage.h"

#include <array>
#include <vector>

namespace payroll {
namespace {

// A command may have several entries when its flags differ by program, as calc does. For one
// program at most one of them should apply, because usage_text stops at the first match while
// help_text would list them all.
struct CommandEntry {
  BatchCommand command;
  bool permpay;
  bool subpay;
  // Must not be empty, since synopsis_text reads the first line to find the indent. An entry of
  // several lines needs a blank after the command's name there.
  std::vector<std::string_view> synopsis;  // the command and its flags, line by line
  // help_text indents only the first line by six blanks, so a longer text carries the six blanks
  // of its further lines itself, as check does.
  std::string_view does;
};

// subpay's --calc takes its own flags: no days of the month and no bonuses.
const std::array<CommandEntry, 11> kCommands = {{
    {BatchCommand::init, true, true, {"--init DIR [--demo [--employees N]]"},
     "make an installation (N: one large service of the demo office)"},
    {BatchCommand::settings, true, true,
     {"--settings DIR [--organisation T] [--banner-1 T]",
      "[--banner-2 T] [--version T] [--access-code C]",
      "[--employees-per-page N] [--year-end-code C]", "[--year-end-code-latin C]"},
     "change the settings file and the year-end codes of an installation"},
    {BatchCommand::calc, true, false,
     {"--calc --service CODE --month M --year Y [--admin]",
      "[--days D] [--allowance-days D] [--strike-days D]",
      "[--quarterly] [--bonus easter|christmas|leave] [WORD ...]"},
     "the month's results vectors as JSON lines"},
    {BatchCommand::calc, false, true,
     {"--calc --service CODE --month M --year Y [--admin]",
      "[--allowance-days D] [--strike-days D] [--quarterly]", "[WORD ...]"},
     "the month's results vectors as JSON lines"},
    {BatchCommand::payroll, true, false,
     {"--payroll --service CODE --month M --year Y",
      "[--bonus easter|christmas|leave]",
      "[--kind regular|strike|overtime|special-fees|yearly-increase]",
      "[--title TEXT] [--start DD/MM/YYYY] [--end DD/MM/YYYY]",
      "[--hours H] [--mode list|analysis]", "[--output file|printer|pdf] [--post] [--wide]",
      "[--quarterly] [--positions 3,1,7] [--admin] [WORD ...]"},
     "a payroll list, with its XML and bank list files in list mode"},
    {BatchCommand::employees, true, false, {"--employees --service CODE [--admin] --format csv|json"},
     "the employee file for a spreadsheet"},
    {BatchCommand::bank, true, false,
     {"--bank eurobank|piraeus|alpha|agrotiki --list FILE",
      "[--service CODE [--admin]] [--payroll-number N]", "[--debit-date DD/MM/YYYY]",
      "[--reason TEXT] [--charge X] [--file-name NAME]", "[--disk-number N] [--output PATH]",
      "--bank sepa --list FILE --debit-date DD/MM/YYYY", "[--service CODE [--admin]] [--output PATH]"},
     "a bank payment file or a SEPA transfer file from a bank list file"},
    {BatchCommand::tax_file, true, true,
     {"--tax-file month|year|fmy --service CODE [--slot S]",
      "[--no-headings] [--year Y] [--positions 3,1,7]", "[--name DOSNAME] [--admin]"},
     "the tax authority's files from the register"},
    {BatchCommand::payslips, true, false,
     {"--payslips --service CODE --slot S [--year Y]", "[--positions 3,1,7] [--one-file] [--admin]"},
     "the payslips of a register slot as PDF files, one per employee or one for the service"},
    {BatchCommand::check, true, true, {"--check [--fix] [--format text|json]"},
     "check the files of every service of both staff folders; status 1 when a problem is\n"
     "      found; --fix settles a journal left by a stopped run and removes stray *.tmp files"},
    {BatchCommand::help, true, true, {"--help"}, "this list"},
}};

std::string_view program_name(Program program) {
  return program == Program::permpay ? "permpay" : "subpay";
}

bool has(const CommandEntry& e, Program program) {
  return program == Program::permpay ? e.permpay : e.subpay;
}

// The synopsis after `lead`, its further lines indented to the first flag.
std::string synopsis_text(const CommandEntry& e, std::string_view lead, Program program) {
  std::string text(lead);
  text += program_name(program);
  text += ' ';
  // The column just after the command's name and its blank. For "usage: subpay --tax-file ..." the
  // lead and program take 14 characters and the name 10, so the further lines start at 14 + 10 + 1
  // = 25. "--help" has no blank: npos + 1 wraps to 0, which does no harm as a single line uses no
  // indent.
  const std::size_t first_flag = text.size() + e.synopsis[0].find(' ') + 1;
  for (std::size_t i = 0; i < e.synopsis.size(); ++i) {
    if (i > 0) text += std::string(first_flag, ' ');
    text += e.synopsis[i];
    text += '\n';
  }
  return text;
}

}  // namespace

std::string usage_text(BatchCommand command, Program program) {
  for (const CommandEntry& e : kCommands)
    if (e.command == command && has(e, program)) return synopsis_text(e, "usage: ", program);
  // Reached when the program lacks the command, for example payroll in subpay.
  return {};
}

std::string help_text(Program program) {
  // A std::string and not the view, because the text below is joined with +.
  const std::string name(program_name(program));
  std::string text = "usage: " + name + " [OPTION WORDS]\n"
                     "  the clerk's screens, started in an installation folder (one made by\n"
                     "  " + name + " --init DIR); option words such as HP2 LPT2 FARDY\n\n"
                     "batch commands, run in an installation folder; status 0 done, 1 the job\n"
                     "failed (message on stderr), 2 bad arguments (nothing written):\n";
  for (const CommandEntry& e : kCommands) {
    if (!has(e, program)) continue;
    text += '\n';
    // A lead of two characters in place of the seven of "usage: " moves the further lines five
    // columns to the left, since the indent is worked out from the lead.
    text += synopsis_text(e, "  ", program);
    text += "      ";
    text += e.does;
    text += '\n';
  }
  return text;
}

}  // namespace payroll
