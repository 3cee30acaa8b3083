/*
 * Holds one constant table of facts for each program and hands out the right one, so that callers
 * read a field instead of testing the program. It also swaps the staff name in a banner line
 * through the same tables.
 */
#include "store/program_traits.h"

#include "core/base/cp737.h"
#include "core/base/text.h"
#include "core/records/employee_record.h"
#include "core/records/register_record.h"
#include "core/records/results.h"
#include "variants/subpay/subpay_catalogue.h"
#include "variants/subpay/subpay_record.h"

namespace payroll {

namespace {

// Gives subpay's catalogue the signature the table's function pointer needs; only overtime has an
// effect.
PayItemsCatalogue substitute_catalogue(const CatalogueOptions& options) {
  return subpay_catalogue(options.overtime);
}

}  // namespace

const ProgramTraits& traits(Program program) {
  static const ProgramTraits kPermpay{Program::permpay,
                                      "permpay",
                                      "ΜΟΝΙΜΩΝ"_cp,
                                      "sxoleia",
                                      "dioik",
                                      kPermpayItemCount,
                                      permpay_catalogue,
                                      EmployeeRecord::kSize,
                                      RegisterRecord::record_size(kPermpayItemCount),
                                      {true, true, true, true, true}};
  // The closing flags follow the order of ProgramItems, so subpay has payroll_lists alone. Being
  // static, both tables last until exit and the returned reference may be kept.
  static const ProgramTraits kSubpay{Program::subpay,
                                     "subpay",
                                     "ΑΝΑΠΛΗΡΩΤΩΝ"_cp,
                                     "anapl",
                                     "danapl",
                                     kSubpayItemCount,
                                     substitute_catalogue,
                                     SubpayRecord::kSize,
                                     RegisterRecord::record_size(kSubpayItemCount),
                                     {true, false, false, false, false}};
  return program == Program::permpay ? kPermpay : kSubpay;
}

std::string banner_staff_line(std::string_view file_line, Program program) {
  const Program other = program == Program::permpay ? Program::subpay : Program::permpay;
  // Trimmed only for the comparison: a line that does not match is returned with its spaces.
  if (trim_left(trim_right(file_line)) == traits(other).banner_staff)
    return std::string(traits(program).banner_staff);
  return std::string(file_line);
}

}  // namespace payroll
