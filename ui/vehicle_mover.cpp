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

}  // namespace

StartPositions SaveStartPositions(const ControlMap& main_window) {
  return ReadStartPositions([&main_window](std::string_view name) {
    const QWidget& control = NamedControl<QWidget>(main_window, name);
    return ControlPoint{control.x(), control.y()};
  });
}

void MoveVehicles(const CellStore& cells, const ControlMap& main_window,
                  const StartPositions& start) {
  const TrackLengths tracks{
      .shops = NamedControl<QWidget>(main_window, "barra_N").height(),
      .warehouse_a = NamedControl<QWidget>(main_window, "barra_Ma").width(),
      .warehouse_b = NamedControl<QWidget>(main_window, "barra_Mb").width(),
  };
  WidgetPositionSink sink(main_window);
  PlaceVehicles(cells, tracks, start, sink);
}

}  // namespace lorvane::ui
