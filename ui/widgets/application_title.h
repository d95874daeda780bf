// The application's title: the caption of every message box and the name
// the desktop knows the program by.
#ifndef LORVANE_UI_APPLICATION_TITLE_H_
#define LORVANE_UI_APPLICATION_TITLE_H_

namespace lorvane::ui {

inline constexpr char kApplicationTitle[] = "Lorvane";

}  // namespace lorvane::ui

#endif  // LORVANE_UI_APPLICATION_TITLE_H_
