/*
 * Feeds argument lists to read_option_words and checks the flags, printer choice and hourly rate
 * that come out. The helper starts each list from a fresh RunParameters, with permpay as the
 * program unless another is named; only the last test reuses a filled one, to see it cleared.
 */
#include "store/options.h"

#include <gtest/gtest.h>

#include "platform/printer_models.h"

namespace payroll {
namespace {

RunParameters read(std::vector<std::string> args, Program program = Program::permpay) {
  RunParameters g;
  g.program = program;
  read_option_words(args, g);
  return g;
}

TEST(OptionsTest, WordsAreUpperCasedAndTheLastPrinterWordWins) {
  EXPECT_EQ(read({"epson"}).printer_words.model, PrinterModel::epson);
  EXPECT_EQ(read({"HP", "HP2"}).printer_words.model, PrinterModel::hp_laser_2);
  EXPECT_EQ(read({"HP2", "hp"}).printer_words.model, PrinterModel::hp_laser);
  EXPECT_EQ(read({"brother", "Ibm"}).printer_words.model, PrinterModel::ibm);
  EXPECT_EQ(read({"HP", "pdf"}).printer_words.model, PrinterModel::pdf);
  EXPECT_FALSE(read({}).printer_words.model);  // the session's model stays
  // An unknown word and a "--" argument are mixed in to show that they neither stop the reading
  // nor set the ORA flag.
  RunParameters g = read({"fardy", "kenhgram", "Mish", "front", "tsay", "xa", "3", "noallincyear",
                    "whatever", "--demo"});
  EXPECT_TRUE(g.printer_words.wide_paper);
  EXPECT_TRUE(g.options.kenhgram && g.options.mish && g.options.front && g.options.tsay &&
              g.options.xa && g.options.three && g.options.noallincyear);
  EXPECT_FALSE(g.options.ora);
}

TEST(OptionsTest, HigherPrinterPortBeatsLowerWhateverTheOrder) {
  EXPECT_EQ(read({}).printer_words.port, 1);
  EXPECT_EQ(read({"LPT2"}).printer_words.port, 2);
  // lpt4 comes first here, so a rule where the last word wins would give 3 instead of 4.
  EXPECT_EQ(read({"lpt4", "lpt2", "lpt3"}).printer_words.port, 4);
  EXPECT_EQ(read({"LPT3", "LPT2"}).printer_words.port, 3);
}

TEST(OptionsTest, OraAmounts) {
  struct Case { const char* arg; Program program; double amount; };
  // The ORA flag is set even when the amount is refused. A decimal point depends on the program:
  // permpay reads 12.5 in full, while subpay refuses 8.5 and gives 0.
  for (Case c : {Case{"ORA12.5", Program::permpay, 12.5}, {"ora8,5", Program::permpay, 0},
                 {"ORA", Program::permpay, 0}, {"ORA7a", Program::permpay, 0},
                 {"ORAinf", Program::permpay, 0}, {"ORA12", Program::subpay, 12},
                 {"ORA8.5", Program::subpay, 0}, {"ORA8,5", Program::subpay, 0}}) {
    RunParameters g = read({c.arg}, c.program);
    EXPECT_TRUE(g.options.ora) << c.arg;
    EXPECT_EQ(g.hourly_rate_override, c.amount) << c.arg;
  }
}

TEST(OptionsTest, WordsOfTheOtherProgramAreIgnored) {
  RunParameters p = read({"OXITA", "OLA0", "EEX1", "EEX2", "SAMONIMOI", "OLYMPIA"});
  EXPECT_TRUE(p.options.oxita && p.options.ola0 && p.options.eex1 && p.options.eex2);
  EXPECT_FALSE(p.options.samonimoi || p.options.olympia);
  // The permpay words come first, and the subpay words after them must still be read.
  RunParameters s = read({"OXITA", "OLA0", "EEX1", "EEX2", "eidika", "epoxi", "teady", "olympia",
                    "barea"}, Program::subpay);
  EXPECT_FALSE(s.options.oxita || s.options.ola0 || s.options.eex1 || s.options.eex2);
  EXPECT_TRUE(s.options.eidika && s.options.samonimoi);  // EIDIKA implies SAMONIMOI
  EXPECT_TRUE(s.options.epoxi && s.options.teady && s.options.olympia);
}

TEST(OptionsTest, ReadingClearsEarlierFlagsAndKeepsTheArguments) {
  RunParameters g;
  g.options.mish = true;
  g.hourly_rate_override = 9;
  // "doro" matches no option word, so it sets no flag; it is found afterwards because the
  // arguments are kept as given and upper-cased when compared.
  read_option_words({"doro"}, g);
  EXPECT_FALSE(g.options.mish);
  EXPECT_EQ(g.hourly_rate_override, 0);
  EXPECT_TRUE(argument_given(g.arguments, "DORO"));
  EXPECT_FALSE(argument_given(g.arguments, "XA"));
}

}  // namespace
}  // namespace payroll
