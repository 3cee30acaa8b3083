// Pay receipts ("Αποδείξεις"): one receipt for every employee record that is not deleted, in
// file order, each on a short page of 22 lines; the printer is set back to the long page of
// 66 lines after the last one. Nothing is printed for a file without live employees. File
// errors are the employee file's IoError.
#pragma once

#include <string>
#include <string_view>

#include "core/base/report_output.h"
#include "reports/statement_sources.h"
#include "ui/printer_models.h"

namespace payroll {

/// The receipt form as the clerk filled it, each a free line of text.
struct ReceiptForm {
  std::string association_title_1;  // "Τίτλος Συλλόγου (1) : "
  std::string association_title_2;  // "Τίτλος Συλλόγου (2) : "
  std::string amount;               // "Ποσό : ", printed as typed
  std::string reason;               // "Αιτιολογία : "
  std::string city;                 // "Πόλη :"
  std::string date;                 // "Ημερομηνία :"
  std::string cashier;              // "Ον/νυμο Ταμία: "
};

/// One receipt for the employee's name, "ΑΠΟΔΕΙΞΗ" in the printer's wide style, ending with
/// a page end. Lines keep to the 80 columns of the page without cutting what was typed: a
/// long name and amount put the amount on a line of its own, a long city and date start
/// further left.
void print_receipt(const ReceiptForm& form, std::string_view name, const PrinterSequences& seq,
                   ReportOutput& out);

/// The name a receipt is made out to: surname, a blank and first name, without trailing blanks.
template <class Record>
std::string receipt_name(const Record& r);

/// The short page, the receipts of the live employees, the long page; either program's file.
template <class Record>
void print_receipts(const ReceiptForm& form, EmployeeSource<Record>& employees,
                    const PrinterSequences& seq, ReportOutput& out);

}  // namespace payroll
