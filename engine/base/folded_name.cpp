#include "folded_name.h"

namespace lorvane {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// "À" (U+00C0) to "Þ" (U+00DE) but "×" (U+00D7) are C3 80 to C3 9E in UTF-8,
// their small letters 0x20 further on.
bool IsLatin1Capital(unsigned char lead, unsigned char next) {
  return lead == 0xC3 && next >= 0x80 && next <= 0x9E && next != 0x97;
}

}  // namespace

std::string FoldedName(std::string_view name) {
  std::string folded;
  bool blank_before = false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (IsBlank(c)) {
      blank_before = !folded.empty();
      continue;
    }
    if (blank_before) folded += ' ';
    blank_before = false;
    if (c >= 'A' && c <= 'Z') {
      folded += static_cast<char>(c - 'A' + 'a');
    } else if (i + 1 < name.size() && IsLatin1Capital(static_cast<unsigned char>(c),
                                                      static_cast<unsigned char>(name[i + 1]))) {
      folded += c;
      folded += static_cast<char>(name[++i] + 0x20);
    } else {
      folded += c;
    }
  }
  return folded;
}

}  // namespace lorvane
