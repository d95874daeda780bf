#include "vehicle_mover.h"

#include <QWidget>
#include <algorithm>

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

// Moves the main window's controls along one axis, leaving the other alone.
class WidgetPositionSink : public PositionSink {
 public:
  explicit WidgetPositionSink(const ControlMap& controls) : controls_(controls) {}

  void SetLeft(std::string_view control, int64_t left) override {
    QWidget& widget = NamedControl<QWidget>(controls_, control);
    widget.move(ClampCoordinate(left), widget.y());
  }

  void SetTop(std::string_view control, int64_t top) override {
    QWidget& widget = NamedControl<QWidget>(controls_, control);
    widget.move(widget.x(), ClampCoordinate(top));
  }

 private:
  const ControlMap& controls_;
};

// The geometry of the main window's controls as they stand now.
ControlBoxOf WidgetBoxes(const ControlMap& main_window) {
  return [&main_window](std::string_view name) {
    const QWidget& control = NamedControl<QWidget>(main_window, name);
    return ControlBox{control.x(), control.y(), control.width(), control.height()};
  };
}

}  // namespace

StartPositions SaveStartPositions(const ControlMap& main_window) {
  return ReadStartPositions(WidgetBoxes(main_window));
}

void MoveVehicles(const CellStore& cells, const ControlMap& main_window,
                  const StartPositions& start) {
  WidgetPositionSink sink(main_window);
  PlaceVehicles(cells, ReadTrackLengths(WidgetBoxes(main_window)), start, sink);
}

}  // namespace lorvane::ui
