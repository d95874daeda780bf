// What the two windows share in their frames: the background colour, the
// default face, placement on the screen, and finding a control by name.
#ifndef LORVANE_UI_WINDOW_FRAME_H_
#define LORVANE_UI_WINDOW_FRAME_H_

#include <QWidget>
#include <stdexcept>
#include <string>
#include <string_view>

#include "control_factory.h"
#include "control_row.h"

namespace lorvane::ui {

// Fills the window's background with `background` and sets its default face,
// the plain style's: Tahoma 11 px in the system's window-text colour.
void SetUpWindowFrame(QWidget& window, layout::Rgb background);

// Moves the window so that its client area is centred on its screen.
void CentreOnScreen(QWidget& window);

// The control called `name`, of type T. Raises std::out_of_range when the
// window has no such control, or when it is of another type: the windows'
// code and their tables must agree.
template <typename T>
T& NamedControl(const ControlMap& controls, std::string_view name) {
  const auto found = controls.find(name);
  T* control = found == controls.end() ? nullptr : qobject_cast<T*>(found->second);
  if (control == nullptr) {
    throw std::out_of_range("the window has no control '" + std::string(name) +
                            "' of the expected kind");
  }
  return *control;
}

}  // namespace lorvane::ui

#endif  // LORVANE_UI_WINDOW_FRAME_H_
