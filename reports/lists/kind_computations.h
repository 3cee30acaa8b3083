// The pay computations of the strike-deductions, special-fees and yearly-increase lists over
// the pay calculation. Each keeps the strike days answered for the employee, which the list
// prints on the employee's second line. The calculation's own failures pass through
// (ProgramEnd{7} for a branch number that is not an integer, ProgramEnd{5} for differences
// below nothing).
#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "core/calc/calc_context.h"
#include "core/calc/prompts.h"
#include "reports/lists/differences_analysis.h"
#include "reports/lists/differences_xml.h"
#include "reports/lists/list_computation.h"

namespace payroll {

/// "Κρατήσεις Απεργίας": the month under run kind 4, its strike days always asked.
class StrikeComputation final : public RecordComputation {
 public:
  StrikeComputation(CalcContext ctx, Prompts& prompts);
  ComputedPay compute(const EmployeeRecord& record) override;

 private:
  CalcContext ctx_;
  StrikeDaysRecorder prompts_;
};

/// "Ειδικές αμοιβές": the fixed amount `start_amount` for the days worked (run kind 3).
class SpecialFeesComputation final : public RecordComputation {
 public:
  SpecialFeesComputation(const CalcContext& ctx, double start_amount, Prompts& prompts)
      : ctx_(ctx), start_amount_(start_amount), prompts_(prompts) {}
  ComputedPay compute(const EmployeeRecord& record) override;

 private:
  CalcContext ctx_;
  double start_amount_;
  Prompts& prompts_;
};

/// What the yearly increase reads besides the month's context.
struct YearlyIncreaseSetup {
  int pay_month = 1;
  int pay_year = 0;
  bool doro = false;   // command-line word DORO: the bonus share is Easter's only
  bool oxita = false;  // start-up option OXITA: no ΤΕΑΔΥ share
};

/// One employee's yearly increase: the results, and the person and pieces the XML file
/// carries.
struct YearlyIncreasePay {
  ComputedPay pay;
  PspPerson person;
  std::vector<XmlPiece> pieces;
};

/// The pieces of `pay` handed to `xml` (null: nothing), kept there until the list pays the
/// employee.
void write_pieces(DifferencesXml* xml, const YearlyIncreasePay& pay);

/// A yearly increase of either program, computed one employee at a time before its list.
class YearlyIncreasePieces {
 public:
  virtual ~YearlyIncreasePieces() = default;
  /// The results and pieces of employee `record_no` (`identity` as the list reads him),
  /// nothing written (the analysis, when set, hears each piece).
  virtual YearlyIncreasePay compute_pieces(std::size_t record_no,
                                           const EmployeeRecord& identity) = 0;
};

/// "Αύξηση Έτους": this year's rules (the end of the period as pay reference date) against
/// last year's (31 December before), as one piece from 1 January, the employee closed at
/// once. Each employee's elements go to `xml` (null: no XML file), kept until the list pays
/// the employee.
class YearlyIncreaseComputation final : public RecordComputation, public YearlyIncreasePieces {
 public:
  YearlyIncreaseComputation(const CalcContext& ctx, const YearlyIncreaseSetup& setup,
                            Prompts& prompts, DifferencesXml* xml)
      : ctx_(ctx), setup_(setup), prompts_(prompts), xml_(xml) {}
  ComputedPay compute(const EmployeeRecord& record) override;
  YearlyIncreasePay compute_pieces(std::size_t record_no, const EmployeeRecord& record) override;
  /// Each piece is handed to `analysis` as it is computed (none: no analysis).
  void set_analysis(PieceAnalysis analysis) { analysis_ = std::move(analysis); }

 private:
  PieceAnalysis analysis_;
  CalcContext ctx_;
  YearlyIncreaseSetup setup_;
  Prompts& prompts_;
  DifferencesXml* xml_;
};

/// A yearly increase computed whole before its list is printed, so that a list in which
/// nobody has an amount writes nothing. The list then runs over it: compute() gives the
/// employees' results again in the order they were added, each handing its pieces to the
/// XML file as the computation would; next() gives their record numbers again (the
/// employees picked for "Ορισμένων").
class PreparedYearlyIncrease final : public RecordComputation, public EmployeePicker {
 public:
  /// `gross` is the program's gross item.
  explicit PreparedYearlyIncrease(int gross) : gross_(gross) {}
  void add(std::size_t record_no, YearlyIncreasePay pay);
  /// Whether anybody's gross is above zero.
  bool has_amounts() const;
  /// Where compute() writes the pieces (null: nowhere).
  void set_xml(DifferencesXml* xml) { xml_ = xml; }
  ComputedPay compute(const EmployeeRecord& record) override;
  std::optional<std::size_t> next() override;

 private:
  int gross_;
  std::vector<std::pair<std::size_t, YearlyIncreasePay>> employees_;
  std::size_t computed_ = 0;
  std::size_t picked_ = 0;
  DifferencesXml* xml_ = nullptr;
};

}  // namespace payroll
