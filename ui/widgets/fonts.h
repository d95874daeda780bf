// The faces the layout tables name (Tahoma, Times New Roman), made available
// on systems without them.
#ifndef LORVANE_UI_FONTS_H_
#define LORVANE_UI_FONTS_H_

namespace lorvane::ui {

// Registers the Tahoma faces shipped with Wine when the system has no Tahoma,
// maps Times New Roman to a metric-compatible serif when it is missing, and
// sets the application's name. Call once, after the QApplication
// exists and before any window is created.
void SetUpApplicationFonts();

}  // namespace lorvane::ui

#endif  // LORVANE_UI_FONTS_H_
