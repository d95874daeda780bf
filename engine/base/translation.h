// The texts the engine shows are Italian, the program's own language. The
// windows and the runner show them in the user's language: a text is marked
// where it is kept, for Qt's lupdate to find, and translated where it is
// shown, by a Translation that the caller hands over. The engine keeps no
// language of its own.
#ifndef LORVANE_ENGINE_TRANSLATION_H_
#define LORVANE_ENGINE_TRANSLATION_H_

#include <functional>
#include <string>
#include <string_view>

// Marks a text to translate; it stays the text itself. lupdate reads it as
// QT_TRID_NOOP: the Italian text is the id of its translation.
#define LORVANE_TEXT(text) text

namespace lorvane {

// A marked text in the language shown, from its Italian original.
using Translation = std::function<std::string(std::string_view italian)>;

// The Italian original itself.
inline std::string Italian(std::string_view text) { return std::string(text); }

}  // namespace lorvane

#endif  // LORVANE_ENGINE_TRANSLATION_H_
