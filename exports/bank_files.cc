#include "exports/bank_files.h"

#include <cstdint>
#include <span>
#include <sstream>

#include "core/base/failure.h"
#include "exports/bank_converter.h"
#include "platform/files.h"

namespace payroll {
namespace {

std::string host_file(const HostName& host, std::string_view dos_name) {
  if (host.kind != HostName::Kind::file)
    throw IoError{5, std::string(dos_name)};  // a device where a payment file should be
  return host.path;
}

std::string payment_bytes(BankFormat bank, const BankList& list, const BankDialog& dialog,
                          const BankContext& context, BankTotals& totals) {
  std::ostringstream out;
  totals = write_bank_file(bank, list, dialog, context, out);
  return out.str();
}

}  // namespace

// A created file reaches its name only when it is whole: a failure leaves the old payment
// file, if any, as it was (a device is written where it is).
void write_whole_payment_file(const std::string& host_path, const std::string& bytes) {
  TextFile file = TextFile::create(host_path);
  file.write(bytes);
  file.close();
}

std::string payment_file_host_path(std::string_view dos_name, const DosPathMapper& paths) {
  return host_file(paths.map_output(dos_name), dos_name);
}

std::string diskette_folder_rule(std::string_view dos_name, const DosPathMapper& paths) {
  return paths.diskette_folder(dos_name);
}

BankList read_bank_list_at(const std::string& host_path, std::string_view file_name) {
  BinaryFile file = BinaryFile::open(host_path, BinaryFile::Access::read_only);
  std::string bytes(file.size(), '\0');
  file.read_at(0, std::span(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()));
  std::istringstream in(bytes);
  return read_bank_list(in, file_name);
}

BankList read_bank_list_file(std::string_view dos_name, const DosPathMapper& paths) {
  return read_bank_list_at(host_file(paths.map(dos_name), dos_name), dos_name);
}

BankTotals write_payment_file_at(const std::string& host_path, BankFormat bank,
                                 const BankList& list, const BankDialog& dialog,
                                 const BankContext& context) {
  BankTotals totals;
  const std::string bytes = payment_bytes(bank, list, dialog, context, totals);
  write_whole_payment_file(host_path, bytes);
  return totals;
}

BankTotals write_payment_file(std::string_view dos_name, const DosPathMapper& paths,
                              BankFormat bank, const BankList& list, const BankDialog& dialog,
                              const BankContext& context) {
  return write_payment_file_at(payment_file_host_path(dos_name, paths), bank, list, dialog,
                               context);
}

}  // namespace payroll
