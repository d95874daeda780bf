// Writing a whole file so that it is never left half-written: the bytes go
// to a file of their own beside it, which then takes its place.
#ifndef LORVANE_BATCH_ATOMIC_FILE_H_
#define LORVANE_BATCH_ATOMIC_FILE_H_

#include <string>
#include <string_view>

namespace lorvane::batch {

// Replaces the file at `path` with `bytes`, or leaves it as it was. Returns
// an empty text, or what went wrong.
std::string WriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace lorvane::batch

#endif  // LORVANE_BATCH_ATOMIC_FILE_H_
