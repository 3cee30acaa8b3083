/*
 * Reads a command line by a table of rows and builds the usage from the same rows.
 * read_flag_values goes through the words once, checking each as it comes, and only then looks
 * through the table for what is missing, since that needs the whole line. The words found keep
 * pointers into `rows`, so the table must outlive the FlagValues.
 */
#include "commands/flag_table.h"

#include <algorithm>

#include "store/program_traits.h"

namespace payroll {

namespace {

// Word rows are passed over because their name is empty: otherwise an empty value, as in
// --banner-1 "", would match one and be taken for a following flag.
const FlagRow* row_named(std::span<const FlagRow> rows, std::string_view name) {
  for (const FlagRow& row : rows)
    if (row.takes != Takes::word && row.takes != Takes::words && row.name == name) return &row;
  return nullptr;
}

// The next word row the words have not filled yet, or the row of any further words.
const FlagRow* row_for_word(std::span<const FlagRow> rows, const FlagValues& values, Program program) {
  for (const FlagRow& row : rows) {
    if (!has(row.programs, program)) continue;
    if (row.takes == Takes::words) return &row;
    if (row.takes != Takes::word) continue;
    if (!values.has(row)) return &row;
  }
  return nullptr;
}

// Calls itself for the rows that go with this one, giving "[--demo [--employees N]]". Rows whose
// `with` led back to themselves would never end.
std::string usage_item(std::span<const FlagRow> rows, const FlagRow& row, Program program) {
  std::string item(row.name);
  if (row.takes == Takes::value) item += ' ';
  item += row.value;
  for (const FlagRow& inner : rows)
    if (!inner.with.empty() && inner.with == row.name && has(inner.programs, program))
      item += " " + usage_item(rows, inner, program);
  return row.required ? item : "[" + item + "]";
}

}  // namespace

bool has(Programs programs, Program program) {
  // Compares two yes-or-no answers: for subpay on both sides both are false, hence equal. This
  // holds only while there are two programs.
  return programs == Programs::both || (programs == Programs::permpay) == (program == Program::permpay);
}

bool FlagValues::has(std::string_view flag) const {
  return std::any_of(flags.begin(), flags.end(), [flag](const auto& f) { return f.first == flag; });
}

bool FlagValues::has(const FlagRow& word) const {
  return std::any_of(words.begin(), words.end(), [&word](const auto& w) { return w.first == &word; });
}

FlagValues read_flag_values(std::span<const FlagRow> rows, const std::vector<std::string>& words,
                            Program program) {
  FlagValues values;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // A word with a single dash, such as "-5", is a plain word too.
    if (!word.starts_with("--")) {
      const FlagRow* row = row_for_word(rows, values, program);
      if (row == nullptr) throw BadArguments{"unexpected argument \"" + word + "\""};
      values.words.emplace_back(row, word);
      continue;
    }
    const FlagRow* row = row_named(rows, word);
    if (row == nullptr) throw BadArguments{"unknown argument \"" + word + "\""};
    if (!has(row->programs, program))
      throw BadArguments{word + " is not a " + std::string(traits(program).name) + " flag"};
    std::string value;
    if (row->takes == Takes::value) {
      // A flag followed by another flag lost its value: say so rather than eat the next flag.
      if (i + 1 >= words.size() || row_named(rows, words[i + 1]) != nullptr)
        throw BadArguments{word + " needs a value"};
      // Stepping `i` keeps the value from being read as a word of its own. A value may begin with
      // "--" if no row has that name.
      value = words[++i];
    }
    if (values.has(word)) throw BadArguments{word + " is given twice"};
    values.flags.emplace_back(word, value);
  }
  for (const FlagRow& row : rows) {
    if (!row.required || !has(row.programs, program)) continue;
    // A word row has no name, so it is looked up by its address and reported by its usage text:
    // "DIR is missing".
    if (row.name.empty() ? !values.has(row) : !values.has(row.name)) throw BadArguments{std::string(row.name.empty() ? row.value : row.name) + " is missing"};
  }
  for (const FlagRow& row : rows)
    if (!row.with.empty() && values.has(row.name) && !values.has(row.with))
      throw BadArguments{std::string(row.name) + " goes with " + std::string(row.with) +
                         ", which is missing"};
  return values;
}

std::vector<std::string> usage_items(std::span<const FlagRow> rows, Program program) {
  std::vector<std::string> items;
  for (const FlagRow& row : rows)
    if (row.with.empty() && has(row.programs, program)) items.push_back(usage_item(rows, row, program));
  return items;
}

}  // namespace payroll
