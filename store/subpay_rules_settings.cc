/*
 * Turns option words and installation settings into the plain structs that subpay's computation
 * and catalogue take. Flags are copied across, while numeric settings arrive as text and replace a
 * default only when they parse.
 */
#include "store/subpay_rules_settings.h"

namespace payroll {
namespace {

// Returns built_in when the text does not parse, whatever the parser left in value.
double number(const std::string& text, double built_in) {
  double value = built_in;
  return parse_setting_number(text, value) ? value : built_in;
}

}  // namespace

SubpayRules subpay_rules(const OptionFlags& options, const InstallationSettings& settings) {
  SubpayRules rules;
  rules.samonimoi = options.samonimoi;  // EIDIKA sets it too (store/options.h)
  rules.eidika = options.eidika;
  rules.teady = options.teady;
  rules.full_hours_teaching = number(settings.subpay_full_hours_teaching, rules.full_hours_teaching);
  rules.full_hours_administrative =
      number(settings.subpay_full_hours_administrative, rules.full_hours_administrative);
  rules.leave_days_per_30 = number(settings.subpay_leave_days_per_30, rules.leave_days_per_30);
  return rules;
}

SubpayCatalogueOptions subpay_catalogue_options(const OptionFlags& options,
                                                const InstallationSettings& settings,
                                                bool overtime) {
  SubpayCatalogueOptions c;
  c.eidika = options.eidika;
  c.teady = options.teady;
  c.overtime = overtime;
  if (options.epoxi) {
    // Each value splits into name, code and header, in that order; at() would throw
    // std::out_of_range on fewer than three parts.
    for (const auto& [item, value] : settings.subpay_epoxi_items) {
      const std::vector<std::string> parts = split_epoxi_item(value);
      c.epoxi.push_back({item, parts.at(0), parts.at(1), parts.at(2)});
    }
  }
  return c;
}

}  // namespace payroll
