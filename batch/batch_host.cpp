#include "batch_host.h"

#include <stdexcept>
#include <string>

#include "json.h"
#include "layout_geometry.h"

namespace lorvane::batch {

namespace {

class PositionTable : public PositionSink {
 public:
  explicit PositionTable(PositionMap& table) : table_(table) {}
  void SetLeft(std::string_view control, int64_t left) override { At(control).left = left; }
  void SetTop(std::string_view control, int64_t top) override { At(control).top = top; }

 private:
  ControlPoint& At(std::string_view control) {
    const auto found = table_.find(control);
    if (found == table_.end()) {
      throw std::out_of_range("no moving control '" + std::string(control) + "'");
    }
    return found->second;
  }

  PositionMap& table_;
};

}  // namespace

BatchHost::BatchHost(std::ostream& out) : out_(out) {
  for (std::string_view control : MovingControls()) {
    const ControlBox box = layout::MainWindowBox(control);
    positions_.emplace(control, ControlPoint{box.left, box.top});
  }
}

void BatchHost::SaveStartPositions() {
  start_ = ReadStartPositions([this](std::string_view control) {
    const ControlPoint& point = positions_.at(std::string(control));
    return ControlBox{.left = point.left, .top = point.top};
  });
}

void BatchHost::ShowInformation(const std::string& text) { out_ << BoxJson("info", text) << "\n"; }

// No window to show: the display ends at once, as if closed with its close box.
void BatchHost::ShowScenarioModal(ScenarioMode) {}
void BatchHost::CloseScenario() {}
void BatchHost::PumpMessages() {}

// A script plays every run to its end.
void BatchHost::AutomaticRunStarts(int64_t, int64_t) {}
void BatchHost::AutomaticRunEnds() {}
bool BatchHost::ContinueAutomaticRun(int64_t) { return true; }

void BatchHost::PlaceVehicles(const CellStore& cells) {
  PositionTable table(positions_);
  lorvane::PlaceVehicles(cells, layout::LayoutTrackLengths(), start_, table);
}

}  // namespace lorvane::batch
