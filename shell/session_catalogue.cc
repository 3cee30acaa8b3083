#include "shell/session_catalogue.h"

#include "variants/subpay/subpay_catalogue.h"

namespace payroll {

PayItemsCatalogue program_catalogue(const Globals& g) {
  return g.program == Program::permpay ? permpay_catalogue({!g.teaching(), g.options.tsay, false})
                                       : subpay_catalogue(false);
}

PayItemsCatalogue session_catalogue(const Session& s) {
  return s.catalogue ? *s.catalogue : program_catalogue(s.g);
}

}  // namespace payroll
