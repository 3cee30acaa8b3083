/*
 * Checks the operations on small files built from nothing but a list of order numbers, where the
 * index is the record's position and 0 marks it deleted. Each test writes such a service, runs an
 * operation and mostly compares the orders of the whole file, so a record shifted by mistake shows
 * as well as one left behind. Appends are also checked by file size, since the employee file and
 * the register must grow together.
 */
#include "store/record_maintenance.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "core/records/record_file.h"
#include "store/staff_file_testing.h"

namespace payroll {
namespace {

using Orders = std::vector<std::uint16_t>;

class RecordMaintenanceTest : public ::testing::Test {
 protected:
  // Each call writes SCH1 anew, so every case of a table starts from its own orders and nothing
  // carries over from the case before.
  StaffFile service(const Orders& orders) {
    folder_.write_service("SCH1", staff_with_orders(orders));
    return open_host_staff_file(folder_.path(), "SCH1");
  }
  TempWorkingFolder folder_;
};

TEST_F(RecordMaintenanceTest, NewEmployeeIsNumberedAfterTheFileAndTheLargestOrder) {
  struct Case {
    Orders orders;
    std::uint16_t list_order, record_no;
  } cases[] = {
      {{}, 1, 1},
      {{0, 0}, 1, 3},        // only deleted records: their 0 counts
      {{2, 0, 5, 1}, 6, 5},  // the largest order, wherever it stands
  };
  for (const Case& c : cases) {
    StaffFile file = service(c.orders);
    EmployeeRecord r = new_employee(file);
    EXPECT_EQ(r.list_order(), c.list_order) << ::testing::PrintToString(c.orders);
    EXPECT_EQ(r.record_no(), c.record_no) << ::testing::PrintToString(c.orders);
    EXPECT_TRUE(r.mtpy_member());
    EXPECT_TRUE(r.teady_member());
    EXPECT_EQ(r.branch(), "ΠΕ2"_cp);
  }
}

TEST_F(RecordMaintenanceTest, CreateAppendsTheRecordAndAnEmptyRegisterRecord) {
  StaffFile file = service({1, 2});
  EmployeeRecord r = new_employee(file);
  r.set_surname("ΝΕΟΣ"_cp);
  create_employee(file, r);
  ASSERT_EQ(file.count(), 3u);
  EXPECT_EQ(file.read(2), r);
  // One register record of 6,775 bytes per employee record: three after the append, or positions
  // in the two files would no longer match.
  EXPECT_EQ(folder_.register_file_size("SCH1"), 3u * 6775u);
}

// 65,535 is the largest 16-bit number; one more would wrap to 0, the mark of a deleted record.
TEST_F(RecordMaintenanceTest, OrdersNeverWrapPast65535) {
  StaffFile file = service({65535, 7});
  EXPECT_THROW(new_employee(file), RecordRefused);
  EXPECT_THROW(create_employee(file, EmployeeRecord::new_record()), RecordRefused);
  EXPECT_THROW(move_in_employee(file, staff_record(3, 1)), RecordRefused);
  // Restoring reaches the limit only with a deleted record; a live one, such as the 7 above, would
  // be left alone without a throw.
  StaffFile again = service({65535, 0});
  EXPECT_THROW(restore_employee(again, 1), RecordRefused);
  EXPECT_EQ(folder_.employee_file_size("SCH1"), 2u * 514u);
  EXPECT_EQ(list_orders(again), (Orders{65535, 0}));
}

TEST_F(RecordMaintenanceTest, DeleteKeepsTheListOrderGapFree) {
  StaffFile file = service({1, 2, 3, 4, 5});
  EmployeeRecord before = file.read(2);
  EXPECT_EQ(delete_employee(file, 2), before);
  EXPECT_EQ(list_orders(file), (Orders{1, 2, 0, 3, 4}));
  // In a file whose list order differs from the file order, and with a deleted record.
  StaffFile mixed = service({4, 0, 2, 5, 1, 3});
  // Position 0 holds order 4, so only the 5 moves, to 4; orders 1 to 3 stand before it, and the
  // old 0 must stay 0.
  delete_employee(mixed, 0);
  EXPECT_EQ(list_orders(mixed), (Orders{0, 0, 2, 4, 1, 3}));
}

TEST_F(RecordMaintenanceTest, DeletingADeletedRecordChangesNothing) {
  StaffFile file = service({1, 0, 2});
  // If order 0 were taken as a place in the list, the live records would count as after it: 1
  // would become 0, a deletion, and 2 would become 1.
  delete_employee(file, 1);
  EXPECT_EQ(list_orders(file), (Orders{1, 0, 2}));
}

TEST_F(RecordMaintenanceTest, RestorePutsTheRecordAtTheEndOfTheList) {
  StaffFile file = service({1, 0, 4, 2, 3});
  restore_employee(file, 1);
  EXPECT_EQ(list_orders(file), (Orders{1, 5, 4, 2, 3}));
  restore_employee(file, 2);  // live: left alone
  EXPECT_EQ(list_orders(file), (Orders{1, 5, 4, 2, 3}));
}

TEST_F(RecordMaintenanceTest, RenumberShiftsTheRecordsBetweenTheOldAndNewPlace) {
  struct Case {
    Orders orders;
    std::uint64_t position;
    std::uint16_t to;
    bool done;
    Orders after;
  } cases[] = {
      {{1, 2, 3, 4, 5}, 4, 2, true, {1, 3, 4, 5, 2}},   // up: old 2, 3, 4 become 3, 4, 5
      {{1, 2, 3, 4, 5}, 1, 4, true, {1, 4, 2, 3, 5}},   // down: old 3, 4 become 2, 3
      {{3, 0, 1, 2}, 0, 1, true, {1, 0, 2, 3}},         // deleted records stay 0
      {{1, 2, 3}, 1, 2, true, {1, 2, 3}},               // same place
      {{1, 2, 3, 4, 5}, 4, 0, false, {1, 2, 3, 4, 5}},  // 0: nothing
      {{1, 2, 3, 4, 5}, 4, 6, false, {1, 2, 3, 4, 5}},  // above the largest: nothing
      // A deleted record is not renumbered: with order 0 the shift would give the live
      // record 1 the order 0 and so delete it.
      {{1, 0, 2}, 1, 2, false, {1, 0, 2}},
  };
  // `position` counts records in the file, `to` is a place in the list: in the first case position
  // 4 holds order 5, which becomes 2.
  for (const Case& c : cases) {
    StaffFile file = service(c.orders);
    EXPECT_EQ(renumber_employee(file, c.position, c.to), c.done)
        << ::testing::PrintToString(c.orders) << " " << c.position << " -> " << c.to;
    EXPECT_EQ(list_orders(file), c.after)
        << ::testing::PrintToString(c.orders) << " " << c.position << " -> " << c.to;
  }
}

TEST_F(RecordMaintenanceTest, MovedRecordArrivesWithRecordNumberZeroAtTheEndOfTheList) {
  folder_.write_service("SCH2", staff_with_orders({2, 1, 0}));
  StaffFile source = service({1, 2, 3});
  StaffFile target = open_host_staff_file(folder_.path(), "SCH2");
  // The returned record still has order 1, from before the deletion; the move replaces it with 3,
  // the target's largest order 2 plus 1.
  EmployeeRecord kept = delete_employee(source, 0);
  move_in_employee(target, kept);
  EXPECT_EQ(list_orders(source), (Orders{0, 1, 2}));
  ASSERT_EQ(target.count(), 4u);
  EmployeeRecord arrived = target.read(3);
  EXPECT_EQ(arrived.list_order(), 3);
  EXPECT_EQ(arrived.record_no(), 0);
  EXPECT_EQ(folder_.register_file_size("SCH2"), 4u * 6775u);
  // Everything else came along unchanged.
  kept.set_list_order(3);
  kept.set_record_no(0);
  EXPECT_EQ(arrived, kept);
}

}  // namespace
}  // namespace payroll
