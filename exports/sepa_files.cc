/*
 * Turns a bank list into a SEPA credit transfer file: problems of the office's account and of the
 * payees are gathered first, and only a list free of them is assembled, summed and written.
 */
#include "exports/sepa_files.h"

#include "core/base/iban.h"
#include "core/base/text.h"
#include "exports/bank_files.h"
#include "platform/files.h"
#include "store/whole_file.h"

namespace payroll {

IbanTable read_iban_file_at(const std::string& host_path, std::string_view file_name) {
  if (!file_exists(host_path)) return {};
  return read_iban_csv(read_whole_file(host_path), file_name);
}

SepaResult write_sepa_file_at(const std::string& host_path, const BankList& list,
                              std::string_view list_file_name, const SepaSources& sources,
                              Date execution_date, DateTime created) {
  SepaResult result;
  result.problems = sepa_debtor_problems(sources.debtor);
  SepaPayees payees = sepa_payees(list, sources.staff, sources.ibans);
  result.problems.insert(result.problems.end(), payees.problems.begin(), payees.problems.end());
  // Both checks have run by now, so the caller sees their problems together; the totals stay at
  // their defaults.
  if (!result.problems.empty()) return result;
  SepaOrder order{sources.debtor, std::string(list_file_name), created, execution_date,
                  list.title, std::move(payees.payments)};
  order.debtor.iban = iban_electronic_form(order.debtor.iban);
  // Summed from the order, since payees.payments has been moved into it.
  const SepaSums sums = sepa_sums(order.payments);
  result.totals.employees = sums.count;
  result.totals.sent = sums.total;
  write_whole_file(host_path, sepa_credit_transfer_file(order));  // in place only when whole
  return result;
}

}  // namespace payroll
