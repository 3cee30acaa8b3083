/*
 * Reads a bank list back into entries by walking its lines through the stages heading, employees,
 * totals and done. Lines of dashes move it from one stage to the next, and read_entry() turns each
 * employee line into an entry by column position. A list that ends before its totals line, or
 * holds an unreadable amount, is refused by exception, so the caller gets no partial list.
 */
#include "exports/bank_list_reader.h"

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "exports/bank_fields.h"

namespace payroll {
namespace {

/// Columns `from`..`to` (from 1, inclusive) of a line, blank-padded when the line is short.
std::string columns(std::string_view line, std::size_t from, std::size_t to) {
  // Starting from blanks makes short lines harmless: columns 40-51 of a 43-character line give
  // four characters and eight blanks.
  std::string out(to - from + 1, ' ');
  for (std::size_t c = from; c <= to && c <= line.size(); ++c) out[c - from] = line[c - 1];
  return out;
}

bool is_dashes(std::string_view line) { return line.find("----") != std::string_view::npos; }

/// The totals line begins, after its blanks, with the capital sigma of "Σ Υ Ν Ο Λ Α".
bool is_totals(std::string_view line) { return trim_left(line).starts_with("Σ"_cp); }

std::string place(std::string_view file_name, int line_number) {
  return std::string(file_name) + std::string(": γραμμή "_cp) + std::to_string(line_number) + ": ";
}

[[noreturn]] void throw_incomplete(std::string_view file_name) {
  throw BankFileRefused(std::string(file_name) +
                        std::string(": η κατάσταση είναι ελλιπής: λείπει η γραμμή των συνόλων"_cp));
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

BankListEntry read_entry(std::string_view line, int line_number, std::string_view file_name,
                         std::vector<std::string>& warnings) {
  BankListEntry entry;
  entry.line_number = line_number;
  // Columns 1-39 take in the account too, so first_name ends with it; bank_list_key() relies on
  // this to rebuild the columns.
  FirstWord name = split_first_word(columns(line, 1, 39));
  entry.surname = name.first;
  entry.first_name = name.rest;
  entry.account = columns(line, 25, 39);
  std::string amount_text = trim_left(trim_right(columns(line, 40, 51)));
  std::optional<double> amount = read_decimal(amount_text);
  // Throwing here drops the entries already read, since a list is paid whole or not at all.
  if (!amount)
    throw BankFileRefused(place(file_name, line_number) + std::string("το ποσό "_cp) +
                          quoted(amount_text) + std::string(" δεν είναι αριθμός"_cp));
  // The entry is still returned, with its amount left at the default 0.
  if (*amount < 0) {
    warnings.push_back(place(file_name, line_number) + std::string("το ποσό "_cp) +
                       quoted(amount_text) + std::string(" είναι αρνητικό: δε στέλνεται τίποτα"_cp));
  } else {
    // Rounds half away from zero: 10.125 becomes 10.13.
    entry.amount = round_cents(*amount);
  }
  return entry;
}

}  // namespace

BankList read_bank_list(std::istream& in, std::string_view file_name) {
  BankList list;
  enum class Part { heading, employees, totals, done } part = Part::heading;
  std::string line;
  // The stage is tested before getline(), so nothing after the totals line is read.
  for (int number = 1; part != Part::done && std::getline(in, line); ++number) {
    // getline() removes only the LF; dropping the CR lets CR LF and LF files read alike.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The length test guards substr(39), which throws on a shorter line.
    if (number == 1) list.title = trim_left(line.size() > 39 ? line.substr(39) : "");
    switch (part) {
      case Part::heading:
        if (is_dashes(line)) part = Part::employees;
        break;
      case Part::employees:
        if (is_dashes(line))
          part = Part::totals;
        else
          list.entries.push_back(read_entry(line, number, file_name, list.warnings));
        break;
      case Part::totals:
        // Even an empty line between the closing dashes and the totals refuses the list.
        if (!is_totals(line)) throw_incomplete(file_name);
        part = Part::done;
        break;
      case Part::done: break;
    }
  }
  // The input ended in an earlier stage, as with an empty file.
  if (part != Part::done) throw_incomplete(file_name);
  return list;
}

}  // namespace payroll
