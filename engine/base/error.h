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

// What went wrong, whatever the message's words.
enum class ErrorKind {
  kNotANumber,        // a text that does not parse as a quantity or as money
  kOverflow,          // a result beyond its range, whole or real
  kDivisionByZero,    // a non-zero number divided by zero, or money by zero money
  kInvalidOperation,  // zero by zero, the root of a negative, a real that does not fit
};

class Error : public std::exception {
 public:
  // The kind follows from the message, one of those of messages.h.
  explicit Error(std::string message);

  // The whole message. A cell text quoted in it may hold any character, a NUL
  // byte included, so this, not what(), is the text the user reads.
  const std::string& message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }
  ErrorKind kind() const { return kind_; }

 private:
  std::string message_;
  ErrorKind kind_;
};

// The text of the error box for `message`: the message, followed by "." when
// its last character has a code above that of the full stop.
std::string ErrorBoxText(const std::string& message);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_ERROR_H_
