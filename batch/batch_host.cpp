#include "batch_host.h"

#include <chrono>

#include "json.h"
#include "moving_controls.h"

namespace lorvane::batch {

namespace {

StartPositions StartPositionsOf(
    const std::map<std::string, std::pair<int64_t, int64_t>, std::less<>>& positions) {
  StartPositions start{};
  for (size_t i = 0; i < kStartPositionSources.size(); ++i) {
    const auto& [left, top] = positions.find(kStartPositionSources[i].control)->second;
    start[i] = static_cast<int32_t>(kStartPositionSources[i].top ? top : left);
  }
  return start;
}

class PositionTable : public PositionSink {
 public:
  explicit PositionTable(std::map<std::string, std::pair<int64_t, int64_t>, std::less<>>& table)
      : table_(table) {}
  void SetLeft(std::string_view control, int64_t left) override {
    table_.find(control)->second.first = left;
  }
  void SetTop(std::string_view control, int64_t top) override {
    table_.find(control)->second.second = top;
  }

 private:
  std::map<std::string, std::pair<int64_t, int64_t>, std::less<>>& table_;
};

}  // namespace

BatchHost::BatchHost(std::ostream& out) : out_(out) {
  for (const ControlPosition& control : MovingControlsAtStart()) {
    positions_[std::string(control.name)] = {control.left, control.top};
  }
  start_ = StartPositionsOf(positions_);
}

void BatchHost::ShowInformation(const std::string& text) {
  out_ << "{\"box\":\"info\",\"text\":" << JsonString(text) << "}\n";
}

// No window to show: the display ends at once, as if closed with its close box.
void BatchHost::ShowScenarioModal(ScenarioMode) {}
void BatchHost::CloseScenario() {}
void BatchHost::PumpMessages() {}

void BatchHost::PlaceVehicles(const CellStore& cells) {
  PositionTable table(positions_);
  lorvane::PlaceVehicles(cells, LayoutTrackLengths(), start_, table);
}

uint64_t BatchHost::ReadClock() {
  if (fixed_clock_) return *fixed_clock_;
  return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace lorvane::batch
