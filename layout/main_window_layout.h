// The controls of the main window MenuGEN, as data.
#ifndef LORVANE_LAYOUT_MAIN_WINDOW_LAYOUT_H_
#define LORVANE_LAYOUT_MAIN_WINDOW_LAYOUT_H_

#include <span>

#include "control_row.h"

namespace lorvane::layout {

inline constexpr int kMainWindowWidth = 898;
inline constexpr int kMainWindowHeight = 720;

// The main window's 152 controls and its tool button.
std::span<const ControlRow> MainWindowControls();

}  // namespace lorvane::layout

#endif  // LORVANE_LAYOUT_MAIN_WINDOW_LAYOUT_H_
