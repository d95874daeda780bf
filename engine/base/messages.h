// Every text the engine shows the user, in one place: the messages of its
// errors, as the error box shows them before its closing full stop, and the
// information at the end of a run.
#ifndef LORVANE_ENGINE_MESSAGES_H_
#define LORVANE_ENGINE_MESSAGES_H_

#include <string>
#include <string_view>

namespace lorvane {

// A whole-number result outside its range (a quantity beyond 32 bits, money
// beyond the Currency range).
inline constexpr const char* kIntegerOverflow = "Integer overflow";
// A money quotient by zero.
inline constexpr const char* kDivisionByZero = "Division by zero";
// Real arithmetic: a non-zero number divided by zero; an invalid operation
// (zero by zero, the root of a negative number, a real that does not fit
// where it goes); a result beyond the range of reals.
inline constexpr const char* kRealDivisionByZero = "Floating point division by zero";
inline constexpr const char* kRealInvalid = "Invalid floating point operation";
inline constexpr const char* kRealOverflow = "Floating point overflow";

// The day step at the horizon.
inline constexpr const char* kEndOfRun = "Simulazione Terminata";

// A cell text that does not parse as a quantity, or as money; `text` is the
// whole text as read, blanks included. (Built by appending: GCC 12 warns
// falsely on a literal plus a string.)
inline std::string NotAnIntegerMessage(std::string_view text) {
  std::string message = "''";
  return message.append(text).append("'' is not a valid integer value");
}
inline std::string NotMoneyMessage(std::string_view text) {
  std::string message = "'";
  return message.append(text).append("' is not a valid floating point value");
}

}  // namespace lorvane

#endif  // LORVANE_ENGINE_MESSAGES_H_
