// Texts the engine and the tables hand over as UTF-8 views, as Qt shows them.
#ifndef LORVANE_UI_UTF8_TEXT_H_
#define LORVANE_UI_UTF8_TEXT_H_

#include <QString>
#include <string_view>

namespace lorvane::ui {

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace lorvane::ui

#endif  // LORVANE_UI_UTF8_TEXT_H_
