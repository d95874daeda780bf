/*
 * Answers where the main window's controls stand without needing a window: a linear search by name
 * over the layout rows feeds both the start positions and the track lengths.
 */
#include "layout_geometry.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "main_window_layout.h"
#include "memory_position_store.h"

namespace lorvane::layout {

ControlBox MainWindowBox(std::string_view name) {
  const auto rows = MainWindowControls();
  const auto row = std::ranges::find(rows, name, &ControlRow::name);
  // Static labels carry an empty name, so an empty argument would otherwise match the first of
  // them.
  if (name.empty() || row == rows.end()) {
    throw std::out_of_range("the main window's layout has no control '" + std::string(name) + "'");
  }
  return {row->left, row->top, row->width, row->height};
}

ControlPoint MainWindowPoint(std::string_view name) {
  const ControlBox box = MainWindowBox(name);
  return {box.left, box.top};
}

StartPositions LayoutStartPositions() {
  return ReadStartPositions(MemoryPositionStore(MainWindowPoint));
}

TrackLengths LayoutTrackLengths() { return ReadTrackLengths(MainWindowBox); }

}  // namespace lorvane::layout
