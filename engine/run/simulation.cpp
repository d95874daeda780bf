#include "simulation.h"

#include "actions.h"
#include "auto_run.h"
#include "script.h"
#include "startup.h"

namespace lorvane {

void Simulation::Followers::ScenarioConfirmed(const CellStore& cells) {
  run_.history_.Begin(RecordDay(cells));
}

void Simulation::Followers::ScenarioRefused(ErrorKind kind) {
  run_.history_.Clear(NoHistoryAfter(kind));
}

void Simulation::Followers::RunCleared() { run_.history_.Clear(NoHistory::kNotConfirmed); }

void Simulation::Followers::DayEnded(const CellStore& cells, const DayOutcome& outcome) {
  ++run_.days_stepped_;
  run_.history_.Add(RecordDay(cells, outcome));
}

void Simulation::Followers::AutomaticPassBegins() {
  if (run_.recording_) run_.recording_->PassBegins(*run_.cells_);
}

void Simulation::Followers::AutomaticPassEnded() {
  if (run_.recording_) run_.recording_->PassEnded(*run_.cells_);
}

void Simulation::WatchedHost::ShowScenarioModal(ScenarioMode mode) {
  if (run_.recording_) run_.recording_->HandOver(*run_.cells_);
  host_.ShowScenarioModal(mode);
}

Simulation::Simulation(Parts parts, Host& host, Recorded recorded)
    : cells_(std::move(parts.cells)),
      positions_(std::move(parts.positions)),
      vehicles_{*positions_, parts.tracks},
      generated_(generator_, clock_),
      demand_({}, generated_),
      followers_(*this),
      host_(*this, host),
      context_{*cells_, vehicles_, demand_, host_, followers_} {
  if (recorded == Recorded::kYes) {
    recording_.emplace();
    clock_.SetObserver([this](uint64_t reading) { recording_->ClockRead(reading); });
  }
}

std::vector<std::string> Simulation::RecordedLines() const {
  return recording_ ? recording_->Lines(*cells_) : std::vector<std::string>();
}

template <typename Operation>
void Simulation::Act(std::optional<std::string> line, const Operation& operation) {
  if (!recording_ || !line) {
    operation();
    return;
  }
  recording_->BeginAction(*cells_, std::move(*line));
  try {
    operation();
  } catch (...) {
    recording_->EndAction(*cells_);
    throw;
  }
  recording_->EndAction(*cells_);
}

void Simulation::Click(std::string_view control) {
  const ClickAction& action = ClickActionOn(control);
  Act(ClickLine(action.control), [this, &action] { action.operation(context_); });
}

void Simulation::Type(std::string_view control, char16_t key) {
  const KeyAction& action = KeyActionOn(control);
  // A key the button does not answer does nothing: nothing to play again.
  Act(action.answers(key) ? std::optional(KeyLine(action.control, key)) : std::nullopt,
      [this, &action, key] { action.operation(context_, key); });
}

void Simulation::PlayAutomaticPasses(int64_t passes) {
  lorvane::PlayAutomaticPasses(context_, passes);
}

void Simulation::AddGivenDay(const ShopDemands& day) {
  demand_.Add(day);
  if (recording_) recording_->Add(DemandLine(day));
}

void Simulation::ForgetGivenDemand() {
  demand_.Give({});
  if (recording_) recording_->Add(DemandLine({}));
}

void Simulation::SetSeed(uint32_t seed) {
  generator_.Seed(seed);
  if (recording_) recording_->SeedSet(seed);
}

void Simulation::Start() {
  generator_.SeedFromClock(clock_.Read());
  if (recording_) recording_->Begin(generator_.seed());
}

void Simulation::FirstActivation() { lorvane::FirstActivation(context_); }

void Simulation::TakeOver(Simulation& played) {
  history_.TakeDaysOf(played.history_);
  if (recording_ && played.recording_) {
    *recording_ = *played.recording_;
    recording_->FollowCells(*cells_);
  }
  generator_ = played.generator_;
  demand_.Give(played.demand_.days());
  clock_.Reset();
  PlaceVehicles(*cells_, vehicles_);
}

void Simulation::RestoreStartupState() {
  RestoreStartupCells(*cells_);
  history_.Clear();
  clock_.Reset();
  demand_.Give({});
  PlaceVehicles(*cells_, vehicles_);
  if (recording_) recording_->Begin(generator_.seed());
}

}  // namespace lorvane
