// The figures of the yearly earnings certificate, from one employee's register record: the
// year totals over all 25 slots as stored, split into the taxable rows "Μισθοί" (R),
// "Αύξηση έτους" (U) and their sum "ΣΥΝΟΛΟ" (T), and the exempt part A of the slot
// "ΑΦΟΡΟΛΟΓΗΤΑ" (slot 17, S) by the exempt share f (1.0 on the certificate, 0.2 on the
// summary of certificates; the "Μισθοί" row does not depend on f). Amounts are rounded to
// cents the one way the programs round. Negative stored amounts add in like the others.
#pragma once

#include "core/records/register_record.h"
#include "core/records/results.h"

namespace payroll {

/// One taxable row of the certificate; items as the register numbers them, the fund items
/// merged (17 with 18, 19 with 20 and 21, 25 with 26, 27 and 28).
struct CertificateRow {
  ResultsVector items;
  double deductions = 0;  ///< D(X)
  double net = 0;         ///< N(X) = X14 - D(X)
  double tax_due = 0;     ///< "ΑναλογΦόρος"; the tax withheld is items[15]
};

struct CertificateFigures {
  CertificateRow salaries;  ///< "Μισθοί": R = T - U
  CertificateRow increase;  ///< "Αύξηση έτους": U
  CertificateRow total;     ///< "ΣΥΝΟΛΟ": T
  double exempt_gross = 0;       ///< A14
  double exempt_deductions = 0;  ///< A16 + A17
};

inline constexpr double kCertificateExemptShare = 1.0;
inline constexpr double kSummaryExemptShare = 0.2;

CertificateFigures certificate_figures(const RegisterRecord& record, double exempt_share);

/// subpay's certificate is one row of the year totals over the written slots, with no exempt
/// part: its 39 items rounded to cents; the deductions are the items that reduce the taxable
/// pay as in permpay (17 ΜΤΠΥ, 18 ΤΕΑΧ, 20..25 ΤΣΜΕΔΕ and ΟΑΕΔ, 26 overpayment recovery, 27
/// strike, 30 ΤΠΔΥ, 35 the ΙΚΑ total; not the tax, the loans or the union dues), the net the
/// gross (item 15) less them and the tax due the withheld tax (item 16) ÷ 0.985, rounded to
/// whole euro. The gross holds the employer's ΙΚΑ share (item 13, equal to item 33), so the
/// deductions take the whole ΙΚΑ total, employer's and insured's: the net is then the
/// employee's own, as permpay's is.
CertificateRow substitute_certificate_row(const RegisterRecord& record);

}  // namespace payroll
