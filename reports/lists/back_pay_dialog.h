// The back-pay screen's questions over either program's record (permpay's EmployeeRecord,
// subpay's SubpayRecord) and one employee's turn through them, which both programs' back
// pay share: the periods edited and added up until the clerk closes the employee, drops him
// with Esc, or closes differences that add up to less than nothing, which are shown as
// refused and leave him out. Nothing fails here; the steps' failures pass through.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "core/base/date.h"
#include "core/base/dates.h"
#include "reports/lists/differences_xml.h"
#include "reports/lists/list_sources.h"

namespace payroll {

/// The answers to " Θα συνεχίσεις με τον ίδιο; (Ν/Ο)     Esc δεν υπολογίζεται".
enum class BackPayNext { another_period, close, drop };

/// The back-pay screen and the continue question, as the run asks them.
template <class Record>
class BackPayDialogOf {
 public:
  struct Entry {
    Date start{};
    Date end{};
    Record entitled;
    Record received;
  };
  using Next = BackPayNext;

  virtual ~BackPayDialogOf() = default;
  /// Edits `entry` (the period defaults filled in); false on Esc.
  virtual bool edit(Entry& entry) = 0;
  virtual Next next() = 0;
  /// The results of the employee closed, for review until the clerk goes on; `refused`:
  /// the differences add up to less than nothing and the employee is left out of the run.
  virtual void review(const ResultsVector& results, bool refused) = 0;
};

/// What a program's back pay does with one employee's periods; each employee starts anew.
template <class Record>
struct BackPaySteps {
  /// The entry's period cut into pieces, computed and added up (each piece sent to the XML).
  std::function<void(const typename BackPayDialogOf<Record>::Entry&)> add_period;
  /// Whether the sums add up to less than nothing.
  std::function<bool()> below_zero;
  /// The refused sums as they add up, before any amount is moved, for the review.
  std::function<ResultsVector()> as_they_add_up;
  /// The employee closed with his entitled copy.
  std::function<ComputedPay(const Record&)> close;
};

/// One employee's back pay: `record` as both copies, the first period ending the day before
/// the payroll month (`pay_month`/`pay_year`), another period going on from the day after
/// the last one. The closed employee's pay and entitled copy; nothing when he is dropped or
/// refused, and then `xml` (null: none) keeps nothing of him.
template <class Record>
std::optional<std::pair<ComputedPay, Record>> back_pay_employee(
    BackPayDialogOf<Record>& dialog, const Record& record, int pay_month, int pay_year,
    const BackPaySteps<Record>& steps, DifferencesXml* xml) {
  if (xml) xml->begin_employee();
  const Date first{1, static_cast<std::int16_t>(pay_month), static_cast<std::int16_t>(pay_year)};
  typename BackPayDialogOf<Record>::Entry entry{Date{}, previous_day(first), record, record};
  for (;;) {
    if (!dialog.edit(entry)) break;
    steps.add_period(entry);
    const BackPayNext next = dialog.next();
    if (next == BackPayNext::drop) break;
    if (next == BackPayNext::close) {
      if (steps.below_zero()) {
        dialog.review(steps.as_they_add_up(), true);
        break;
      }
      ComputedPay pay = steps.close(entry.entitled);
      dialog.review(pay.items, false);
      return std::pair{std::move(pay), entry.entitled};
    }
    entry.start = next_day(entry.end);
  }
  if (xml) xml->abandon();
  return std::nullopt;
}

}  // namespace payroll
