// The headless runner's host: no windows. Boxes are printed as JSON lines,
// the scenario window's modal display returns at once, the message pump does
// nothing, and a script plays every automatic run to its end. The text of an
// information box comes from the engine in Italian and is printed in the
// language the runner speaks.
#ifndef LORVANE_BATCH_BATCH_HOST_H_
#define LORVANE_BATCH_BATCH_HOST_H_

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>

#include "host.h"
#include "translation.h"

namespace lorvane::batch {

class BatchHost : public Host {
 public:
  explicit BatchHost(std::ostream& out, Translation translate = Italian)
      : out_(out), translate_(std::move(translate)) {}

  void ShowInformation(const std::string& text) override;
  void ShowScenarioModal(ScenarioMode mode) override;
  void CloseScenario() override;
  void PumpMessages() override;
  void AutomaticRunStarts(int64_t first_day, int64_t last_day) override;
  void AutomaticRunEnds() override;
  bool ContinueAutomaticRun(int64_t day) override;

 private:
  std::ostream& out_;
  Translation translate_;
};

}  // namespace lorvane::batch

#endif  // LORVANE_BATCH_BATCH_HOST_H_
