// The headless runner's host: no windows. Boxes are printed as JSON lines,
// the scenario window's modal display returns at once, the message pump does
// nothing, and the vehicles' positions are kept in a table.
#ifndef LORVANE_BATCH_BATCH_HOST_H_
#define LORVANE_BATCH_BATCH_HOST_H_

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "host.h"
#include "vehicle_placement.h"

namespace lorvane::batch {

// [left, top] of each moving control, by name.
using PositionMap = std::map<std::string, ControlPoint, std::less<>>;

class BatchHost : public Host {
 public:
  explicit BatchHost(std::ostream& out);

  void ShowInformation(const std::string& text) override;
  void ShowScenarioModal(ScenarioMode mode) override;
  void CloseScenario() override;
  void PumpMessages() override;
  RunHistory& History() override { return history_; }
  void SaveStartPositions() override;
  void AutomaticRunStarts(int64_t first_day, int64_t last_day) override;
  void AutomaticRunEnds() override;
  bool ContinueAutomaticRun(int64_t day) override;
  void PlaceVehicles(const CellStore& cells) override;
  uint64_t ReadClock() override;

  // From now on every clock reading gives `reading`.
  void FixClock(uint64_t reading) { fixed_clock_ = reading; }

  const PositionMap& positions() const { return positions_; }

 private:
  std::ostream& out_;
  std::optional<uint64_t> fixed_clock_;
  PositionMap positions_;
  RunHistory history_;
  StartPositions start_{};
};

}  // namespace lorvane::batch

#endif  // LORVANE_BATCH_BATCH_HOST_H_
