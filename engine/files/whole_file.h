// Files read and written whole. A file is read up to a limit, whatever it is
// (a regular file, standard input, a pipe, a device that never ends), so that
// nothing larger than the limit is ever held. A file is written to a file of
// its own beside it, every write and the closing checked, and only then takes
// the old one's place: a save that fails, on a full disk say, leaves the old
// file exactly as it was.
#ifndef LORVANE_ENGINE_WHOLE_FILE_H_
#define LORVANE_ENGINE_WHOLE_FILE_H_

#include <cstdint>
#include <filesystem>
#include <istream>
#include <string>
#include <string_view>
#include <variant>

namespace lorvane {

// Why a file could not be read.
struct ReadProblem {
  enum class Kind { kCannotRead, kTooLarge };
  Kind kind;
  std::string reason;  // the system's words, for kCannotRead
};

using FileBytes = std::variant<std::string, ReadProblem>;

// The bytes of the file at `path`, or kTooLarge when it holds more than
// `limit` bytes (no more than limit + 1 of them are read), or kCannotRead
// when it is missing, a directory or unreadable.
FileBytes ReadWholeFile(const std::filesystem::path& path, std::uintmax_t limit);

// The same for what `in` holds up to its end.
FileBytes ReadWholeStream(std::istream& in, std::uintmax_t limit);

// Replaces the file at `path` with `bytes`, or leaves it as it was and leaves
// nothing else behind. Returns an empty text, or what went wrong in the
// system's words.
std::string WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_WHOLE_FILE_H_
