// Services records as an office's services list holds them, for tests that start from the
// files the office's own program writes.
#pragma once

#include "core/base/text.h"
#include "core/records/services_record.h"

namespace payroll {

/// `r` with every text padded with blanks to its full width, as the services card leaves
/// its fields: a file name "DIM1VOL" is stored as "DIM1VOL   ".
inline ServicesRecord padded_as_the_card_leaves_it(ServicesRecord r) {
  for (const ServicesRecord::TextField& f : ServicesRecord::kTextFields)
    r.set_text(f, pad(r.text(f), static_cast<int>(f.capacity), 'L'));
  return r;
}

}  // namespace payroll
