/*
 * Reads a host file into a string in binary, and replaces one through a temporary beside it. The
 * write closes its stream before the rename, and removes the temporary when the write or the
 * rename fails, so the old target stays as it was.
 */
#include "shell/whole_file.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

namespace payroll {
namespace {

[[noreturn]] void fail(const std::filesystem::path& path, int code) {
  // A stream can fail without setting errno; a code of 0 becomes EIO so that the exception does
  // not report success.
  throw std::system_error(code ? code : EIO, std::generic_category(), path.string());
}

}  // namespace

std::string read_whole_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) fail(path, errno);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) fail(path, errno);
  return bytes;
}

void write_whole_file(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) fail(temporary, errno);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      // Saved first, since remove can change errno.
      int code = errno;
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      fail(temporary, code);
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    throw std::system_error(ec, path.string());
  }
}

}  // namespace payroll
