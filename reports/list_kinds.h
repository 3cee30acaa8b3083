// The list kinds of the payroll-lists menu built so far: the regular payroll ("Κανονική
// Μισθοδοσία", period = the month, file extension "mis") and the bonuses ("Δώρα", periods
// 13 Easter, 14 Christmas, 15 leave allowance, extension "dor"). The other kinds of the menu
// (strike deductions, overtime, special fees, differences) derive from PayrollList the same
// way. Nothing here fails beyond what PayrollList states.
#pragma once

#include <string>
#include <string_view>

#include "core/records/catalogue.h"
#include "reports/payroll_list.h"

namespace payroll {

enum class ListKind { regular = 1, bonuses = 2 };

/// The period name and the year: "ΜΑΡΤΙΟΣ 2010", "ΔΩΡΟ ΠΑΣΧΑ 2010".
std::string list_title(int period, int year);

/// "Μισθοδοτική Κατάσταση", the document title of both kinds.
std::string_view payroll_heading_title();

/// The bonus lists pay item 0 as "ΕΠΙΔΟΜΑ ΕΟΡΤΩΝ", budget code "0218", header "  ΔΩΡΟ ".
void apply_bonus_item(PayItemsCatalogue& catalogue);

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

}  // namespace payroll
