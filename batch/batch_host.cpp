#include "batch_host.h"

#include <chrono>

#include "json.h"
#include "moving_controls.h"

namespace lorvane::batch {

namespace {

class PositionTable : public PositionSink {
 public:
  explicit PositionTable(PositionMap& table) : table_(table) {}
  void SetLeft(std::string_view control, int64_t left) override {
    table_.find(control)->second.left = left;
  }
  void SetTop(std::string_view control, int64_t top) override {
    table_.find(control)->second.top = top;
  }

 private:
  PositionMap& table_;
};

}  // namespace

BatchHost::BatchHost(std::ostream& out) : out_(out) {
  for (const ControlPosition& control : MovingControlsAtStart()) {
    positions_[std::string(control.name)] = {control.left, control.top};
  }
  start_ = ReadStartPositions(
      [this](std::string_view control) { return positions_.find(control)->second; });
}

void BatchHost::ShowInformation(const std::string& text) {
  out_ << "{\"box\":\"info\",\"text\":" << JsonString(text) << "}\n";
}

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
  lorvane::PlaceVehicles(cells, LayoutTrackLengths(), start_, table);
}

uint64_t BatchHost::ReadClock() {
  if (fixed_clock_) return *fixed_clock_;
  return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace lorvane::batch
