// The host of a run played out of sight (a run file opened into the windows,
// the runs compared with a student's, a class of saved runs): no window
// opens, no box shows, the message pump does nothing, and an automatic run
// goes on until whoever waits for the run asks it to stop.
#ifndef LORVANE_ENGINE_UNSEEN_HOST_H_
#define LORVANE_ENGINE_UNSEEN_HOST_H_

#include <atomic>
#include <cstdint>
#include <string>

#include "host.h"

namespace lorvane {

class UnseenHost : public Host {
 public:
  // `stop`, when given, ends an automatic run after the day it is playing
  // once it is set, from any thread; `day`, when given, is the last day an
  // automatic run played. Both must outlive the host.
  explicit UnseenHost(const std::atomic<bool>* stop = nullptr, std::atomic<int64_t>* day = nullptr)
      : stop_(stop), day_(day) {}

  void ShowInformation(const std::string&) override {}
  void ShowScenarioModal(ScenarioMode) override {}
  void CloseScenario() override {}
  void PumpMessages() override {}
  void AutomaticRunStarts(int64_t, int64_t) override {}
  void AutomaticRunEnds() override {}
  bool ContinueAutomaticRun(int64_t day) override {
    if (day_ != nullptr) *day_ = day;
    return stop_ == nullptr || !*stop_;
  }

 private:
  const std::atomic<bool>* stop_;
  std::atomic<int64_t>* day_;
};

}  // namespace lorvane

#endif  // LORVANE_ENGINE_UNSEEN_HOST_H_
