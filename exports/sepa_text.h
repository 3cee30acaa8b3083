// Texts of a SEPA credit transfer file (names, the remittance): the banks of the scheme take
// only the Latin letters, the digits and / - ? : ( ) . , ' + and the blank. So:
// * each Greek letter is written letter by letter by the ELOT 743 table (Α A, Β V, Γ G, Δ D,
//   Ε E, Ζ Z, Η I, Θ TH, Ι I, Κ K, Λ L, Μ M, Ν N, Ξ X, Ο O, Π P, Ρ R, Σ/ς S, Τ T, Υ Y, Φ F,
//   Χ CH, Ψ PS, Ω O), accents and diaeresis dropped, small letters small; a capital Θ, Χ or
//   Ψ before a small letter is written Th, Ch, Ps. The table's rules for pairs of letters
//   (ΟΥ as OU, ΜΠ as B) are not applied: every letter always gives the same Latin letters,
//   so "ΠΑΠΑΔΟΠΟΥΛΟΣ" is "PAPADOPOYLOS";
// * every other character outside the set (& _ \ and the code page's signs) is a blank;
//   runs of blanks become one, and blanks at either end go;
// * the text is cut to the field's length, then passed through the XML text conversion.
// Nothing fails.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace payroll {

/// A code-page-737 text (the bank list's names and title), at most `length` characters.
std::string sepa_text(std::string_view cp737, std::size_t length);

/// A UTF-8 text of the installation settings (the debtor's name), the same way.
std::string sepa_setting_text(std::string_view utf8, std::size_t length);

}  // namespace payroll
