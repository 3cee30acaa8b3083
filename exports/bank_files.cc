#include "exports/bank_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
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

/// True for an existing path that is neither a regular file nor a folder.
bool is_device(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

void write_file(const std::string& path, const std::string& bytes) {
  TextFile file = TextFile::create(path);
  file.write(bytes);
  file.close();
}

/// Writes the bytes under "<path>.tmp" and renames that over `path` in one step; the
/// temporary file is removed again when either fails.
void write_replacing(const std::string& path, const std::string& bytes) {
  const std::string temp = path + ".tmp";
  try {
    write_file(temp, bytes);
    if (std::rename(temp.c_str(), path.c_str()) != 0) throw_io_error(errno, path);
  } catch (const IoError&) {
    if (file_exists(temp)) delete_file(temp);
    throw;
  }
}

std::string payment_bytes(BankFormat bank, const BankList& list, const BankDialog& dialog,
                          const BankContext& context, BankTotals& totals) {
  std::ostringstream out;
  totals = write_bank_file(bank, list, dialog, context, out);
  return out.str();
}

}  // namespace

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
  return read_bank_list_at(host_file(dos_name, paths), dos_name);
}

BankTotals write_payment_file_at(const std::string& host_path, BankFormat bank,
                                 const BankList& list, const BankDialog& dialog,
                                 const BankContext& context) {
  BankTotals totals;
  const std::string bytes = payment_bytes(bank, list, dialog, context, totals);
  if (is_device(host_path))
    write_file(host_path, bytes);
  else
    write_replacing(host_path, bytes);
  return totals;
}

BankTotals write_payment_file(std::string_view dos_name, const DosPathMapper& paths,
                              BankFormat bank, const BankList& list, const BankDialog& dialog,
                              const BankContext& context) {
  return write_payment_file_at(host_file(dos_name, paths), bank, list, dialog, context);
}

}  // namespace payroll
