// Posting a run's results into the annual register (MHTR\<code>.mtr): register record n
// goes with record n of the employee payroll file. Three postings: replace (the regular,
// strike and bonus runs), add (overtime, special fees, by hand) and difference (arrears and
// year increase), and loading a slot back. Register file errors throw IoError from the
// RegisterFile; a slot outside 1..25 throws std::out_of_range.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "core/records/register_record.h"
#include "core/records/results.h"

namespace payroll {

class RegisterFile {
 public:
  virtual ~RegisterFile() = default;
  /// Register record n; the record size follows the program's item count.
  virtual RegisterRecord read(std::size_t n) = 0;
  /// Throws as read(n) would when record n is not in the file (IoError{100} past the end).
  virtual void check_record(std::size_t n) { read(n); }
  virtual void write(std::size_t n, const RegisterRecord& record) = 0;
  /// Writes the bytes of slot `slot` (its mark and amounts) into record n, leaving its other
  /// slots as stored. A file may write just these bytes; this default reads, merges and
  /// writes the record.
  virtual void write_slot_bytes(std::size_t n, int slot, std::span<const std::uint8_t> bytes) {
    RegisterRecord stored = read(n);
    stored.set_slot_bytes(slot, bytes);
    write(n, stored);
  }
  /// Slot `slot` of `record` written into record n as write_slot_bytes() writes it.
  void write_slot(std::size_t n, const RegisterRecord& record, int slot) {
    write_slot_bytes(n, slot, record.slot_bytes(slot));
  }
};

/// The slot mark and amounts of one register slot.
struct SlotContents {
  std::uint8_t mark = 0;
  ResultsVector amounts;
};

class RegisterPosting {
 public:
  /// `confirm_overwrite` asks "Το ΜΗΤΡΩΟ είναι ήδη γραμμένο ... Να καταχωρηθεί ;" and
  /// returns the Ν/Ο answer.
  RegisterPosting(RegisterFile& file, std::function<bool()> confirm_overwrite)
      : file_(file), confirm_overwrite_(std::move(confirm_overwrite)) {}

  /// Replaces slot `slot` of record n by `amounts` with `mark` (1; subpay's runs the days
  /// of service, days_mark()). When `may_ask` (a picked employee, or list_order 1 in a run
  /// over all) and the slot counts as written, asks first; on Ο nothing is written. Returns
  /// whether the posting was made.
  bool post_replace(std::size_t n, int slot, const ResultsVector& amounts, bool may_ask,
                    std::uint8_t mark = 1);

  /// Adds `amounts` into the slot and counts the posting in its mark, which stops at 255
  /// (a wrap to 0 would make the slot read as empty). In an overtime run the hourly rate
  /// (amount 1) is replaced instead of added.
  void post_add(std::size_t n, int slot, const ResultsVector& amounts, bool overtime_run);

  /// Books differences to the month before `pay_month` (12 for January): into the first of
  /// slots 25, 24, 23, 22 not written, replacing it; when all four are written, added into
  /// slot 21, whose mark becomes the latest month. Returns the slot used.
  int post_difference(std::size_t n, const ResultsVector& amounts, int pay_month);

  /// The mark and amounts of a slot of record n.
  SlotContents load_slot(std::size_t n, int slot);

 private:
  RegisterFile& file_;
  std::function<bool()> confirm_overwrite_;
};

/// The month a difference posting in `pay_month` is booked to.
int difference_month_tag(int pay_month);

}  // namespace payroll
