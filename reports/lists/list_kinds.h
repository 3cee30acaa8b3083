// The list kinds of the payroll-lists menu, one concrete list type each: the regular payroll
// ("mis", period = the month), the bonuses ("dor", 13 Easter, 14 Christmas, 15 leave
// allowance), the strike deductions ("apr", the month), the special fees ("eid"), the
// yearly increase ("die") and back pay ("dia"); the overtime list ("ype") is in
// overtime_list.h. Nothing here fails beyond what PayrollList states.
//
// Choices where the layout rules leave the kind open: the strike and special-fees lists use
// the columns of the regular payroll under their own document titles; the differences lists
// are titled "ΑΥΞΗΣΗ ΕΤΟΥΣ " / "ΑΝΑΔΡΟΜΙΚΑ " + the month they are paid with + the year.
#pragma once

#include <functional>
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
};

/// The register slots of the add postings.
inline constexpr int kSpecialFeesSlot = 18;
inline constexpr int kOvertimeSlot = 19;

/// The period name and the year: "ΜΑΡΤΙΟΣ 2010", "ΔΩΡΟ ΠΑΣΧΑ 2010".
std::string list_title(int period, int year);

/// The list title of `kind` for `period` (the month, 13..15 for the bonuses) and `year`:
/// strike deductions add " (Απεργία)", special fees are "ΝΟΜ.ΑΥΤΟΔΙΟΙΚΗΣΗΣ " + the month's
/// name, overtime lists the title entered in its dialog.
std::string kind_list_title(ListKind kind, int period, int year, std::string_view overtime_title);

/// "Μισθοδοτική Κατάσταση", the document title of the regular payroll and the bonuses.
std::string_view payroll_heading_title();

/// The document title of `kind`, before capitals.
std::string_view kind_heading_title(ListKind kind);

/// The three-letter extension of the list printed to a file.
std::string_view kind_extension(ListKind kind);

/// The bonus lists pay item 0 as "ΕΠΙΔΟΜΑ ΕΟΡΤΩΝ", budget code "0218", header "  ΔΩΡΟ ".
void apply_bonus_item(PayItemsCatalogue& catalogue);

/// The record numbers of every employee not deleted, in file order.
std::vector<std::size_t> employees_in_file_order(EmployeeFile& file);

/// "PRINTS\" + service file name + "." + extension.
std::string list_file_name(std::string_view service_file_name, std::string_view extension);

class RegularPayrollList : public PayrollList {
 public:
  RegularPayrollList(const ListContext& ctx, const ListOptions& options, ListSources sources,
                     int month)
      : PayrollList(ctx, options, sources), month_(month) {}
  int register_slot() const override { return month_; }
  std::string_view extension() const override { return "mis"; }

 private:
  int month_;
};

class BonusList : public PayrollList {
 public:
  /// `period` 13 (Easter), 14 (Christmas) or 15 (leave allowance): also the register slot.
  BonusList(const ListContext& ctx, const ListOptions& options, ListSources sources, int period)
      : PayrollList(ctx, options, sources), period_(period) {}
  int register_slot() const override { return period_; }
  std::string_view extension() const override { return "dor"; }

 private:
  int period_;
};

/// "Κρατήσεις Απεργίας": the month recomputed with its strike days, replacing the month's
/// register slot as the regular payroll does.
class StrikeList : public PayrollList {
 public:
  StrikeList(const ListContext& ctx, const ListOptions& options, ListSources sources, int month)
      : PayrollList(ctx, options, sources), month_(month) {}
  int register_slot() const override { return month_; }
  std::string_view extension() const override { return "apr"; }

 private:
  int month_;
};

/// "Ειδικές αμοιβές": added into register slot 18 ("ΕΙΔΙΚΕΣ ΑΜΟΙΒΕΣ"), never asked about.
class SpecialFeesList : public PayrollList {
 public:
  SpecialFeesList(const ListContext& ctx, const ListOptions& options, ListSources sources)
      : PayrollList(ctx, options, sources), posting_(sources.posting) {}
  int register_slot() const override { return kSpecialFeesSlot; }
  std::string_view extension() const override { return "eid"; }
  void post_to_register() override;

 private:
  RegisterPosting* posting_;
};

/// "Αύξηση Έτους" and "Αναδρομικά": the differences booked to the month before `pay_month`
/// in the first free difference slot (25, 24, 23, 22, then added into 21). Under "Ολων" the
/// employees are computed and listed in file order, deleted ones skipped. The yearly
/// increase posts every employee it computes, with an amount or not; back pay, whose
/// employees may be dropped without a result, posts those it pays.
class DifferencesList : public PayrollList {
 public:
  DifferencesList(const ListContext& ctx, const ListOptions& options, ListSources sources,
                  ListKind kind, int pay_month)
      : PayrollList(ctx, options, sources), sources_(sources), kind_(kind), pay_month_(pay_month) {}
  /// In analysis mode the employees (all in file order, deleted ones skipped, or the picked
  /// ones) are only computed: the computation prints the analysis of each piece.
  void run() override;
  std::vector<std::size_t> employees_of_run() override {
    return employees_in_file_order(sources_.employees);
  }
  bool posts_every_employee() const override { return kind_ == ListKind::yearly_increase; }
  int register_slot() const override { return 0; }  // chosen by the posting
  std::string_view extension() const override { return kind_extension(kind_); }
  void post_to_register() override;
  /// The employee step, then `paid` hears the record number of the employee just paid.
  void employee_step() override;
  void on_paid(std::function<void(std::size_t)> paid) { paid_ = std::move(paid); }

 private:
  ListSources sources_;
  ListKind kind_;
  int pay_month_;
  std::function<void(std::size_t)> paid_;
};

}  // namespace payroll
