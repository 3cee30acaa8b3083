/*
 * Builds the question texts: each function passes its question and its default, already turned
 * into text, to with_default, which appends the Enter sign and the closing bracket.
 */
#include "core/calc/prompts.h"

#include <cmath>

#include "core/base/cp737.h"
#include "core/base/numtext.h"

namespace payroll {
namespace {

// "(◄─┘  = " then the default and ") ".
std::string with_default(std::string_view question, std::string_view default_text) {
  std::string t(question);
  t += "(\x11─┘  = "_cp;
  t += default_text;
  t += ") ";
  return t;
}

}  // namespace

std::string days_worked_prompt(int default_days) {
  return with_default(" Μέρες εργασίας; "_cp, std::to_string(default_days));
}

std::string allowance_days_prompt() { return with_default(" Μέρες υπολ. επιδομάτων; "_cp, "30"); }

std::string compensation_days_prompt(double default_days) {
  // Working in rounded tenths drops the decimal of a whole number: 6 gives 60 tenths and "6", 5.98
  // also gives 60 and "6", while 19.4 gives 194 and "19.4".
  const double tenths = std::round(default_days * 10);
  std::string text = std::fmod(tenths, 10) == 0 ? std::to_string(static_cast<long>(tenths / 10))
                                                : amount_text(tenths / 10, 0, 1);
  return with_default(" Μέρες αποζημίωσης; "_cp, text);
}

std::string strike_days_prompt(std::string_view employee_name) {
  std::string question(employee_name);
  question += ": Μέρες απεργίας; "_cp;
  return with_default(question, "0");
}

}  // namespace payroll
