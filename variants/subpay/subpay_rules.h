// What subpay's computation reads besides the record and the run: the option words that
// switch its steps and the installation settings it takes its constants from. Plain values,
// filled once at start-up (store/subpay_rules_settings.h); the defaults are the built-in
// settings with no option word given.
#pragma once

namespace payroll {

struct SubpayRules {
  /// SAMONIMOI (also implied by EIDIKA): the differences withhold half of one month's
  /// basic-salary difference into item 19.
  bool samonimoi = false;
  /// EIDIKA: the provident fund's member share is added to item 23.
  bool eidika = false;
  /// TEADY: the ΤΕΑΔΥ employee part is withheld into item 22.
  bool teady = false;
  /// Full weekly timetables: `working_hours` between 0 and these pays in proportion.
  double full_hours_teaching = 24.0;
  double full_hours_administrative = 40.0;
  /// Leave days earned per 30 days of service: the default of the leave compensation.
  double leave_days_per_30 = 0.0;

  double full_hours(bool teaching_staff) const {
    return teaching_staff ? full_hours_teaching : full_hours_administrative;
  }
};

}  // namespace payroll
