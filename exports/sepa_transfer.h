// The SEPA credit transfer file (ISO 20022 message pain.001.001.03) that pays one bank list:
// a group header, one payment information block debiting the office's account on the
// requested execution date, and one credit transfer per employee, in list order. UTF-8, LF
// line ends, two blanks of indent per level:
//
//   GrpHdr   MsgId, CreDtTm (local time, no zone), NbOfTxs, CtrlSum, InitgPty/Nm (the debtor)
//   PmtInf   PmtInfId (MsgId + "-1"), PmtMtd TRF, NbOfTxs, CtrlSum, PmtTpInf (SvcLvl SEPA,
//            CtgyPurp SALA: salaries), ReqdExctnDt, Dbtr/Nm, DbtrAcct/Id/IBAN, DbtrAgt
//            (FinInstnId/BIC; without a BIC the Othr/Id "NOTPROVIDED" of IBAN-only
//            transfers), ChrgBr SLEV (each side pays its own bank)
//   CdtTrfTxInf  PmtId/EndToEndId, Amt/InstdAmt Ccy="EUR", Cdtr/Nm, CdtrAcct/Id/IBAN,
//                RmtInf/Ustrd (the remittance)
//
// Amounts have two decimals and a point; NbOfTxs and CtrlSum count and sum the transfers in
// both places. Names are cut to 70 characters and the remittance to 140, through the SEPA
// texts (sepa_text.h). Identifiers are at most 35 characters of the SEPA set. Pure: the
// caller checks the IBANs and gives the time of creation.
#pragma once

#include <string>
#include <vector>

#include "core/base/date.h"
#include "platform/clock.h"

namespace payroll {

/// The office's account, from the installation settings (UTF-8).
struct SepaDebtor {
  std::string name;
  std::string iban;  ///< electronic form
  std::string bic;   ///< empty: not given
};

struct SepaPayment {
  std::string name;  ///< code page 737
  std::string iban;  ///< electronic form, checked
  double amount = 0; ///< in cents, above 0
};

struct SepaOrder {
  SepaDebtor debtor;
  std::string list_file_name;  ///< the bank list file's name (code page 737), for the identifiers
  DateTime created;
  Date execution_date;
  std::string remittance;      ///< code page 737: the list title
  std::vector<SepaPayment> payments;
};

/// NbOfTxs and CtrlSum.
struct SepaSums {
  int count = 0;
  double total = 0;  ///< in cents
};
SepaSums sepa_sums(const std::vector<SepaPayment>& payments);

/// The message identifier: the list file's name in the SEPA set (dots and signs other than
/// "-" become "-", at most 18 characters), "-" and the creation time as yyyymmddhhmmss;
/// so a list converted anew, a second later or more, gets a new one.
std::string sepa_message_id(const SepaOrder& order);

/// The whole file.
std::string sepa_credit_transfer_file(const SepaOrder& order);

}  // namespace payroll
