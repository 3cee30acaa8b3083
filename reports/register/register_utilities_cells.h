// The cells of the register checks: one two-character cell per register slot for the
// general check (per service) and the service check (per employee), the brackets over the
// slot groups, and the four-character strike-days cell of a month. Pure functions over
// register records; the item numbers follow the program (permpay 45 items, subpay 39).
//
// Choices made here: the amounts of a slot are compared after rounding both sides to
// cents (a sum of binary amounts is rarely exactly the stored total, so an exact compare
// would mark sound slots); a posting count or month of 100 or more shows "$", as in the
// general check, so a row never widens; a month whose earnings less contributions are 0
// shows "****" for its strike days, as there is nothing to divide by.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/program.h"
#include "core/records/register_record.h"

namespace payroll {

/// The items the checks read, by program.
struct RegisterItems {
  int gross;
  std::vector<int> deductions;  // what the total of deductions adds up
  int total_deductions;
  int net;
  int strike_deduction;                    // "ΛΟΓΩ ΑΠΕΡΓΙΑΣ"
  std::vector<int> earnings;               // E of the strike days
  std::vector<int> contributions;          // D of the strike days on the screen
  std::vector<int> printed_contributions;  // D on the printer
};

const RegisterItems& register_items(Program program);

/// "Ι", "Φ", ... for the months, "Π", "Χ", "Α" for the bonuses, right-aligned in two.
std::string slot_letter_cell(int slot);

/// General check: " -" for no record with the slot written; the letter for slots 1 to 15;
/// for slots 16 to 25 the count in two characters, "$" from 100 on.
std::string general_check_cell(int slot, int written_count);

/// Not negative anywhere, total deductions = their sum (permpay items 15 to 40; subpay items
/// 16 to 30: its ΙΚΑ total 35 comes off the net into the amount paid, item 36), net = gross -
/// total deductions.
bool slot_consistent(const RegisterRecord& record, int slot, const RegisterItems& items);

/// Service check: " _" not written, " ?" inconsistent, otherwise the letter (slots 1 to 15)
/// or the slot mark (16 to 25: posting count or month of the differences).
std::string service_check_cell(const RegisterRecord& record, int slot, const RegisterItems& items);

/// Strike days of month `month`: "  - " not written, "  . " without a strike deduction,
/// otherwise deduction x 25 / (E - D) with one decimal in four characters.
std::string strike_cell(const RegisterRecord& record, int month, const RegisterItems& items,
                        bool printed);

/// The second heading line of the slot overview: `lead` blanks, then the brackets over the
/// months, the bonuses, slots 16 to 19 and slots 20 to 25.
std::string slot_group_brackets(int lead);

/// The two heading lines of a slot overview whose first columns are `first_column`, the
/// brackets `lead` blanks in.
std::vector<std::string> slot_table_heading(std::string_view first_column, int lead);

/// The service check of one employee: the first columns (record number n + 1 in three, the
/// name in 20 between two blanks each) and the 25 cells of his register record.
std::string service_check_lead(std::uint64_t n, std::string_view name);
std::vector<std::string> service_check_cells(const RegisterRecord& record, const RegisterItems& items);
std::vector<std::string> service_check_heading();

}  // namespace payroll
