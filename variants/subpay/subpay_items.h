// subpay's 39 items while they are computed; core/records/results.h names them
// (subpay_item) and the catalogue in subpay_catalogue.cc gives their names and codes.
#pragma once

#include <array>

#include "core/records/results.h"

namespace payroll {

/// subpay's items while they are computed, index = item number.
using SubpayItems = std::array<double, kSubpayItemCount>;

}  // namespace payroll
