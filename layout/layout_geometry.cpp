#include "layout_geometry.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "main_window_layout.h"

namespace lorvane::layout {

ControlBox MainWindowBox(std::string_view name) {
  const auto rows = MainWindowControls();
  const auto row = std::ranges::find(rows, name, &ControlRow::name);
  if (name.empty() || row == rows.end()) {
    throw std::out_of_range("the main window's layout has no control '" + std::string(name) + "'");
  }
  return {row->left, row->top, row->width, row->height};
}

StartPositions LayoutStartPositions() { return ReadStartPositions(MainWindowBox); }

TrackLengths LayoutTrackLengths() { return ReadTrackLengths(MainWindowBox); }

}  // namespace lorvane::layout
