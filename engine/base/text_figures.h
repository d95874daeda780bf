// Texts with figures in them, as "riga %1 non è un comando": the text is
// translated whole first, and only then are its figures put in, so that no
// translation is ever looked up for a text that holds a figure.
#ifndef LORVANE_ENGINE_TEXT_FIGURES_H_
#define LORVANE_ENGINE_TEXT_FIGURES_H_

#include <initializer_list>
#include <string>
#include <string_view>

namespace lorvane {

// `text` with each "%1" .. "%9" replaced by the figure of that number, 1 for
// the first; a mark with no figure stays as it is.
std::string WithFigures(std::string_view text, std::initializer_list<std::string_view> figures);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_TEXT_FIGURES_H_
