// The host of the windows' run: message boxes, the modal scenario window, the
// message pump and the progress of long automatic runs.
#ifndef LORVANE_UI_QT_HOST_H_
#define LORVANE_UI_QT_HOST_H_

#include <cstdint>
#include <functional>
#include <string>

#include "host.h"

namespace lorvane::ui {

class TMenuGEN;
class TDati;

class QtHost : public Host {
 public:
  // The windows must outlive the host.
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

  // The scenario window's next showing returns at once, as if closed with
  // its close box: the start-up of a program that opens a run file.
  void SkipNextScenarioWindow() { skip_next_scenario_window_ = true; }

  // Done once, when the scenario window next opens for editing, just before
  // it shows: a scenario typed into it as the user would have.
  void BeforeNextEdit(std::function<void()> fill) { before_next_edit_ = std::move(fill); }

 private:
  TMenuGEN& main_window_;
  TDati& scenario_window_;
  bool skip_next_scenario_window_ = false;
  std::function<void()> before_next_edit_;
};

}  // namespace lorvane::ui

#endif  // LORVANE_UI_QT_HOST_H_
