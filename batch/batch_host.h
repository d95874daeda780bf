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
  void SaveStartPositions() override;
  void AutomaticRunStarts(int64_t first_day, int64_t last_day) override;
  void AutomaticRunEnds() override;
  bool ContinueAutomaticRun(int64_t day) override;
  void PlaceVehicles(const CellStore& cells) override;

  const PositionMap& positions() const { return positions_; }

 private:
  std::ostream& out_;
  PositionMap positions_;
  StartPositions start_{};
};

}  // namespace lorvane::batch

#endif  // LORVANE_BATCH_BATCH_HOST_H_
