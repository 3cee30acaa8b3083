// The loans window of the record form: a framed window "Δάνεια" whose inside covers rows
// 2-11, columns 2-75, with one line per loan slot in the clerk's order (ΤΕΑΔΥ, Μετ.Ταμ.,
// Ταχ.Ταμιευτήριο, Παρακαταθηκών, Καταναλωτικό, Διαδ. Ασφάλιση, Αχρεωστήτως, ΟΔΔΥ) giving
// amount, end date and loan code, and a last line with the two court-ordered amounts.
// End keeps what was typed in the record; Esc leaves the record as it was. The screen under
// the window is put back.
#pragma once

#include <array>

#include "core/records/employee_record.h"
#include "shell/form_fields.h"
#include "ui/screen.h"

namespace payroll {

/// The slots in the order of the window's lines.
inline constexpr std::array<LoanSlot, kLoanSlotCount> kLoansWindowOrder = {
    LoanSlot::teady,
    LoanSlot::mtpy,
    LoanSlot::postal_savings,
    LoanSlot::deposits,
    LoanSlot::postal_consumer,
    LoanSlot::insurance_0832,
    LoanSlot::overpayment_recovery,
    LoanSlot::oddy};

FormExit edit_loans(Screen& screen, EmployeeRecord& record, int current_short_year);

/// Where a key leads in the window's 26 fields (three per loan line, then the two amounts).
int loans_window_next(int field, int key);

}  // namespace payroll
