// A Host for engine tests: records what the rules asked of it, and lets a
// test run code where the windows would handle events (the modal display of
// the scenario window, the message pump).
#ifndef LORVANE_TESTS_ENGINE_FAKE_HOST_H_
#define LORVANE_TESTS_ENGINE_FAKE_HOST_H_

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host.h"

namespace lorvane {

class FakeHost : public Host {
 public:
  void ShowInformation(const std::string& text) override { information.push_back(text); }
  void ShowScenarioModal(ScenarioMode mode) override {
    scenario_shows.push_back(mode);
    if (on_scenario_shown) on_scenario_shown(mode);
  }
  void CloseScenario() override { ++scenario_closes; }
  void PumpMessages() override {
    ++pumps;
    if (on_pump) on_pump();
  }
  void AutomaticRunStarts(int64_t first_day, int64_t last_day) override {
    runs_started.push_back({first_day, last_day});
  }
  void AutomaticRunEnds() override { ++runs_ended; }
  bool ContinueAutomaticRun(int64_t day) override {
    days_asked.push_back(day);
    return !stop_after_day || day < *stop_after_day;
  }

  std::vector<std::string> information;
  std::vector<ScenarioMode> scenario_shows;
  int scenario_closes = 0;
  int pumps = 0;
  std::vector<std::pair<int64_t, int64_t>> runs_started;  // first and last day
  int runs_ended = 0;
  std::vector<int64_t> days_asked;
  std::optional<int64_t> stop_after_day;  // the day after which runs stop
  std::function<void(ScenarioMode)> on_scenario_shown;
  std::function<void()> on_pump;
};

}  // namespace lorvane

#endif  // LORVANE_TESTS_ENGINE_FAKE_HOST_H_
