#include "exports/bank_list_reader.h"

#include "core/base/numtext.h"
#include "core/base/text.h"
#include "exports/bank_fields.h"

namespace payroll {
namespace {

/// Columns `from`..`to` (from 1, inclusive) of a line, blank-padded when the line is short.
std::string columns(std::string_view line, std::size_t from, std::size_t to) {
  std::string out(to - from + 1, ' ');
  for (std::size_t c = from; c <= to && c <= line.size(); ++c) out[c - from] = line[c - 1];
  return out;
}

bool is_dashes(std::string_view line) { return line.find("----") != std::string_view::npos; }

std::string warning(std::string_view file_name, int line_number, std::string_view amount,
                    std::string_view problem) {
  std::string out(file_name);
  out += ": line " + std::to_string(line_number) + ": amount \"";
  out += amount;
  out += "\" ";
  out += problem;
  return out;
}

BankListEntry read_entry(std::string_view line, int line_number, std::string_view file_name,
                         std::vector<std::string>& warnings) {
  BankListEntry entry;
  entry.line_number = line_number;
  FirstWord name = split_first_word(columns(line, 1, 39));
  entry.surname = name.first;
  entry.first_name = name.rest;
  entry.account = columns(line, 25, 39);
  std::string amount_text = trim_left(trim_right(columns(line, 42, 51)));
  std::optional<double> amount = read_decimal(amount_text);
  if (!amount) {
    warnings.push_back(warning(file_name, line_number, amount_text, "is not a number"));
  } else if (*amount < 0) {
    warnings.push_back(warning(file_name, line_number, amount_text, "is negative; nothing is sent"));
  } else {
    entry.amount = round_cents(*amount);
  }
  return entry;
}

}  // namespace

BankList read_bank_list(std::istream& in, std::string_view file_name) {
  BankList list;
  enum class Part { heading, employees, done } part = Part::heading;
  std::string line;
  for (int number = 1; part != Part::done && std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (number == 1) list.title = trim_left(line.size() > 39 ? line.substr(39) : "");
    if (part == Part::heading) {
      if (is_dashes(line)) part = Part::employees;
    } else if (is_dashes(line)) {
      part = Part::done;
    } else {
      list.entries.push_back(read_entry(line, number, file_name, list.warnings));
    }
  }
  return list;
}

}  // namespace payroll
