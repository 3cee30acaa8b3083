// The yearly earnings certificate figures of one employee from his register record: the
// rows "Μισθοί" (salaries), "Αύξηση έτους" (the yearly increase of slot 17 "ΑΦΟΡΟΛΟΓΗΤΑ")
// and "ΣΥΝΟΛΟ", and the exempt amounts. All 25 slots are summed as stored, written or not.
// A negative amount in any slot ends the program with ProgramEnd{5} ("Υπάρχουν αρνητικά
// ποσά"): the figures go to the tax authority, which takes no negative earnings.
#pragma once

#include "core/records/register_record.h"
#include "core/records/results.h"

namespace payroll {

/// One row of the certificate: its items (after the fund merges), the total of deductions
/// D, the net N = item 14 - D, the tax due (ΑναλογΦόρος); the tax withheld is item 15.
struct CertificateRow {
  ResultsVector items;
  double deductions = 0;
  double net = 0;
  double tax_due = 0;
  double tax_withheld() const { return items[15]; }
};

struct YearlyCertificate {
  CertificateRow salaries;  ///< "Μισθοί": what the tax authority files carry
  CertificateRow increase;  ///< "Αύξηση έτους"
  CertificateRow total;     ///< "ΣΥΝΟΛΟ"
  double exempt_gross = 0;       ///< A14, the exempt part of slot 17's gross
  double exempt_deductions = 0;  ///< A16 + A17
};

/// The register slot whose amounts are the yearly increase ("ΑΦΟΡΟΛΟΓΗΤΑ").
inline constexpr int kIncreaseSlot = 17;

/// The permpay certificate with exempt share `exempt_share` of slot 17 (1.0 on the yearly
/// certificate, 0.2 on the summary; the "Μισθοί" row does not depend on it). Every amount
/// is rounded to cents.
YearlyCertificate yearly_certificate(const RegisterRecord& record, double exempt_share);

/// The tax due on a withheld tax: grossed up by 100 / 98.5 and rounded to cents.
double tax_due_on(double tax_withheld);

}  // namespace payroll
