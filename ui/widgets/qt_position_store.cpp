#include "qt_position_store.h"

#include <QWidget>
#include <algorithm>

#include "named_control.h"
#include "window_frame.h"

namespace lorvane::ui {

namespace {

// Offsets are not limited to the track, so a coordinate may be anything. Far
// outside the window a control is as invisible as anywhere else; the bound
// leaves room for its width and height so that its edges still fit in an int.
constexpr int64_t kFarthest = QWIDGETSIZE_MAX;

int ClampCoordinate(int64_t coordinate) {
  return static_cast<int>(std::clamp<int64_t>(coordinate, -kFarthest, kFarthest));
}

}  // namespace

QtPositionStore::QtPositionStore(const ControlMap& main_window) {
  for (std::size_t i = 0; i < kMovingControls.size(); ++i) {
    widgets_[i] = &NamedControl<QWidget>(main_window, kMovingControls[i]);
  }
}

ControlPoint QtPositionStore::Position(std::size_t control) const {
  const QWidget& widget = *widgets_.at(control);
  return {widget.x(), widget.y()};
}

void QtPositionStore::SetLeft(std::size_t control, int64_t left) {
  QWidget& widget = *widgets_.at(control);
  widget.move(ClampCoordinate(left), widget.y());
}

void QtPositionStore::SetTop(std::size_t control, int64_t top) {
  QWidget& widget = *widgets_.at(control);
  widget.move(widget.x(), ClampCoordinate(top));
}

TrackLengths MeasureTracks(const ControlMap& main_window) {
  return ReadTrackLengths([&main_window](std::string_view name) {
    const QWidget& control = NamedControl<QWidget>(main_window, name);
    return ControlBox{control.x(), control.y(), control.width(), control.height()};
  });
}

}  // namespace lorvane::ui
