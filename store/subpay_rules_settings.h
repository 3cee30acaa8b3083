// What subpay's computation and catalogue take from the option words and the installation
// settings, read once where a run starts. The settings were checked when they were read
// (installation_settings.h), so nothing here fails.
#pragma once

#include "store/run_parameters.h"
#include "store/installation_settings.h"
#include "variants/subpay/subpay_catalogue.h"
#include "variants/subpay/subpay_rules.h"

namespace payroll {

/// SAMONIMOI, EIDIKA and TEADY of `options`; the full timetables and the leave days of
/// `settings`.
SubpayRules subpay_rules(const OptionFlags& options, const InstallationSettings& settings);

/// EIDIKA, TEADY and (with EPOXI) the overrides of `settings`, for the catalogue.
SubpayCatalogueOptions subpay_catalogue_options(const OptionFlags& options,
                                                const InstallationSettings& settings,
                                                bool overtime);

}  // namespace payroll
