#include "vehicle_mover.h"

#include <QWidget>
#include <algorithm>
#include <limits>
#include <stdexcept>

namespace lorvane::ui {

namespace {

QWidget& ControlNamed(const ControlMap& controls, std::string_view name) {
  const auto found = controls.find(name);
  if (found == controls.end() || found->second == nullptr) {
    throw std::logic_error("the main window has no control named " + std::string(name));
  }
  return *found->second;
}

int ClampToInt(int64_t coordinate) {
  return static_cast<int>(std::clamp<int64_t>(coordinate, std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max()));
}

// Moves the main window's controls along one axis, leaving the other alone.
class WidgetPositionSink : public PositionSink {
 public:
  explicit WidgetPositionSink(const ControlMap& controls) : controls_(controls) {}

  void SetLeft(std::string_view control, int64_t left) override {
    QWidget& widget = ControlNamed(controls_, control);
    widget.move(ClampToInt(left), widget.y());
  }

  void SetTop(std::string_view control, int64_t top) override {
    QWidget& widget = ControlNamed(controls_, control);
    widget.move(widget.x(), ClampToInt(top));
  }

 private:
  const ControlMap& controls_;
};

}  // namespace

StartPositions SaveStartPositions(const ControlMap& main_window) {
  StartPositions start{};
  for (size_t i = 0; i < start.size(); ++i) {
    const QWidget& control = ControlNamed(main_window, kStartPositionSources[i].control);
    start[i] = kStartPositionSources[i].top ? control.y() : control.x();
  }
  return start;
}

void MoveVehicles(const CellStore& cells, const ControlMap& main_window,
                  const StartPositions& start) {
  const TrackLengths tracks{
      .shops = ControlNamed(main_window, "barra_N").height(),
      .warehouse_a = ControlNamed(main_window, "barra_Ma").width(),
      .warehouse_b = ControlNamed(main_window, "barra_Mb").width(),
  };
  WidgetPositionSink sink(main_window);
  PlaceVehicles(cells, tracks, start, sink);
}

}  // namespace lorvane::ui
