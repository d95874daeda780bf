// What the two windows share in their frames: the background colour, the
// default face and placement on the screen.
#ifndef LORVANE_UI_WINDOW_FRAME_H_
#define LORVANE_UI_WINDOW_FRAME_H_

#include <QWidget>

#include "control_row.h"

namespace lorvane::ui {

// Fills the window's background with `background` and sets its default face,
// the plain style's: Tahoma 11 px in the system's window-text colour.
void SetUpWindowFrame(QWidget& window, layout::Rgb background);

// Moves the window so that its client area is centred on its screen.
void CentreOnScreen(QWidget& window);

}  // namespace lorvane::ui

#endif  // LORVANE_UI_WINDOW_FRAME_H_
