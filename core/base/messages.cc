/*
 * Maps numeric codes to fixed Greek messages in code page 737 through two independent switches.
 * The same number can mean different things in each: 5 is a refused file in the first and negative
 * amounts in the second, so the caller must know which kind of code it holds. A code without a
 * case falls to a general text, so neither lookup fails.
 */
#include "core/base/messages.h"

#include "core/base/cp737.h"

namespace payroll {

// The codes follow the DOS numbering: file-system errors 2..17, input/output errors
// 100..106, device errors 150..162 and run-time faults 200..209.
std::string_view run_time_error_text(int code) {
  // A new text must keep within 77 bytes, because the tests require it to fit a row of 78 together
  // with one blank.
  switch (code) {
    case 2: return "Δε βρίσκω το αρχείο"_cp;
    case 3: return "Δε βρίσκω το μονοπάτι"_cp;
    case 4: return "Ανοίχτηκαν πολλά αρχεία"_cp;
    case 5: return "Δε με θέλει το αρχείο"_cp;
    case 6: return "Λάθος χειρισμός αρχείου"_cp;
    case 12: return "Λάθος είδος αρχείου"_cp;
    // Two codes share this text, so a message does not always lead back to a single code.
    case 15: case 155: return "Λάθος drive"_cp;
    case 16: return "Δε μπορώ να αφαιρέσω αυτό το directory"_cp;
    case 17: return "Τα ονόματα δεν είναι στο ίδιο drive"_cp;
    case 100: return "Βρέθηκα έξω απο το αρχείο"_cp;
    case 101: return "Ο δίσκος είναι γεμάτος"_cp;
    case 102: return "Δεν έγινε Assign"_cp;
    case 103: return "Το αρχείο δεν άνοιξε"_cp;
    case 104: return "Το αρχείο δεν άνοιξε για διάβασμα"_cp;
    case 105: return "Το αρχείο δεν άνοιξε για γράψιμο"_cp;
    case 106: return "Λάθος μορφή αριθμού"_cp;
    case 150: return "Ο δίσκος προστατεύεται"_cp;
    case 151: return "Αγνωστη μονάδα"_cp;
    case 152: return "Το drive δεν είναι έτοιμο"_cp;
    case 153: return "Αγνωστη εντολή"_cp;
    case 154: return "Λάθος CRC στα δεδομένα"_cp;
    case 156: return "Λάθος seek στο δίσκο"_cp;
    case 157: return "Αγνωστος τύπος μέσου"_cp;
    case 158: return "Δε βρέθηκε ο sector"_cp;
    case 159: return "Ο εκτυπωτής δεν έχει χαρτί"_cp;
    case 160: return "Η συσκευή γράφεται λάθος"_cp;
    case 161: return "Η συσκευή διαβάζεται λάθος"_cp;
    case 162: return "Ο υπολογιστής τάφτυσε"_cp;
    case 200: return "Κάποιος διαιρεί με το 0"_cp;
    case 201: return "Βρέθηκα εκτός διαστήματος"_cp;
    case 202: return "Μεγαλώστε το stack"_cp;
    case 203: return "Μεγαλώστε το heap"_cp;
    case 204: return "Ο δείκτης δε χρησιμοποιήθηκε σωστά"_cp;
    case 205: return "Κάποια πράξη δημιούργησε υπερχείληση"_cp;
    case 206: return "Κάποια πράξη δημιούργησε υποχείληση"_cp;
    case 207: return "Δώσατε λάθος αριθμό"_cp;
    case 208: return "Δε μπορώ να χειριστώ Overlay"_cp;
    case 209: return "Ηδη είμαστε σε Overlay"_cp;
    // The gaps between the ranges land here too, such as 7 to 11 and 18 to 99, and so does 0,
    // which has no text of success in this table.
    default: return "Αγνωστο λάθος"_cp;
  }
}

// The program's own exit codes: 0 the normal end, 1..3 and 5 the checks of the payment
// documents and the lists, 6 the access code, 7 the branch; 8 (a bad parameter) is not
// raised by any operation but keeps its text.
std::string_view exit_code_text(int code) {
  // Code 0 is an ordinary entry here, the farewell of a normal end, unlike in the table above.
  switch (code) {
    case 0: return "Ευχαριστούμε για τη συνεργασία"_cp;
    case 1: return "Το άθροισμα επιδομάτων είναι λάθος"_cp;
    case 2: return "Το άθροισμα κρατήσεων είναι λάθος"_cp;
    case 3: return "Ακαθάριστα - κρατήσεις <> καθαρά"_cp;
    case 5: return "Υπάρχουν αρνητικά ποσά"_cp;
    // The threat of a FORMAT is wording only; this function does nothing but return the text.
    case 6: return "Αν προσπαθήσεις πολλές φορές θα κάνω FORMAT"_cp;
    case 7: return "Λάθος Κλάδος"_cp;
    case 8: return "Λάθος παράμετρος"_cp;
    // Code 4 has no case and ends here with the negative codes and those above 8.
    default: return "Λάθος"_cp;
  }
}

}  // namespace payroll
