// The two printouts of one register slot for one employee, PRINTS\<code>.beb: the earnings
// certificate of a month or bonus ("ΒΕΒΑΙΩΣΗ ΑΠΟΔΟΧΩΝ") and the request for a payroll
// termination sheet ("ΑΙΤΗΣΗ ΕΚΔΟΣΗΣ Φ.Δ.Μ.") sent when an employee is moved away. Both show
// the slot body: the slot's items in two columns with their catalogue names (hours, rate and
// amount in the overtime slots 16 to 19), subpay's 39 items in a layout of their own. subpay
// certifies no length of service: after the pay grade its text goes on with " και παίρνει
// τις παρακάτω αποδοχές:". A slot that is not written shows zero amounts, so
// nothing that was not paid is ever certified. Nothing fails.
#pragma once

#include <string_view>

#include "reports/register/register_printouts.h"

namespace payroll {

/// The two columns of the slot's amounts, after an empty line.
void slot_body(const RegisterPrintoutContext& ctx, const RegisterRecord& record, int slot);

/// The certificate of slot `slot` (1..25), one page.
void slot_certificate(const RegisterPrintoutContext& ctx, const EmployeeRecord& employee,
                      const RegisterRecord& record, int slot);

/// The request for the termination sheet; `slot` is normally the month in which pay stopped.
/// `ministry` is the ministry's abbreviation of the installation settings.
void termination_request(const RegisterPrintoutContext& ctx, const EmployeeRecord& employee,
                         const RegisterRecord& record, int slot, std::string_view ministry);

}  // namespace payroll
