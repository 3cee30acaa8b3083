/*
 * Picks how the running program's pay-items catalogue is built.
 */
#include "store/program_catalogue.h"

#include "store/program_traits.h"
#include "store/subpay_rules_settings.h"
#include "variants/subpay/subpay_catalogue.h"

namespace payroll {

PayItemsCatalogue program_catalogue(const RunParameters& g, const InstallationSettings& settings,
                                    bool overtime) {
  // subpay does not go through its traits entry, which passes on only the overtime flag and would
  // lose the options and settings.
  if (g.program == Program::subpay)
    return subpay_catalogue(subpay_catalogue_options(g.options, settings, overtime));
  return traits(g.program).catalogue({!g.teaching(), g.options.tsay, overtime});
}

}  // namespace payroll
