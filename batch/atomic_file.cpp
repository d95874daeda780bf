/*
 * Writes the bytes to a sibling file and renames it over the target once it has closed without
 * error; a failed step removes the sibling and returns a message.
 */
#include "atomic_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace lorvane::batch {

std::string WriteWholeFile(const std::string& path, std::string_view bytes) {
  const std::string part = path + ".part";
  {
    std::ofstream file(part, std::ios::binary | std::ios::trunc);
    if (!file) return std::strerror(errno);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a full disk may show up only here, before the
    // rename.
    file.close();
    if (!file) {
      std::error_code ignored;
      std::filesystem::remove(part, ignored);
      return "the file could not be written whole";
    }
  }
  std::error_code error;
  std::filesystem::rename(part, path, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(part, ignored);
    return error.message();
  }
  return {};
}

}  // namespace lorvane::batch
