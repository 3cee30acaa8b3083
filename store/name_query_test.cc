/*
 * Runs typed searches against a staff file written to a temporary folder and compares the 1-based
 * positions found.
 */
#include "store/name_query.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "store/staff_file_testing.h"

namespace payroll {
namespace {

using Positions = std::vector<std::uint64_t>;

class NameQueryTest : public ::testing::Test {
 protected:
  NameQueryTest() {
    folder_.write_service("SCH1", name_search_staff());
  }
  // Opens the file anew for each search, so the cases share only the records on disk.
  Positions find(std::string_view answer_utf8) {
    StaffFile file = open_host_staff_file(folder_.path(), "SCH1");
    return find_employees(file, parse_name_query(utf8_to_cp737(answer_utf8)));
  }

  TempWorkingFolder folder_;
};

// "ΟΛ" is an ordinary surname prefix, since only the full word selects everyone. "ΑΠΑ" stands
// inside ΠΑΠΑΣ but not at its start, so it does not find that record.
TEST_F(NameQueryTest, NameSearches) {
  struct Case {
    const char* answer;
    Positions found;
  } cases[] = {
      {"ΠΑΠ", {1, 2, 3}},                               // deleted records are found too
      {"ΠΑΠ-ΓΙ", {1, 2}},       {" ΠΑΠΑΣ - ΝΙ ", {3}},  // both parts trimmed
      {"-ΓΙΑ", {2, 5}},                                 // no surname part: every surname
      {"ΟΛΑ", {1, 2, 3, 4, 5}}, {"ΟΛ", {}},
      {"ΑΠΑ-ΜΑ", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(find(c.answer), c.found) << c.answer;
}

}  // namespace
}  // namespace payroll
