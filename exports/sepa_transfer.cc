/*
 * Builds the whole XML text of a credit transfer from one SepaOrder. sepa_credit_transfer_file
 * computes the sums once and hands them, with a single XmlLines, to the group header and to the
 * payment block, which writes the debtor and then each transfer. The functions append in the order
 * of their calls, and the schema prescribes that order, so moving a call changes the validity of
 * the file. IBANs and amounts are written without a check.
 */
#include "exports/sepa_transfer.h"

#include <cstdio>

#include "core/base/dates.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "exports/sepa_text.h"
#include "exports/xml_text.h"

namespace payroll {
namespace {

constexpr std::size_t kNameLength = 70;
constexpr std::size_t kRemittanceLength = 140;
// 18 characters, "-" and 14 digits of time make 33; the "-1" of PmtInfId makes 35.
constexpr std::size_t kListNameLength = 18;  // so that PmtInfId stays within 35

/// The document as it is built: one element a line, indented by its depth.
class XmlLines {
 public:
  void open(std::string_view name, std::string_view attributes = {}) {
    line("<" + std::string(name) + std::string(attributes) + ">");
    ++depth_;
  }
  void close(std::string_view name) {
    // The depth drops before the line is written, so that the closing tag stands under its opening
    // one.
    --depth_;
    line("</" + std::string(name) + ">");
  }
  /// `text` is already XML text.
  void element(std::string_view name, std::string_view text, std::string_view attributes = {}) {
    line("<" + std::string(name) + std::string(attributes) + ">" + std::string(text) + "</" +
         std::string(name) + ">");
  }
  void line(const std::string& text) {
    out_.append(static_cast<std::size_t>(depth_) * 2, ' ');
    out_ += text;
    out_ += '\n';
  }
  const std::string& text() const { return out_; }

 private:
  std::string out_;
  int depth_ = 0;
};

std::string two(int n) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02d", n);
  return digits;
}

std::string creation_time(const DateTime& t) {
  return date_text_iso(t.date) + "T" + two(t.hour) + ":" + two(t.minute) + ":" + two(t.second);
}

/// The identifiers' form of the list file's name: only letters, digits and "-".
std::string list_name_id(std::string_view list_file_name) {
  std::string id = sepa_text(list_file_name, kListNameLength);
  for (char& c : id)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) c = '-';
  return id;
}

void group_header(XmlLines& x, const SepaOrder& order, const SepaSums& sums) {
  x.open("GrpHdr");
  x.element("MsgId", sepa_message_id(order));
  x.element("CreDtTm", creation_time(order.created));
  x.element("NbOfTxs", std::to_string(sums.count));
  x.element("CtrlSum", amount_text(sums.total, 0, 2));
  x.open("InitgPty");
  x.element("Nm", sepa_setting_text(order.debtor.name, kNameLength));
  x.close("InitgPty");
  x.close("GrpHdr");
}

// Serves the debtor and the payees. Blanks in the IBAN are not removed here, so it must come in
// electronic form.
void account(XmlLines& x, std::string_view element, const std::string& iban) {
  x.open(element);
  x.open("Id");
  x.element("IBAN", xml_setting_text(iban));
  x.close("Id");
  x.close(element);
}

void debtor(XmlLines& x, const SepaDebtor& d) {
  x.open("Dbtr");
  x.element("Nm", sepa_setting_text(d.name, kNameLength));
  x.close("Dbtr");
  account(x, "DbtrAcct", d.iban);
  x.open("DbtrAgt");
  x.open("FinInstnId");
  if (!d.bic.empty()) {
    x.element("BIC", xml_setting_text(d.bic));
  } else {
    x.open("Othr");
    x.element("Id", "NOTPROVIDED");
    x.close("Othr");
  }
  x.close("FinInstnId");
  x.close("DbtrAgt");
}

void transfer(XmlLines& x, const SepaOrder& order, const SepaPayment& p, int number) {
  x.open("CdtTrfTxInf");
  x.open("PmtId");
  // The number is the payment's place in the order, from 1. No time is included, so the same list
  // converted anew repeats these identifiers.
  x.element("EndToEndId", list_name_id(order.list_file_name) + "-" + std::to_string(number));
  x.close("PmtId");
  x.open("Amt");
  x.element("InstdAmt", amount_text(p.amount, 0, 2), " Ccy=\"EUR\"");
  x.close("Amt");
  x.open("Cdtr");
  x.element("Nm", sepa_text(p.name, kNameLength));
  x.close("Cdtr");
  account(x, "CdtrAcct", p.iban);
  x.open("RmtInf");
  x.element("Ustrd", sepa_text(order.remittance, kRemittanceLength));
  x.close("RmtInf");
  x.close("CdtTrfTxInf");
}

void payment_information(XmlLines& x, const SepaOrder& order, const SepaSums& sums) {
  x.open("PmtInf");
  // Both calls of sepa_message_id read the same stored creation time, so this always begins with
  // the header's MsgId. "-1" suits the single block of the file.
  x.element("PmtInfId", sepa_message_id(order) + "-1");
  x.element("PmtMtd", "TRF");
  x.element("NbOfTxs", std::to_string(sums.count));
  x.element("CtrlSum", amount_text(sums.total, 0, 2));
  x.open("PmtTpInf");
  x.open("SvcLvl");
  x.element("Cd", "SEPA");
  x.close("SvcLvl");
  x.open("CtgyPurp");
  x.element("Cd", "SALA");
  x.close("CtgyPurp");
  x.close("PmtTpInf");
  x.element("ReqdExctnDt", date_text_iso(order.execution_date));
  debtor(x, order.debtor);
  x.element("ChrgBr", "SLEV");
  int number = 0;
  for (const SepaPayment& p : order.payments) transfer(x, order, p, ++number);
  x.close("PmtInf");
}

}  // namespace

SepaSums sepa_sums(const std::vector<SepaPayment>& payments) {
  SepaSums s;
  for (const SepaPayment& p : payments) {
    ++s.count;
    // Rounding after each addition keeps binary fractions from piling up over a long list, so that
    // CtrlSum agrees with the amounts as printed.
    s.total = round_cents(s.total + p.amount);
  }
  return s;
}

std::string sepa_message_id(const SepaOrder& order) {
  const DateTime& t = order.created;
  // The two-digit fields keep the time at 14 digits for a four-digit year: 9:30:05 on 15/1/2025
  // gives 20250115093005.
  return list_name_id(order.list_file_name) + "-" + std::to_string(t.date.year) +
         two(t.date.month) + two(t.date.day) + two(t.hour) + two(t.minute) + two(t.second);
}

std::string sepa_credit_transfer_file(const SepaOrder& order) {
  const SepaSums sums = sepa_sums(order.payments);
  XmlLines x;
  x.line("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  x.open("Document", " xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.001.001.03\"");
  x.open("CstmrCdtTrfInitn");
  group_header(x, order, sums);
  payment_information(x, order, sums);
  x.close("CstmrCdtTrfInitn");
  x.close("Document");
  // Returns a copy, since the builder ends with this function.
  return x.text();
}

}  // namespace payroll
