// The 39-item pay-items catalogue of subpay (items 0..38), rebuilt from its built-in table
// every time like the permpay catalogue (core/records/catalogue.h). The staff-kind and TSAY
// variants belong to permpay's table and do not apply here; the overtime view does.
#pragma once

#include "core/records/catalogue.h"

namespace payroll {

/// subpay's default table, with the overtime names of items 0..2 when `overtime` is set.
PayItemsCatalogue subpay_catalogue(bool overtime);

}  // namespace payroll
