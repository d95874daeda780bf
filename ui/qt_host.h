// The engine's host in the windows' program: message boxes, the modal
// scenario window, the message pump, the vehicles and the clock.
#ifndef LORVANE_UI_QT_HOST_H_
#define LORVANE_UI_QT_HOST_H_

#include <cstdint>
#include <string>

#include "host.h"
#include "vehicle_placement.h"

namespace lorvane::ui {

class TMenuGEN;
class TDati;

class QtHost : public Host {
 public:
  // Both windows must outlive the host.
  QtHost(TMenuGEN& main_window, TDati& scenario_window);
  QtHost(const QtHost&) = delete;
  QtHost& operator=(const QtHost&) = delete;

  void ShowInformation(const std::string& text) override;
  void ShowScenarioModal(ScenarioMode mode) override;
  void CloseScenario() override;
  void PumpMessages() override;
  void AutomaticRunStarts(int64_t first_day, int64_t last_day) override;
  void AutomaticRunEnds() override;
  bool ContinueAutomaticRun(int64_t day) override;
  void SaveStartPositions() override;
  void PlaceVehicles(const CellStore& cells) override;

 private:
  TMenuGEN& main_window_;
  TDati& scenario_window_;
  StartPositions start_positions_ = {};
};

}  // namespace lorvane::ui

#endif  // LORVANE_UI_QT_HOST_H_
