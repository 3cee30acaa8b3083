/*
 * Turns the JSON text of back-pay changes into a list of employees, each with a position and its
 * periods. The text is parsed whole, then walked from the top down, each level passing on a Place
 * that checks a value's type and words a failure with the path to it. The changes of a period are
 * kept as functions that set a field of a record, to be run later by whoever holds the record. The
 * first thing found wrong throws BadArguments, so a caller gets the complete list or none of it.
 */
#include "commands/back_pay_changes.h"

#include <cmath>
#include <set>
#include <stdexcept>

#include "commands/batch_arguments.h"
#include "commands/json_reader.h"
#include "core/base/cp737.h"
#include "core/base/dates.h"
#include "core/base/text.h"
#include "reports/lists/back_pay_fields.h"

namespace payroll {
namespace {

class Place {
 public:
  Place(const std::string& file, std::string where) : file_(file), where_(std::move(where)) {}
  // Joins the parts as they are, so the caller brings the dot or the brackets: "employees[2]" /
  // ".position" gives "employees[2].position".
  Place operator/(const std::string& part) const { return {file_, where_ + part}; }
  // Being [[noreturn]], it can stand last in the getters below, which have no value to return
  // after it.
  [[noreturn]] void fail(const std::string& what) const { throw BadArguments{file_ + ": " + where_ + ": " + what}; }

  // Like the other getters that return a reference, it points into the parsed document, which must
  // outlive the result.
  const JsonObject& object(const JsonValue& v) const {
    if (const auto* o = std::get_if<JsonObject>(&v.value)) return *o;
    fail("is not an object");
  }
  const JsonArray& array(const JsonValue& v) const {
    if (const auto* a = std::get_if<JsonArray>(&v.value)) return *a;
    fail("is not a list");
  }
  const std::string& text(const JsonValue& v) const {
    if (const auto* s = std::get_if<std::string>(&v.value)) return *s;
    fail("is not a text");
  }
  double number(const JsonValue& v) const {
    if (const auto* d = std::get_if<double>(&v.value)) return *d;
    fail("is not a number");
  }
  // The range is tested while the value is still a double, since converting one that does not fit
  // an int is undefined. 3.0 passes as 3; 2.5 is refused.
  int whole(const JsonValue& v, int lo, int hi) const {
    const double d = number(v);
    if (d != std::floor(d) || d < lo || d > hi)
      fail("is not a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
    return static_cast<int>(d);
  }
  Date date(const JsonValue& v) const {
    // Pay periods count on 30/360, as the screen reads them: a 31st is the 30th.
    const ParsedDate d = parse_date(text(v));
    if (!d.valid) fail("\"" + text(v) + "\" is not a date DD/MM/YYYY");
    return d.date;
  }

 private:
  // A reference, so the caller's file name must outlive every Place made from it.
  const std::string& file_;
  std::string where_;
};

const JsonValue& member(const Place& at, const JsonObject& o, const std::string& name) {
  const auto found = o.find(name);
  if (found == o.end()) at.fail("\"" + name + "\" is missing");
  return found->second;
}

// Without this a misspelt "entitled" would pass unnoticed, because that field may be left out.
void only(const Place& at, const JsonObject& o, std::initializer_list<std::string_view> names) {
  for (const auto& [name, value] : o) {
    bool known = false;
    for (std::string_view n : names) known = known || n == name;
    if (!known) at.fail("unknown field \"" + name + "\"");
  }
}

// Values are checked here, while the place is known for the message; the functions capture the
// finished values and check nothing when they run.
template <class R>
RecordChanges<R> changes_of(const Place& at, const JsonValue& v) {
  RecordChanges<R> changes;
  for (const auto& [name, value] : at.object(v)) {
    const Place field = at / ("." + name);
    if (name == "branch") {
      // Measured after the conversion to CP737, where a character is one byte: "ΠΕ70" counts 4,
      // though its UTF-8 text has 6 bytes.
      const std::string branch = trim_right(utf8_to_cp737(field.text(value)));
      if (branch.size() > 6) field.fail("is longer than the 6 characters of the branch");
      changes.push_back([branch](R& r) { r.set_branch(branch); });
    } else if (name == "pay_grade") {
      const auto grade = static_cast<std::uint8_t>(field.whole(value, 0, 255));
      changes.push_back([grade](R& r) { r.set_pay_grade(grade); });
    } else if (name == "deduction_kind") {
      const auto kind = static_cast<std::uint8_t>(field.whole(value, 0, 255));
      changes.push_back([kind](R& r) { r.set_deduction_kind(kind); });
    } else {
      // The function made below keeps this pointer, so the table's entries must outlive the
      // changes.
      const BackPayAllowance<R>* amount = nullptr;
      for (const BackPayAllowance<R>& f : back_pay_allowances<R>())
        if (f.name == name) amount = &f;
      if (amount == nullptr) field.fail("is not a field the back-pay screen takes");
      const double x = field.number(value);
      changes.push_back([amount, x](R& r) { (r.*amount->set)(x); });
    }
  }
  return changes;
}

template <class R>
BackPayPeriod<R> period_of(const Place& at, const JsonValue& v) {
  const JsonObject& o = at.object(v);
  only(at, o, {"start", "end", "entitled", "received"});
  BackPayPeriod<R> p;
  p.start = (at / ".start").date(member(at, o, "start"));
  p.end = (at / ".end").date(member(at, o, "end"));
  if (days(p.end, p.start) < 1) at.fail("the period ends before it starts");
  // Either side may be absent and then stays as BackPayPeriod sets it up; an empty object gives an
  // empty list of changes.
  if (o.contains("entitled")) p.entitled = changes_of<R>(at / ".entitled", o.at("entitled"));
  if (o.contains("received")) p.received = changes_of<R>(at / ".received", o.at("received"));
  return p;
}

}  // namespace

// Employees and periods keep the order of the document. An empty list of employees is accepted and
// gives an empty result; an employee without periods is refused.
template <class R>
std::vector<BackPayEmployee<R>> read_back_pay_changes(std::string_view json,
                                                      const std::string& file) {
  JsonValue document;
  try {
    document = read_json(json);
  } catch (const BadArguments& e) {
    // The parser is not given the file name, so it is put before its message here.
    throw BadArguments{file + ": " + e.message};
  }
  const Place top(file, "the document");
  const JsonObject& o = top.object(document);
  only(top, o, {"employees"});
  std::vector<BackPayEmployee<R>> employees;
  std::set<std::size_t> seen;
  // The Place ends with this statement, but the list stays valid because it lies in the document.
  const JsonArray& list = Place(file, "employees").array(member(top, o, "employees"));
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Place at(file, "employees[" + std::to_string(i) + "]");
    const JsonObject& e = at.object(list[i]);
    only(at, e, {"position", "periods"});
    BackPayEmployee<R> employee;
    employee.position = static_cast<std::size_t>((at / ".position").whole(member(at, e, "position"), 1, 65535));
    // insert() reports whether the position was new: with positions 4, 7, 4 the failure names
    // employees[2].
    if (!seen.insert(employee.position).second) at.fail("position " + std::to_string(employee.position) + " given twice");
    const JsonArray& periods = (at / ".periods").array(member(at, e, "periods"));
    if (periods.empty()) (at / ".periods").fail("no period");
    for (std::size_t p = 0; p < periods.size(); ++p)
      employee.periods.push_back(period_of<R>(at / (".periods[" + std::to_string(p) + "]"), periods[p]));
    employees.push_back(std::move(employee));
  }
  return employees;
}

// The template's body is in this source file, so other sources can link only to the record types
// instantiated here; a further type needs its own line.
template std::vector<BackPayEmployee<EmployeeRecord>> read_back_pay_changes(
    std::string_view, const std::string&);
template std::vector<BackPayEmployee<SubpayRecord>> read_back_pay_changes(std::string_view,
                                                                          const std::string&);

}  // namespace payroll
