#include "store/program_catalogue.h"

#include "store/program_traits.h"

namespace payroll {

PayItemsCatalogue program_catalogue(const RunParameters& g, bool overtime) {
  return traits(g.program).catalogue({!g.teaching(), g.options.tsay, overtime});
}

}  // namespace payroll
