/*
 * Reads a file into one string or writes one string out, leaving errors to the platform's file
 * classes.
 */
#include "store/whole_file.h"

#include <cstdint>
#include <span>

#include "platform/files.h"

namespace payroll {

std::string read_whole_file(const std::filesystem::path& path) {
  const BinaryFile file = BinaryFile::open(path.string(), BinaryFile::Access::read_only);
  // The buffer takes its size from the opened file, and the read fills exactly that many bytes.
  std::string bytes(file.size(), '\0');
  file.read_at(0, std::span(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()));
  return bytes;
}

void write_whole_file(const std::filesystem::path& path, std::string_view bytes) {
  TextFile file = TextFile::create(path.string());
  file.write(bytes);
  file.close();
}

}  // namespace payroll
