// Test double of the back-pay screen of either program's record: a script of periods and
// answers, and what the run showed it.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "reports/lists/back_pay_dialog.h"

namespace payroll::testing {

/// Each edit sets the next of `ends` (and, first, `start` and the entitled grade); the
/// answers to the continue question in order.
template <class Record>
struct ScriptedBackPayDialog : BackPayDialogOf<Record> {
  using Entry = typename BackPayDialogOf<Record>::Entry;
  Date start{};
  std::vector<Date> ends;
  std::uint8_t entitled_grade = 17;
  std::vector<BackPayNext> answers;
  std::vector<Entry> shown;  // each entry as the run handed it to the screen
  std::vector<std::pair<ResultsVector, bool>> reviewed;

  bool edit(Entry& e) override {
    shown.push_back(e);
    if (ends.empty()) return false;
    if (shown.size() == 1) {
      e.start = start;
      e.entitled.set_pay_grade(entitled_grade);
    }
    e.end = ends.front();
    ends.erase(ends.begin());
    return true;
  }
  BackPayNext next() override {
    const BackPayNext n = answers.front();
    answers.erase(answers.begin());
    return n;
  }
  void review(const ResultsVector& results, bool refused) override {
    reviewed.push_back({results, refused});
  }
};

}  // namespace payroll::testing
