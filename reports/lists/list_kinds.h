// The list kinds of the payroll-lists menu and the concrete list of the differences (the
// yearly increase and back pay), which run over the file in its order; the overtime list is
// in overtime_list.h. The other kinds print with the engine itself.
// What else a kind is (extension, titles, files, slot) is its row in list_kind_table.h.
// Nothing here fails beyond what PayrollList states.
//
// Choices where the layout rules leave the kind open: the strike and special-fees lists use
// the columns of the regular payroll under their own document titles; the differences lists
// are titled "ΑΥΞΗΣΗ ΕΤΟΥΣ " / "ΑΝΑΔΡΟΜΙΚΑ " + the month they are paid with + the year.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/catalogue.h"
#include "reports/lists/payroll_list.h"

namespace payroll {

enum class ListKind {
  regular = 1,
  bonuses = 2,
  strike = 3,
  overtime = 4,
  special_fees = 5,
  yearly_increase = 6,
  back_pay = 7,
  leave_compensation = 8,  // subpay's kind 3
};

/// The register slots of the add postings.
inline constexpr int kSpecialFeesSlot = 18;
inline constexpr int kOvertimeSlot = 19;
/// subpay's leave compensation: its period and register slot "ΑΠΟΖΗΜ. ΑΔΕΙΑΣ".
inline constexpr int kLeaveCompensationPeriod = 16;

/// The period name and the year: "ΜΑΡΤΙΟΣ 2010", "ΔΩΡΟ ΠΑΣΧΑ 2010".
std::string list_title(int period, int year);

/// "Μισθοδοτική Κατάσταση", the document title of the regular payroll and the bonuses.
std::string_view payroll_heading_title();

/// The bonus lists pay item 0 as "ΕΠΙΔΟΜΑ ΕΟΡΤΩΝ", budget code "0218", header "  ΔΩΡΟ ".
void apply_bonus_item(PayItemsCatalogue& catalogue);

/// The record numbers of every employee not deleted, in file order.
std::vector<std::size_t> employees_in_file_order(EmployeeFile& file);

/// "PRINTS\" + service file name + "." + extension.
std::string list_file_name(std::string_view service_file_name, std::string_view extension);

/// "Αύξηση Έτους" and "Αναδρομικά": the differences booked to the month before the payroll
/// month in the first free difference slot (25, 24, 23, 22, then added into 21). Under "Ολων" the
/// employees are computed and listed in file order, deleted ones skipped. The yearly
/// increase posts every employee it computes, with an amount or not; back pay, whose
/// employees may be dropped without a result, posts those it pays.
class DifferencesList : public PayrollList {
 public:
  DifferencesList(const ListContext& ctx, const ListOptions& options, ListSources sources,
                  ListKind kind)
      : PayrollList(ctx, options, sources), sources_(sources), kind_(kind) {}
  /// In analysis mode the employees (all in file order, deleted ones skipped, or the picked
  /// ones) are only computed: the computation prints the analysis of each piece.
  void run() override;
  std::vector<std::size_t> employees_of_run() override {
    return employees_in_file_order(sources_.employees);
  }
  bool posts_every_employee() const override { return kind_ == ListKind::yearly_increase; }

 private:
  ListSources sources_;
  ListKind kind_;
};

}  // namespace payroll
