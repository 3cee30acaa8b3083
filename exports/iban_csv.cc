/*
 * Reads iban.csv in two steps: rows_of splits the bytes into rows of raw fields, each with its
 * first line number, and read_iban_csv trims, checks and enters them in the table. Problems in
 * either step end in refuse, which throws.
 */
#include "exports/iban_csv.h"

#include <algorithm>
#include <vector>

#include "core/base/cp737.h"
#include "core/base/iban.h"
#include "core/base/text.h"

namespace payroll {
namespace {

struct Row {
  int line = 0;
  std::vector<std::string> fields;
};

[[noreturn]] void refuse(std::string_view file_name, int line, std::string_view what) {
  throw BankFileRefused(std::string(file_name) + std::string(": γραμμή "_cp) +
                        std::to_string(line) + ": " + std::string(what));
}

/// Whether the first row holds a ";" outside quotes.
char separator_of(std::string_view bytes) {
  bool quoted = false;
  for (char c : bytes) {
    // A doubled quote flips the state twice, so it needs no case of its own here.
    if (c == '"') quoted = !quoted;
    else if (!quoted && (c == '\n' || c == '\r')) break;
    else if (!quoted && c == ';') return ';';
  }
  return ',';
}

/// Splits the file into rows of fields.
std::vector<Row> rows_of(std::string_view bytes, std::string_view file_name) {
  const char separator = separator_of(bytes);
  std::vector<Row> rows;
  // A row starts with one empty field, so fields.back() is valid at once.
  Row row{1, {""}};
  int line = 1;
  bool quoted = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (quoted) {
      if (c == '"' && i + 1 < bytes.size() && bytes[i + 1] == '"') {
        row.fields.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        // A CR LF inside quotes is counted once, at its LF.
        if (c == '\n' || (c == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))) ++line;
        row.fields.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == separator) {
      row.fields.emplace_back();
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      rows.push_back(std::move(row));
      row = Row{++line, {""}};
    } else {
      row.fields.back() += c;
    }
  }
  // row.line is still the line where the row began, however far the open quote ran.
  if (quoted) refuse(file_name, row.line, "τα εισαγωγικά δεν κλείνουν"_cp);
  // Keeps a last row that has no line end; after a closing line end only one empty field is left,
  // which is no row.
  if (row.fields.size() > 1 || !row.fields[0].empty()) rows.push_back(std::move(row));
  return rows;
}

std::string field(const Row& row, std::size_t i) {
  return i < row.fields.size() ? trim_left(trim_right(row.fields[i])) : std::string();
}

bool digits(std::string_view t) {
  return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string nine_digit_tax_number(std::string_view tax_number) {
  std::string t = trim_left(trim_right(tax_number));
  if (t.size() < 9) t.insert(0, 9 - t.size(), '0');
  return t;
}

IbanTable read_iban_csv(std::string_view bytes, std::string_view file_name) {
  // The mark must go first, or it would hide the opening quote or digit of the first field.
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  std::vector<Row> rows = rows_of(bytes, file_name);
  if (!rows.empty() && !digits(field(rows.front(), 0))) rows.erase(rows.begin());
  IbanTable table;
  for (const Row& row : rows) {
    std::string tax_number = field(row, 0);
    const std::string iban = field(row, 1);
    // This comes before the tax number check, so that a blank row such as ";;" is skipped and not
    // refused.
    if (iban.empty()) continue;
    if (!digits(tax_number) || tax_number.size() > 9)
      refuse(file_name, row.line,
             std::string("το ΑΦΜ \""_cp) + tax_number + std::string("\" δεν είναι 1 έως 9 ψηφία"_cp));
    // An existing entry is left as it is, so the first row's IBAN stays. "12345678" and
    // "012345678" meet under one key.
    auto [at, added] = table.emplace(nine_digit_tax_number(tax_number), IbanRow{row.line, iban, 0});
    // Only the first conflicting row is noted. Comparing electronic forms lets the same IBAN match
    // whether or not it is written in groups.
    if (!added && at->second.second_line == 0 &&
        iban_electronic_form(at->second.iban) != iban_electronic_form(iban))
      at->second.second_line = row.line;
  }
  return table;
}

}  // namespace payroll
