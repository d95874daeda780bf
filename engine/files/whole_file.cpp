#include "whole_file.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>
#include <system_error>

namespace lorvane {

namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;

std::string SystemReason(int error) { return std::generic_category().message(error); }

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, CloseFile>;

// A new file beside `path`, created for this write alone, with its name.
std::pair<OpenFile, std::filesystem::path> CreatePart(const std::filesystem::path& path) {
  for (int attempt = 0;; ++attempt) {
    std::filesystem::path part = path;
    part += ".part" + std::to_string(attempt);
    errno = 0;
    // "x": created here, never an existing file of someone else's.
    if (std::FILE* file = std::fopen(part.c_str(), "wbx")) return {OpenFile(file), part};
    if (errno != EEXIST || attempt == 99) return {nullptr, part};
  }
}

// Writes every byte, flushes and closes; the first failure's reason, or "".
std::string WriteAndClose(OpenFile file, std::string_view bytes) {
  errno = 0;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                       std::fflush(file.get()) == 0;
  const int write_error = errno;
  errno = 0;
  const bool closed = std::fclose(file.release()) == 0;
  if (written && closed) return {};
  const int error = !written ? write_error : errno;
  return error != 0 ? SystemReason(error) : "the file could not be written whole";
}

}  // namespace

FileBytes ReadWholeStream(std::istream& in, std::uintmax_t limit) {
  std::string bytes;
  std::array<char, kChunkBytes> chunk;
  while (in) {
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > limit) return ReadProblem{ReadProblem::Kind::kTooLarge, {}};
  }
  if (in.bad()) return ReadProblem{ReadProblem::Kind::kCannotRead, "read error"};
  return bytes;
}

FileBytes ReadWholeFile(const std::filesystem::path& path, std::uintmax_t limit) {
  std::error_code error;
  // Opening a directory succeeds on some systems, and reading it then gives
  // nothing, which would pass for an empty file.
  if (std::filesystem::is_directory(path, error)) {
    return ReadProblem{ReadProblem::Kind::kCannotRead, SystemReason(EISDIR)};
  }
  errno = 0;
  std::ifstream file(path, std::ios::binary);
  if (!file.is_open()) {
    return ReadProblem{ReadProblem::Kind::kCannotRead, SystemReason(errno != 0 ? errno : ENOENT)};
  }
  return ReadWholeStream(file, limit);
}

std::string WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
  auto [file, part] = CreatePart(path);
  if (!file) return SystemReason(errno != 0 ? errno : EEXIST);
  std::string failure = WriteAndClose(std::move(file), bytes);
  std::error_code error;
  if (failure.empty()) {
    std::filesystem::rename(part, path, error);
    if (!error) return {};
    failure = error.message();
  }
  std::filesystem::remove(part, error);
  return failure;
}

}  // namespace lorvane
