// Where the keys of the personal screen lead: Enter and Down to the next field (staying on
// the last), Up to the previous one (staying on the first), and Tab, Shift-Tab, Left and
// Right across the two columns of the lower part. Keys without a move give the same field.
#pragma once

namespace payroll {

int personal_screen_next(int field, int key);

}  // namespace payroll
