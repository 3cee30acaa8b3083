/*
 * Checks that the services list survives a trip through its file bytes, that cut files lose only
 * their incomplete record, and that removal renumbers the entries.
 */
#include "store/services_table.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace payroll {
namespace {

ServicesRecord named(const char* title) {
  ServicesRecord r;
  r.set_title(title);
  return r;
}

TEST(ServicesTableTest, LoadWholeRecordsAndWriteThemBack) {
  ServicesTable t;
  t.append(named("A"));
  t.append(named("B"));
  std::string bytes = t.file_bytes();
  ASSERT_EQ(bytes.size(), 332u);
  // The cuts lie on and beside the record boundaries: 165 bytes give 165 / 166 = 0 records, 167
  // give 1.
  for (std::size_t cut : {0u, 1u, 165u, 166u, 167u, 331u, 332u}) {
    ServicesTable loaded;
    loaded.load(std::string_view(bytes).substr(0, cut));
    EXPECT_EQ(loaded.count(), static_cast<int>(cut / 166)) << cut;
  }
  ServicesTable loaded;
  loaded.load(bytes);
  EXPECT_EQ(loaded.at(2).title(), "B");
}

TEST(ServicesTableTest, RemoveShiftsTheRestDown) {
  ServicesTable t;
  for (const char* title : {"A", "B", "C"}) t.append(named(title));
  t.remove(2);
  EXPECT_EQ(t.count(), 2);
  EXPECT_EQ(t.at(2).title(), "C");
  t.remove(1);
  // Index 1 again: after the first removal C has moved from 2 to 1.
  t.remove(1);
  EXPECT_EQ(t.file_bytes(), "");
  EXPECT_THROW(t.at(1), std::out_of_range);
  EXPECT_THROW(t.remove(0), std::out_of_range);
  EXPECT_EQ(t.title_or_empty(1), "");
}

}  // namespace
}  // namespace payroll
