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

// As many links as the system itself follows before it calls it a loop.
constexpr int kMostLinksFollowed = 40;

}  // namespace

std::filesystem::path FileNamedBy(const std::filesystem::path& name) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::path path = fs::absolute(name, error).lexically_normal();
  // "folder/" and "folder/." name the folder itself.
  if (!path.has_filename() && path.has_parent_path()) path = path.parent_path();
  for (int links = 0; links < kMostLinksFollowed; ++links) {
    // The folders on the way, links among them, then the last name.
    const fs::path folder = fs::weakly_canonical(path.parent_path(), error);
    if (!error) path = folder / path.filename();
    if (!fs::is_symlink(fs::symlink_status(path, error))) break;
    const fs::path target = fs::read_symlink(path, error);
    if (error) break;
    path = (target.is_absolute() ? target : path.parent_path() / target).lexically_normal();
  }
  return path;
}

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

FileBytes ReadWholeFile(const std::filesystem::path& path, std::uintmax_t limit,
                        Readable readable) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (readable == Readable::kRegularFileOnly && std::filesystem::exists(status) &&
      !std::filesystem::is_regular_file(status)) {
    return ReadProblem{ReadProblem::Kind::kNotRegular, {}};
  }
  // Opening a directory succeeds on some systems, and reading it then gives
  // nothing, which would pass for an empty file.
  if (std::filesystem::is_directory(status)) {
    return ReadProblem{ReadProblem::Kind::kCannotRead, SystemReason(EISDIR), EISDIR};
  }
  errno = 0;
  std::ifstream file(path, std::ios::binary);
  if (!file.is_open()) {
    const int code = errno != 0 ? errno : ENOENT;
    return ReadProblem{ReadProblem::Kind::kCannotRead, SystemReason(code), code};
  }
  return ReadWholeStream(file, limit);
}

std::string WriteWholeFile(const std::filesystem::path& named, std::string_view bytes) {
  std::error_code error;
  // A name that ends with a slash, or names a folder, is no file to write.
  if (!named.has_filename() || std::filesystem::is_directory(named, error)) {
    return SystemReason(EISDIR);
  }
  // Through a symbolic link to the file it names: the link stays a link.
  const std::filesystem::path path = FileNamedBy(named);
  auto [file, part] = CreatePart(path);
  if (!file) return SystemReason(errno != 0 ? errno : EEXIST);
  std::string failure = WriteAndClose(std::move(file), bytes);
  if (failure.empty()) {
    std::filesystem::rename(part, path, error);
    if (!error) return {};
    failure = error.message();
  }
  std::filesystem::remove(part, error);
  return failure;
}

}  // namespace lorvane
