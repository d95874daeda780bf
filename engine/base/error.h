// The one error type of the engine. Every failure that reaches the user (a
// conversion that does not parse, a real operation that is not allowed) is an
// Error carrying the message exactly as the user reads it, without the closing
// full stop that the error box adds.
#ifndef LORVANE_ENGINE_ERROR_H_
#define LORVANE_ENGINE_ERROR_H_

#include <exception>
#include <string>
#include <utility>

namespace lorvane {

class Error : public std::exception {
 public:
  explicit Error(std::string message) : message_(std::move(message)) {}

  // The whole message. A cell text quoted in it may hold any character, a NUL
  // byte included, so this, not what(), is the text the user reads.
  const std::string& message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// The text of the error box for `message`: the message, followed by "." when
// its last character has a code above that of the full stop.
std::string ErrorBoxText(const std::string& message);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_ERROR_H_
