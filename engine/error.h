// The one error type of the engine. Every failure that reaches the user (a
// conversion that does not parse, a real operation that is not allowed) is an
// Error carrying the message exactly as the user reads it, without the closing
// full stop that the error box adds.
#ifndef LORVANE_ENGINE_ERROR_H_
#define LORVANE_ENGINE_ERROR_H_

#include <stdexcept>
#include <string>

namespace lorvane {

class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// The text of the error box for `message`: the message, followed by "." when
// its last character has a code above that of the full stop.
std::string ErrorBoxText(const std::string& message);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_ERROR_H_
