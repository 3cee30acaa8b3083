#include "exports/bank_files.h"

#include <cstdint>
#include <span>
#include <sstream>

#include "core/base/failure.h"
#include "exports/bank_converter.h"
#include "platform/files.h"

namespace payroll {
namespace {

std::string host_file(std::string_view dos_name, const DosPathMapper& paths) {
  HostName host = paths.map(dos_name);
  if (host.kind != HostName::Kind::file)
    throw IoError{5, std::string(dos_name) + ": a device, not a file"};
  return host.path;
}

/// Writes the bytes as a new file under a temporary name; the temporary file is removed
/// again when the writing fails.
void write_temporary(const std::string& temp, const std::string& bytes) {
  try {
    TextFile file = TextFile::create(temp);
    file.write(bytes);
    file.close();
  } catch (const IoError&) {
    if (file_exists(temp)) delete_file(temp);
    throw;
  }
}

}  // namespace

std::string diskette_folder_rule(std::string_view dos_name, const DosPathMapper& paths) {
  return paths.diskette_folder(dos_name);
}

BankList read_bank_list_file(std::string_view dos_name, const DosPathMapper& paths) {
  BinaryFile file = BinaryFile::open(host_file(dos_name, paths), BinaryFile::Access::read_only);
  std::string bytes(file.size(), '\0');
  file.read_at(0, std::span(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()));
  std::istringstream in(bytes);
  return read_bank_list(in, dos_name);
}

BankTotals write_payment_file(std::string_view dos_name, const DosPathMapper& paths,
                              BankFormat bank, const BankList& list, const BankDialog& dialog,
                              const BankContext& context) {
  const std::string path = host_file(dos_name, paths);
  std::ostringstream out;
  BankTotals totals = write_bank_file(bank, list, dialog, context, out);
  const std::string temp = path + ".tmp";
  write_temporary(temp, out.str());
  // A rename never replaces a file, so the old payment file goes first.
  if (file_exists(path)) delete_file(path);
  rename_file(temp, path);
  return totals;
}

}  // namespace payroll
