// The item numbers of subpay's 39-item results vector that its computation, lists and
// files read by name (the catalogue in subpay_catalogue.cc gives all 39). Items 0 to 12
// are the earnings and mean what they mean in permpay.
#pragma once

#include <array>

#include "core/records/results.h"

namespace payroll {

enum SubpayItem : int {
  kSubPartialSum = 11,        // "ΜΕΡΙΚΟ ΣΥΝΟΛΟ": items 0..10
  kSubIncentive = 12,         // "ΚΙΝΗΤΡΟ ΑΠΟΔΟΣΗΣ"
  kIkaEmployerEarning = 13,   // "ΙΚΑ ΕΡΓΟΔΟΤΗ": the employer's ΙΚΑ share among the earnings
  kSubEmployerSupplement = 14,  // "ΕΠΙΚ.ΕΡΓΟΔ. 0352": the other funds' employer shares
  kSubGross = 15,             // "ΑΚΑΘΑΡΙΣΤΑ" = items 11 + 12 + 13 + 14
  kSubIncomeTax = 16,         // "ΦΟΡΟΣ ΕΙΣΟΔΗΜΑΤ."
  kSubMtpy = 17,
  kSubTeach = 18,             // "ΤΕΑΧ": employee and employer part
  kSubUnionDues = 19,
  kSubPension = 20,           // "ΤΣΜΕΔΕ ΣΥΝΤΑΞΗ": W1 + W2
  kSubSpecialContribution = 21,  // W3
  kSubOaed = 22,
  kSubLumpSum = 23,           // W6
  kSubHealth = 24,            // "ΤΣΜΕΔΕ ΚΥΤ": W7 + W8
  kSubSupplementary = 25,     // "ΤΣΜΕΔΕ ΕΠΙΚ.ΑΣΦΑΛ": W4 + W5
  kSubOverpayment = 26,       // "ΑΧΡ.ΚΑΤΑΒΛΗΘΕΝΤΑ"
  kSubStrike = 27,            // "ΛΟΓΩ ΑΠΕΡΓΙΑΣ"
  kSubPostalSavings = 28,
  kSubDepositsLoan = 29,
  kSubTpdy = 30,
  kSubDeductions = 31,        // "ΣΥΝΟΛΟ ΚΡΑΤΗΣΕΩΝ": items 16..30 and 35
  kSubNet = 32,               // "ΚΑΘΑΡΑ" = item 15 − item 31
  kIkaEmployer = 33,          // "ΙΚΑ ΕΡΓΟΔΟΤ "
  kIkaEmployee = 34,          // "ΙΚΑ ΑΣΦΑΛΙΣΜΕΝΟΥ"
  kIkaTotal = 35,             // "ΣΥΝΟΛΟ ΙΚΑ" = items 33 + 34
  kSubToBeneficiary = 36,     // "ΣΤΟ ΔΙΚΑΙΟΥΧΟ": the net paid
  kSubFirstHalf = 37,         // "Α' ΔΕΚΑΠΕΝΘΗΜΕΡΟ"
  kSubSecondHalf = 38,        // "Β' ΔΕΚΑΠΕΝΘΗΜΕΡΟ"
};

/// subpay's items while they are computed, index = item number.
using SubpayItems = std::array<double, kSubpayItemCount>;

}  // namespace payroll
