#include "error.h"

namespace lorvane {

std::string ErrorBoxText(const std::string& message) {
  // Compared as unsigned bytes: the last byte of a multi-byte UTF-8 character
  // is above 0x7F and so, like the character itself, above the full stop.
  std::string text = message;
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text.push_back('.');
  return text;
}

}  // namespace lorvane
