/*
 * Resolves DOS names to host paths and carries bank lists and payment files between disk and
 * memory. The calls that take a DOS name resolve it first and then use their host-path twin, so
 * both routes parse and write alike. Conversion and disk writing are separate steps, joined in
 * write_payment_file_at.
 */
#include "exports/bank_files.h"

#include <sstream>

#include "core/base/failure.h"
#include "exports/bank_formats.h"
#include "platform/files.h"
#include "store/whole_file.h"

namespace payroll {
namespace {

// Reading and writing both turn devices away here; the error carries the DOS name as the caller
// gave it, not the mapped path.
std::string host_file(const HostName& host, std::string_view dos_name) {
  if (host.kind != HostName::Kind::file)
    throw IoError{5, std::string(dos_name)};  // a device where a payment file should be
  return host.path;
}

// The return value is the file's bytes, so the totals travel through `totals`, which keeps its old
// value if the conversion throws.
std::string payment_bytes(BankFormat bank, const BankList& list, const BankDialog& dialog,
                          const BankContext& context, BankTotals& totals) {
  std::ostringstream out;
  totals = write_bank_file(bank, list, dialog, context, out);
  return out.str();
}

}  // namespace

std::string payment_file_host_path(std::string_view dos_name, const DosPathMapper& paths) {
  // Output names resolve through map_output, while reading uses map.
  return host_file(paths.map_output(dos_name), dos_name);
}

std::string diskette_folder_rule(std::string_view dos_name, const DosPathMapper& paths) {
  return paths.diskette_folder(dos_name);
}

BankList read_bank_list_at(const std::string& host_path, std::string_view file_name) {
  std::istringstream in(read_whole_file(host_path));
  return read_bank_list(in, file_name);
}

BankList read_bank_list_file(std::string_view dos_name, const DosPathMapper& paths) {
  return read_bank_list_at(host_file(paths.map(dos_name), dos_name), dos_name);
}

BankTotals write_payment_file_at(const std::string& host_path, BankFormat bank,
                                 const BankList& list, const BankDialog& dialog,
                                 const BankContext& context) {
  BankTotals totals;
  // This must come before the write: a conversion that throws leaves an existing file at host_path
  // untouched.
  const std::string bytes = payment_bytes(bank, list, dialog, context, totals);
  write_whole_file(host_path, bytes);  // put in place only when whole
  return totals;
}

BankTotals write_payment_file(std::string_view dos_name, const DosPathMapper& paths,
                              BankFormat bank, const BankList& list, const BankDialog& dialog,
                              const BankContext& context) {
  return write_payment_file_at(payment_file_host_path(dos_name, paths), bank, list, dialog,
                               context);
}

}  // namespace payroll
