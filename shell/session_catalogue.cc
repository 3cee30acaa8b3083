/*
 * Copies the session's catalogue, or builds one without storing it there.
 */
#include "shell/session_catalogue.h"

#include "store/program_catalogue.h"

namespace payroll {

PayItemsCatalogue session_catalogue(const Session& s) {
  return s.catalogue ? *s.catalogue : program_catalogue(s.run, s.installation);
}

}  // namespace payroll
