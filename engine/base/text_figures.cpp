/*
 * Copies a text in one left-to-right pass, putting figures in place of their marks; inserted
 * figures are not scanned again, so a "%1" inside a figure stays as it is.
 */
#include "text_figures.h"

#include <vector>

namespace lorvane {

std::string WithFigures(std::string_view text, std::initializer_list<std::string_view> figures) {
  const std::vector<std::string_view> numbered(figures);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // With two figures, "%2" gives index 1 and is replaced, while "%3" gives index 2 and is copied
    // as plain text.
    const bool mark = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' &&
                      text[i + 1] <= '9' &&
                      static_cast<std::size_t>(text[i + 1] - '1') < numbered.size();
    if (!mark) {
      out += text[i];
      continue;
    }
    out += numbered[static_cast<std::size_t>(text[i + 1] - '1')];
    ++i;
  }
  return out;
}

}  // namespace lorvane
