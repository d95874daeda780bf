// Names compared as a person reads them: "Rossi  Maria " and "rossi maria"
// are the same student.
#ifndef LORVANE_ENGINE_FOLDED_NAME_H_
#define LORVANE_ENGINE_FOLDED_NAME_H_

#include <string>
#include <string_view>

namespace lorvane {

// `name` with the blanks at either end dropped, every run of blanks between
// words (spaces, tabs) made one space, and the capitals of the Latin letters,
// accented ones of Latin-1 included ("À" to "Þ"), made small. Bytes that are
// not UTF-8 stay as they are.
std::string FoldedName(std::string_view name);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_FOLDED_NAME_H_
