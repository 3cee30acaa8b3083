/*
 * Checks the credit transfer file as a whole text and against the XML schema of the message.
 * three_employees() supplies one complete order, which the later tests copy and change in a single
 * field, so a change there reaches all of them. The first test fixes every byte of the output; the
 * others look at the debtor without a BIC and at the length of the identifiers. The schema check
 * adds what a comparison with a text written by hand cannot show: that the format itself is
 * accepted.
 */
#include "exports/sepa_transfer.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "exports/xml_testing.h"

namespace payroll {
namespace {

// Joined at compile time, so PAYROLL_SOURCE_DIR has to be defined by the build as a string
// literal.
const std::string kSchema = PAYROLL_SOURCE_DIR "/tests/schemas/pain.001.001.03.xsd";

// The order mixes two encodings on purpose: the debtor's name is UTF-8, as the settings are, while
// the remittance and the payees' names are code page 737 through _cp. Swapping them would send the
// bytes through the wrong decoder.
SepaOrder three_employees() {
  SepaOrder order;
  order.debtor = {"ΥΠΟΥΡΓΕΙΟ ΠΑΙΔΕΙΑΣ", "GR1601101250000000012300695", "ETHNGRAA"};
  order.list_file_name = "SCH1.el3";
  // Day, month, year, then the time. The month, hour and second have one digit, so a lost leading
  // zero would show in MsgId and CreDtTm.
  order.created = {{15, 1, 2025}, 9, 30, 5};
  order.execution_date = {16, 1, 2025};
  order.remittance = "ΙΑΝΟΥΑΡΙΟΣ 2025"_cp;
  // The amounts cover cents, a value below one with a final zero (0.20) and a whole number, which
  // must still print as 1500.00. The IBANs are of three countries, two of them with letters after
  // the check digits.
  order.payments = {
      {std::string("ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΙΩΡΓΟΣ"_cp), "DE89370400440532013000", 1234.56},
      {std::string("ΝΙΚΑ ΜΑΡΙΑ"_cp), "GR9201101250000000012300ABC", 0.20},
      {std::string("ΚΩΝΣΤΑΝΤΙΝΟΠΟΥΛΟΥ-ΘΕΟΧΑΡΟΠΟΥΛΟΥ ΧΡΥΣΟΥΛΑ-ΨΑΡΡΟΠΟΥΛΟΥ ΑΓΓΕΛΙΚΗ ΕΛΕΥΘΕΡΙΑ"_cp),
       "FR1420041010050500013M02606", 1500},
  };
  return order;
}

// Worked by hand: 1234.56 + 0.20 + 1500.00 = 2734.76; the list file's name with "-" for its
// dot, then the creation time; the third name cut at 70 Latin letters, inside "ELEYTHERIA".
TEST(SepaTransfer, ThreeEmployees) {
  // Written out in full, so that a change in indent, order of elements or line ends fails too. The
  // sums stand twice, in GrpHdr and in PmtInf, and must agree. The third name reaches 65 letters
  // with "AGGELIKI" and 66 with the blank, which leaves four for "ELEY".
  const std::string expected =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.001.001.03\">\n"
      "  <CstmrCdtTrfInitn>\n"
      "    <GrpHdr>\n"
      "      <MsgId>SCH1-el3-20250115093005</MsgId>\n"
      "      <CreDtTm>2025-01-15T09:30:05</CreDtTm>\n"
      "      <NbOfTxs>3</NbOfTxs>\n"
      "      <CtrlSum>2734.76</CtrlSum>\n"
      "      <InitgPty>\n"
      "        <Nm>YPOYRGEIO PAIDEIAS</Nm>\n"
      "      </InitgPty>\n"
      "    </GrpHdr>\n"
      "    <PmtInf>\n"
      "      <PmtInfId>SCH1-el3-20250115093005-1</PmtInfId>\n"
      "      <PmtMtd>TRF</PmtMtd>\n"
      "      <NbOfTxs>3</NbOfTxs>\n"
      "      <CtrlSum>2734.76</CtrlSum>\n"
      "      <PmtTpInf>\n"
      "        <SvcLvl>\n"
      "          <Cd>SEPA</Cd>\n"
      "        </SvcLvl>\n"
      "        <CtgyPurp>\n"
      "          <Cd>SALA</Cd>\n"
      "        </CtgyPurp>\n"
      "      </PmtTpInf>\n"
      "      <ReqdExctnDt>2025-01-16</ReqdExctnDt>\n"
      "      <Dbtr>\n"
      "        <Nm>YPOYRGEIO PAIDEIAS</Nm>\n"
      "      </Dbtr>\n"
      "      <DbtrAcct>\n"
      "        <Id>\n"
      "          <IBAN>GR1601101250000000012300695</IBAN>\n"
      "        </Id>\n"
      "      </DbtrAcct>\n"
      "      <DbtrAgt>\n"
      "        <FinInstnId>\n"
      "          <BIC>ETHNGRAA</BIC>\n"
      "        </FinInstnId>\n"
      "      </DbtrAgt>\n"
      "      <ChrgBr>SLEV</ChrgBr>\n"
      "      <CdtTrfTxInf>\n"
      "        <PmtId>\n"
      "          <EndToEndId>SCH1-el3-1</EndToEndId>\n"
      "        </PmtId>\n"
      "        <Amt>\n"
      "          <InstdAmt Ccy=\"EUR\">1234.56</InstdAmt>\n"
      "        </Amt>\n"
      "        <Cdtr>\n"
      "          <Nm>PAPADOPOYLOS GIORGOS</Nm>\n"
      "        </Cdtr>\n"
      "        <CdtrAcct>\n"
      "          <Id>\n"
      "            <IBAN>DE89370400440532013000</IBAN>\n"
      "          </Id>\n"
      "        </CdtrAcct>\n"
      "        <RmtInf>\n"
      "          <Ustrd>IANOYARIOS 2025</Ustrd>\n"
      "        </RmtInf>\n"
      "      </CdtTrfTxInf>\n"
      "      <CdtTrfTxInf>\n"
      "        <PmtId>\n"
      "          <EndToEndId>SCH1-el3-2</EndToEndId>\n"
      "        </PmtId>\n"
      "        <Amt>\n"
      "          <InstdAmt Ccy=\"EUR\">0.20</InstdAmt>\n"
      "        </Amt>\n"
      "        <Cdtr>\n"
      "          <Nm>NIKA MARIA</Nm>\n"
      "        </Cdtr>\n"
      "        <CdtrAcct>\n"
      "          <Id>\n"
      "            <IBAN>GR9201101250000000012300ABC</IBAN>\n"
      "          </Id>\n"
      "        </CdtrAcct>\n"
      "        <RmtInf>\n"
      "          <Ustrd>IANOYARIOS 2025</Ustrd>\n"
      "        </RmtInf>\n"
      "      </CdtTrfTxInf>\n"
      "      <CdtTrfTxInf>\n"
      "        <PmtId>\n"
      "          <EndToEndId>SCH1-el3-3</EndToEndId>\n"
      "        </PmtId>\n"
      "        <Amt>\n"
      "          <InstdAmt Ccy=\"EUR\">1500.00</InstdAmt>\n"
      "        </Amt>\n"
      "        <Cdtr>\n"
      "          <Nm>KONSTANTINOPOYLOY-THEOCHAROPOYLOY CHRYSOYLA-PSARROPOYLOY AGGELIKI ELEY</Nm>\n"
      "        </Cdtr>\n"
      "        <CdtrAcct>\n"
      "          <Id>\n"
      "            <IBAN>FR1420041010050500013M02606</IBAN>\n"
      "          </Id>\n"
      "        </CdtrAcct>\n"
      "        <RmtInf>\n"
      "          <Ustrd>IANOYARIOS 2025</Ustrd>\n"
      "        </RmtInf>\n"
      "      </CdtTrfTxInf>\n"
      "    </PmtInf>\n"
      "  </CstmrCdtTrfInitn>\n"
      "</Document>\n";
  const std::string file = sepa_credit_transfer_file(three_employees());
  EXPECT_EQ(file, expected);
  // Runs even when the comparison above fails, since EXPECT does not stop the test; the two
  // results together tell a changed layout from an invalid file.
  EXPECT_TRUE(testing::xmllint_validates(file, kSchema));
}

// Without a BIC the debtor's bank is named by the IBAN alone; the schema takes that form.
TEST(SepaTransfer, DebtorWithoutBic) {
  SepaOrder order = three_employees();
  // Only the BIC is emptied; the debtor's IBAN stays and is still written in DbtrAcct.
  order.debtor.bic.clear();
  const std::string file = sepa_credit_transfer_file(order);
  // The eight blanks before FinInstnId are four levels of two: Document, CstmrCdtTrfInitn, PmtInf
  // and DbtrAgt. The fragment has to be adapted if the nesting changes.
  EXPECT_NE(file.find("        <FinInstnId>\n"
                      "          <Othr>\n"
                      "            <Id>NOTPROVIDED</Id>\n"
                      "          </Othr>\n"
                      "        </FinInstnId>\n"),
            std::string::npos);
  EXPECT_TRUE(testing::xmllint_validates(file, kSchema));
}

// The identifiers stay within 35 characters (the payment information's too) however long the list file's name.
TEST(SepaTransfer, IdentifiersWithinTheirLength) {
  SepaOrder order = three_employees();
  // Has the two signs that need replacing, an underscore and blanks, and is longer than 18
  // characters; its dot lies beyond the cut.
  order.list_file_name = "ΠΟΛΥ_ΜΑΚΡΥ ΟΝΟΜΑ ΑΡΧΕΙΟΥ.el9"_cp;
  // "POLY-MAKRY-ONOMA-A" is exactly 18 characters, and with "-" and 14 digits the identifier has
  // 33.
  EXPECT_EQ(sepa_message_id(order), "POLY-MAKRY-ONOMA-A-20250115093005");
  // PmtInfId, two characters longer, reaches the limit of 35 here; one more would fail the schema.
  // So this line guards the length of the list name's part.
  EXPECT_TRUE(testing::xmllint_validates(sepa_credit_transfer_file(order), kSchema));
}

}  // namespace
}  // namespace payroll
