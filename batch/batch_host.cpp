#include "batch_host.h"

#include "json.h"

namespace lorvane::batch {

void BatchHost::ShowInformation(const std::string& text) {
  out_ << BoxJson("info", translate_(text)) << "\n";
}

// No window to show: the display ends at once, as if closed with its close box.
void BatchHost::ShowScenarioModal(ScenarioMode) {}
void BatchHost::CloseScenario() {}
void BatchHost::PumpMessages() {}

// A script plays every run to its end.
void BatchHost::AutomaticRunStarts(int64_t, int64_t) {}
void BatchHost::AutomaticRunEnds() {}
bool BatchHost::ContinueAutomaticRun(int64_t) { return true; }

}  // namespace lorvane::batch
