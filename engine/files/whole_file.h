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
  enum class Kind { kCannotRead, kTooLarge, kNotRegular };
  Kind kind;
  std::string reason;  // the system's words, for kCannotRead
  int code = 0;        // the system's error number, for kCannotRead, when known
};

using FileBytes = std::variant<std::string, ReadProblem>;

// What may be read: anything that can be opened (a pipe, a device), as the
// runner reads its script; or only a regular file, as the windows open a file
// and the grading reads a class's: opening a pipe would wait for a writer that
// may never come.
enum class Readable { kAnything, kRegularFileOnly };

// The bytes of the file at `path`, or kTooLarge when it holds more than
// `limit` bytes (no more than limit + 1 of them are read), or kCannotRead
// when it is missing, a directory or unreadable, or kNotRegular when only a
// regular file may be read and it is none (a directory, a pipe, a device, a
// socket).
FileBytes ReadWholeFile(const std::filesystem::path& path, std::uintmax_t limit,
                        Readable readable = Readable::kAnything);

// The same for what `in` holds up to its end.
FileBytes ReadWholeStream(std::istream& in, std::uintmax_t limit);

// The file `name` leads to: an absolute path, every symbolic link on the way
// followed, also one to a file not there yet, and "." and ".." taken away
// (and a slash at the end, so that a folder has one name).
// Two names of one file lead to the same path. A loop of links leads to the
// link where it was found looping.
std::filesystem::path FileNamedBy(const std::filesystem::path& name);

// Replaces the file at `path` with `bytes`, or leaves it as it was and leaves
// nothing else behind. A symbolic link is written through: the file it names
// is replaced and the link stays. Returns an empty text, or what went wrong in
// the system's words ("Is a directory" for a folder's name or one that ends
// with a slash).
std::string WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_WHOLE_FILE_H_
