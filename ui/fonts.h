// The application-wide settings of the windows: the faces the layout tables
// name (Tahoma, Times New Roman) made available on systems without them, and
// the application's title shown on every message box.
#ifndef LORVANE_UI_FONTS_H_
#define LORVANE_UI_FONTS_H_

namespace lorvane::ui {

// The application's title, the caption of every message box.
inline constexpr char kApplicationTitle[] = "Lorvane";

// Registers the Tahoma faces shipped with Wine when the system has no Tahoma,
// maps Times New Roman to a metric-compatible serif when it is missing, and
// sets the application's name. Call once, after the QApplication
// exists and before any window is created.
void SetUpApplicationFonts();

}  // namespace lorvane::ui

#endif  // LORVANE_UI_FONTS_H_
