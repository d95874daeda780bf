#include "error.h"

#include "messages.h"

namespace lorvane {

namespace {

ErrorKind KindOf(std::string_view message) {
  if (message == kIntegerOverflow || message == kRealOverflow) return ErrorKind::kOverflow;
  if (message == kDivisionByZero || message == kRealDivisionByZero) {
    return ErrorKind::kDivisionByZero;
  }
  if (message == kRealInvalid) return ErrorKind::kInvalidOperation;
  return ErrorKind::kNotANumber;  // NotAnIntegerMessage, NotMoneyMessage
}

}  // namespace

Error::Error(std::string message) : message_(std::move(message)), kind_(KindOf(message_)) {}

std::string ErrorBoxText(const std::string& message) {
  // Compared as unsigned bytes: the last byte of a multi-byte UTF-8 character
  // is above 0x7F and so, like the character itself, above the full stop.
  std::string text = message;
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text.push_back('.');
  return text;
}

}  // namespace lorvane
