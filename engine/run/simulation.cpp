/*
 * Ties a run's cells, vehicles, clock, generator, demand, history and recording together. Clicks
 * and keys go through Act, which brackets the operation in the recording, while the followers turn
 * confirmed scenarios and ended days into history. Going back replays the recorded lines on a
 * second run and takes over its state only if the days match.
 */
#include "simulation.h"

#include "actions.h"
#include "auto_run.h"
#include "in_memory_run.h"
#include "memory_cell_store.h"
#include "script.h"
#include "startup.h"
#include "unseen_host.h"

namespace lorvane {

void Simulation::Followers::ScenarioConfirmed(const CellStore& cells) {
  run_.history_.Begin(RecordDay(cells));
}

void Simulation::Followers::ScenarioRefused(ErrorKind kind) {
  run_.history_.Clear(NoHistoryAfter(kind));
}

void Simulation::Followers::RunCleared() {
  run_.history_.Clear(NoHistory::kNotConfirmed);
  run_.abandoned_.reset();
}

// The count is separate from the history: clearing the run or going back leaves days_stepped_ as
// it is.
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

// vehicles_ keeps a reference to *positions_, so the stores must be initialised before it.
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

// Without a recording or a line the operation just runs. Otherwise EndAction is called on both
// paths, so an error never leaves the action open in the recording.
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

// The caller must have copied the played cells into cells_ first, since the recording and the
// vehicles are brought into line with them here. Vehicles are placed on this run's own tracks and
// start positions.
void Simulation::TakeOver(Simulation& played) {
  abandoned_ = played.abandoned_;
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

// The generator is not reseeded; the new recording begins from the seed it already has.
void Simulation::RestoreStartupState() {
  RestoreStartupCells(*cells_);
  abandoned_.reset();
  history_.Clear();
  clock_.Reset();
  demand_.Give({});
  PlaceVehicles(*cells_, vehicles_);
  if (recording_) recording_->Begin(generator_.seed());
}

// The checks depend on their order: days.back() needs a history that is not empty. With days 0 to
// 3 in it, 0, 1 and 2 are accepted and 3 is refused.
std::optional<GoingBackRefusal> Simulation::WhyNotBackTo(Quantity day) const {
  const std::span<const DayRecord> days = history_.Days();
  if (days.empty()) return GoingBackRefusal::kNoRun;
  if (host_.InAutomaticRun()) return GoingBackRefusal::kAutomaticRun;
  if (days.size() == 1) return GoingBackRefusal::kAtDayZero;
  if (day < 0 || day >= days.back().day) return GoingBackRefusal::kNotADayPlayed;
  if (!recording_) return GoingBackRefusal::kNotRecorded;
  return std::nullopt;
}

bool Simulation::GoBackTo(Quantity day) {
  const auto refuse = [this](GoingBackRefusal refusal) {
    host_.ShowInformation(std::string(GoingBackText(refusal)));
    return false;
  };
  // Refused before any run is built to play the recording again.
  if (const std::optional<GoingBackRefusal> refusal = WhyNotBackTo(day)) return refuse(*refusal);
  UnseenHost quiet;
  Parts parts = InMemoryParts();
  // Taken before `parts` is moved from; the store itself stays in place, owned by `played`.
  const auto& cells = static_cast<const MemoryCellStore&>(*parts.cells);
  Simulation played(std::move(parts), quiet, Recorded::kYes);
  played.SetSeed(seed());
  played.FirstActivation();
  // Begins the recording of `played` from its generator's seed, so SetSeed has to come earlier.
  played.RestoreStartupState();
  std::vector<std::string> lines = RecordedLines();
  // Only `played` has changed so far, so a replay that does not match leaves this run's cells and
  // history as they were.
  if (!PlayRecordingToDay(lines, history_.Days(), day, played))
    return refuse(GoingBackRefusal::kNotPlayedAgain);
  AbandonedRun left{{history_.Days().begin(), history_.Days().end()}, std::move(lines)};
  const std::vector<ShopDemands> met = DemandMet(left.days);
  played.abandoned_ = std::move(left);  // there before the history's followers hear
  cells.CopyTo(*cells_);
  TakeOver(played);
  // Adds the demand met beyond the days already given, so that the retry meets it again: with 5
  // days met and 2 given, indexes 2 to 4 are added and recorded.
  for (std::size_t d = demand_.days().size(); d < met.size(); ++d) AddGivenDay(met[d]);
  return true;
}

}  // namespace lorvane
