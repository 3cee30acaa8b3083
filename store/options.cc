/*
 * Turns the command-line words into flags, a printer model and port, and an hourly rate. Each word
 * is upper-cased in code page 737, then tried as an ORA amount, as a word common to both programs,
 * and last as a word of the running program. Rules that depend on several words are settled after
 * the loop, so the order of arguments does not affect them. g.program has to be set beforehand,
 * because it picks the word table and the number format.
 */
#include "store/options.h"

#include <charconv>
#include <cmath>
#include <span>
#include <string_view>

#include "core/base/cp737.h"
#include "core/base/text.h"

namespace payroll {
namespace {

std::string option_word(const std::string& argument) {
  return upper_text(utf8_to_cp737(argument));
}

/// Flags and printer words of both programs; false when the word is not one of them.
bool read_common_word(std::string_view w, RunParameters& g) {
  OptionFlags& o = g.options;
  struct Printer { std::string_view word; PrinterModel model; };
  for (Printer p : {Printer{"EPSON", PrinterModel::epson}, {"IBM", PrinterModel::ibm},
                    {"HP", PrinterModel::hp_laser}, {"HP2", PrinterModel::hp_laser_2},
                    {"BROTHER", PrinterModel::brother}, {"PDF", PrinterModel::pdf}})
    if (w == p.word) return g.printer_words.model = p.model, true;
  struct Flag { std::string_view word; bool OptionFlags::*flag; };
  for (Flag f : {Flag{"LPT2", &OptionFlags::lpt2}, {"LPT3", &OptionFlags::lpt3},
                 {"LPT4", &OptionFlags::lpt4}, {"KENHGRAM", &OptionFlags::kenhgram},
                 {"MISH", &OptionFlags::mish}, {"FRONT", &OptionFlags::front},
                 {"TSAY", &OptionFlags::tsay}, {"XA", &OptionFlags::xa},
                 {"3", &OptionFlags::three}, {"NOALLINCYEAR", &OptionFlags::noallincyear}})
    if (w == f.word) return o.*f.flag = true, true;
  if (w == "FARDY") return g.printer_words.wide_paper = true, true;
  return false;
}

void read_program_word(std::string_view w, RunParameters& g) {
  OptionFlags& o = g.options;
  struct Flag { std::string_view word; bool OptionFlags::*flag; };
  static constexpr Flag kPermpay[] = {{"OXITA", &OptionFlags::oxita}, {"OLA0", &OptionFlags::ola0},
                                      {"EEX1", &OptionFlags::eex1}, {"EEX2", &OptionFlags::eex2}};
  static constexpr Flag kSubpay[] = {
      {"SAMONIMOI", &OptionFlags::samonimoi}, {"EIDIKA", &OptionFlags::eidika},
      {"EPOXI", &OptionFlags::epoxi},         {"TEADY", &OptionFlags::teady},
      {"OLYMPIA", &OptionFlags::olympia}};  // "BAREA" and "EEX1" are accepted and do nothing
  std::span<const Flag> flags = g.program == Program::permpay ? std::span<const Flag>(kPermpay)
                                                              : std::span<const Flag>(kSubpay);
  for (const Flag& f : flags)
    if (w == f.word) o.*f.flag = true;
}

bool parse_decimal(std::string_view t, double& value) {
  // from_chars would also accept "INF" and "NAN"; the character filter refuses them before it
  // runs.
  if (t.empty() || t.find_first_not_of("0123456789.+-Ee") != std::string_view::npos) return false;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  // A number followed by leftovers is refused: "1.2.3" stops after 1.2 and does not reach the end.
  return ec == std::errc{} && end == t.data() + t.size() && std::isfinite(value);
}

}  // namespace

double ora_amount(std::string_view rest, Program program) {
  if (program == Program::subpay) {
    int n = 0;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
    // "8.5" stops at the point and an amount too large for int sets ec, so both give 0 rather than
    // a part of the number.
    bool whole = !rest.empty() && ec == std::errc{} && end == rest.data() + rest.size();
    return whole ? n : 0;
  }
  double value = 0;
  return parse_decimal(rest, value) ? value : 0;
}

void read_option_words(const std::vector<std::string>& arguments, RunParameters& g) {
  // Starting from empty values keeps words of an earlier reading from surviving into this one.
  g.options = OptionFlags{};
  g.printer_words = PrinterWords{};
  g.hourly_rate_override = 0;
  g.arguments = arguments;
  for (const std::string& argument : arguments) {
    if (argument.starts_with("--")) continue;
    std::string w = option_word(argument);
    // Any word beginning with ORA is handled here, so a new option word with that beginning would
    // never reach the tables.
    if (w.starts_with("ORA")) {
      g.options.ora = true;
      g.hourly_rate_override = ora_amount(std::string_view(w).substr(3), g.program);
    } else if (!read_common_word(w, g)) {
      read_program_word(w, g);
    }
  }
  if (g.options.eidika) g.options.samonimoi = true;
  g.printer_words.port = g.options.lpt4 ? 4 : g.options.lpt3 ? 3 : g.options.lpt2 ? 2 : 1;
}

// Looks at the raw arguments, "--" ones included, and converts only those: `word` must already be
// upper case in code page 737.
bool argument_given(const std::vector<std::string>& arguments, std::string_view word) {
  for (const std::string& argument : arguments)
    if (option_word(argument) == word) return true;
  return false;
}

}  // namespace payroll
