// The flags of a batch command as a table: one row a flag (its name, what it takes, whether
// it is required, which programs have it). One reader turns a command line into the
// command's request by the table, and the usage that --help and a bad-argument error show
// is built from the same rows, so the two never say different things. Every fault of the
// command line throws BadArguments naming the flag.
#pragma once

#include <iterator>
#include <span>
#include <type_traits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commands/batch_arguments.h"
#include "core/base/program.h"

namespace payroll {

/// What follows a flag on the command line. A `word` row has no name: it is a word of its
/// own ("DIR"), filled in table order; a `words` row takes every further word ("WORD ...").
enum class Takes { nothing, value, word, words };

/// The programs that have a flag or a command.
enum class Programs { both, permpay, subpay };

bool has(Programs programs, Program program);

struct FlagRow {
  std::string_view name = {};  ///< "--month"; empty for a word
  Takes takes = Takes::nothing;
  std::string_view value = {};  ///< what the usage shows for the value or the word: "M", "DIR"
  bool required = false;
  Programs programs = Programs::both;
  std::string_view with = {};  ///< taken only beside this flag, and shown inside its brackets
};

/// The flags given, by name in the order given (a switch with an empty value), and the words.
struct FlagValues {
  std::vector<std::pair<std::string, std::string>> flags;
  std::vector<std::pair<const FlagRow*, std::string>> words;

  bool has(std::string_view flag) const;
  /// Whether a word filled the row.
  bool has(const FlagRow& word) const;
};

/// Reads `words` by the rows of the program. BadArguments: an unknown flag, a flag of the
/// other program, a value missing (the words end, or a flag of the table follows at once),
/// a flag given twice, a word too many, a required row missing, or a flag without the one
/// it goes with.
FlagValues read_flag_values(std::span<const FlagRow> rows, const std::vector<std::string>& words,
                            Program program);

/// The usage of the rows the program has, item by item: "--month M", "[--admin]",
/// "[--demo [--employees N]]", "[WORD ...]".
std::vector<std::string> usage_items(std::span<const FlagRow> rows, Program program);

/// A row that fills its part of a command's request from the value (empty for a switch);
/// the fill throws BadArguments when the value does not read.
template <class Request>
struct Flag {
  using RequestType = Request;
  FlagRow row;
  void (*fill)(Request&, const std::string& value);
};

/// A command's table: an array or a vector of its Flag rows.
template <class Table>
using RequestOf = typename std::remove_cvref_t<decltype(*std::begin(std::declval<const Table&>()))>::RequestType;

template <class Table>
std::vector<FlagRow> rows_of(const Table& table) {
  std::vector<FlagRow> rows;
  for (const auto& f : table) rows.push_back(f.row);
  return rows;
}

/// The request of a command line: the rows' fills over the flags and words as given.
template <class Table, class Request = RequestOf<Table>>
Request read_request(const Table& table, const std::vector<std::string>& words, Program program,
                     Request request = {}) {
  const std::vector<FlagRow> rows = rows_of(table);
  const FlagValues values = read_flag_values(rows, words, program);
  auto fill = [&](const FlagRow* row, const std::string& value) {
    table[row - rows.data()].fill(request, value);
  };
  for (const auto& [flag, value] : values.flags)
    for (const FlagRow& row : rows)
      if (row.name == flag) fill(&row, value);
  for (const auto& [row, word] : values.words) fill(row, word);
  return request;
}

}  // namespace payroll
