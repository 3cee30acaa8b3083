#include "reports/lists/differences_xml.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "core/base/numtext.h"

namespace payroll {

namespace {

constexpr char kScratchName[] = "temp.tmp";  // the data-file layer adds ".xml"

}  // namespace

FileXmlScratch::FileXmlScratch(DataFiles& data, XmlFile& xml, bool list_mode)
    : data_(data), xml_(xml), list_mode_(list_mode),
      scratch_(data.open_xml_file(kScratchName, list_mode)) {}

FileXmlScratch::~FileXmlScratch() {
  if (!list_mode_) return;  // the null device is not ours to remove
  // What the last employee left is dropped, and the scratch file that emptying it put in
  // place removed. One that cannot be removed is left behind; the run's files are complete.
  scratch_.file.abandon();
  std::error_code ignored;
  std::filesystem::remove(scratch_.host_path, ignored);
}

void FileXmlScratch::append_to_xml() {
  if (list_mode_) DataFiles::copy_xml_file(scratch_, xml_);
}

void FileXmlScratch::empty() {
  scratch_.file.close();
  scratch_ = data_.open_xml_file(kScratchName, list_mode_);
}

DifferencesXml::DifferencesXml(XmlScratch& scratch, const PayItemsCatalogue& catalogue,
                               const PspAddresses& addresses, const PspListKind& kind)
    : scratch_(scratch), map_(psp_item_map(kind.program)),
      writer_(scratch.out(), catalogue, addresses, kind) {}

void DifferencesXml::begin_employee() { abandon(); }

XmlPiece xml_piece(const DifferencePiece& piece, const DifferenceColumns& c,
                   const std::array<double, kEmployerShareCount>& employer) {
  XmlPiece x{piece, ResultsVector(static_cast<int>(c.amount.size())),
             psp_employer_amounts(employer)};
  for (std::size_t i = 0; i < c.amount.size(); ++i)
    x.amounts[static_cast<int>(i)] = round_cents(c.amount[i] + c.bonus_share[i]);
  return x;
}

void DifferencesXml::piece(const PspPerson& person, const XmlPiece& x) {
  if (!identified_) writer_.employee_identification(person);
  identified_ = true;
  ResultsVector amounts = x.amounts;
  amounts[map_.income_tax] = amounts[map_.teady_purchase] =
      0;  // sent once, in the deductions-only element
  // The file sends no amount below zero: a piece's negative differences are carried as the
  // closing carries the employee's, so that what a piece sends adds up to what is paid.
  std::vector<double> moved(static_cast<std::size_t>(amounts.item_count()));
  for (std::size_t i = 0; i < moved.size(); ++i) moved[i] = amounts[static_cast<int>(i)];
  move_negatives(moved);
  for (std::size_t i = 0; i < moved.size(); ++i) amounts[static_cast<int>(i)] = moved[i];
  last_type_ = psp_differences_income_type(x.piece.start, x.piece.end, x.piece.start.month,
                                           x.piece.start.year);
  writer_.income(person, amounts, x.employer, last_type_);
}

void DifferencesXml::close(const ResultsVector& results) {
  if (identified_) {
    writer_.deductions_only_income(results, last_type_);
    writer_.net_amounts(results);
    scratch_.append_to_xml();
  }
  abandon();
}

void DifferencesXml::abandon() {
  scratch_.empty();
  identified_ = false;
}

}  // namespace payroll
