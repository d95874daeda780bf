// The engine's host in the windows' program: message boxes, the modal
// scenario window, the message pump, the vehicles, the clock and the run's
// recording. While a Lorvane file is played into the windows, it behaves as
// the runner's host does: windows and boxes do not open, the pump does
// nothing.
#ifndef LORVANE_UI_QT_HOST_H_
#define LORVANE_UI_QT_HOST_H_

#include <cstdint>
#include <string>
#include <vector>

#include "host.h"
#include "run_recording.h"
#include "script.h"
#include "vehicle_placement.h"

namespace lorvane::ui {

class TMenuGEN;
class TDati;

class QtHost : public Host {
 public:
  // The windows and the cells must outlive the host.
  QtHost(TMenuGEN& main_window, TDati& scenario_window, CellStore& cells);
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
  RunRecording* Recording() override { return &recording_; }

  // Whether a Lorvane file is being played into the windows.
  void SetPlayingFile(bool playing) { playing_file_ = playing; }

  // A scenario to type into the scenario window when it next opens for
  // editing, as the user would have just before it opened.
  void FillScenarioOnOpening(std::vector<ScriptCommand> scenario);

 private:
  TMenuGEN& main_window_;
  TDati& scenario_window_;
  CellStore& cells_;
  StartPositions start_positions_ = {};
  RunRecording recording_;
  bool playing_file_ = false;
  std::vector<ScriptCommand> scenario_to_fill_;
};

}  // namespace lorvane::ui

#endif  // LORVANE_UI_QT_HOST_H_
