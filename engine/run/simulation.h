// One run of the chain, whole: its cells and where its vehicles stand, its
// demand generator, its clock and its source of demand, its history and its
// recording. Nothing of a run lives anywhere else, so that several runs (the
// student's, the tutor's policy, a replayed plan, a class of saved runs) live
// side by side in one process, on several threads, without ever touching
// each other's. A user's action reads: the windows (or a script) → the table
// of actions → the rules on this run's parts; the history and the recording
// follow from outside, told by the run of what happened.
#ifndef LORVANE_ENGINE_SIMULATION_H_
#define LORVANE_ENGINE_SIMULATION_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cell_store.h"
#include "demand_generator.h"
#include "demand_source.h"
#include "going_back.h"
#include "history.h"
#include "host.h"
#include "position_store.h"
#include "run_clock.h"
#include "run_context.h"
#include "run_recording.h"
#include "vehicle_placement.h"

namespace lorvane {

class Simulation {
 public:
  // What a run is built on: its cells and its moving controls, bound to the
  // windows or held in memory, and the lengths of the vehicles' tracks.
  struct Parts {
    std::unique_ptr<CellStore> cells;
    std::unique_ptr<PositionStore> positions;
    TrackLengths tracks;
  };
  // Whether the run keeps its recording, to be saved as a run file.
  enum class Recorded { kNo, kYes };

  // `host` must outlive the run.
  Simulation(Parts parts, Host& host, Recorded recorded);
  Simulation(const Simulation&) = delete;
  Simulation& operator=(const Simulation&) = delete;

  CellStore& cells() { return *cells_; }
  const CellStore& cells() const { return *cells_; }
  const PositionStore& positions() const { return *positions_; }
  RunHistory& history() { return history_; }
  const RunHistory& history() const { return history_; }
  uint32_t seed() const { return generator_.seed(); }
  // The day steps this run has played since it was built, whatever became of
  // their days since (a new run begun, a file played from its start): the
  // work it has done.
  int64_t days_stepped() const { return days_stepped_; }

  // The recording's lines so far; none when the run is not recorded.
  std::vector<std::string> RecordedLines() const;

  // From now on the demand of days 1 to days.size() is given, shop by shop;
  // days beyond take it as the demand type draws it. No days: drawn every day.
  // Not kept in the recording: for runs that play a demand met elsewhere.
  void GiveDemand(std::vector<ShopDemands> days) { demand_.Give(std::move(days)); }
  const std::vector<ShopDemands>& given_demand() const { return demand_.days(); }

  // The user's own given demand, kept in the recording: one more day of it
  // (the demand of a class, as its scenario file hands it out), or none any
  // more.
  void AddGivenDay(const ShopDemands& day);
  void ForgetGivenDemand();

  // The user's actions, each kept in the recording: a click on `control`,
  // `key` typed on it. Raise std::out_of_range when the control has no such
  // action, and whatever the rule raises.
  void Click(std::string_view control);
  void Type(std::string_view control, char16_t key);
  // Passes of an automatic run, as a recorded run keeps them.
  void PlayAutomaticPasses(int64_t passes);
  // The generator's seed := `seed`.
  void SetSeed(uint32_t seed);
  // Every clock reading gives `reading` from now on; nothing: the real clock.
  void FixClock(std::optional<uint64_t> reading) { clock_.Fix(reading); }
  // The next clock readings give these, in order.
  void QueueClockReadings(std::span<const uint32_t> readings) { clock_.Queue(readings); }

  // Once, when the program starts: the generator seeded from the clock, and
  // the recording begun with that seed.
  void Start();
  // Once, at the main window's first activation: the vehicles' start
  // positions saved, then the scenario window in its creation state.
  void FirstActivation();
  // The state of a program just started, for playing a run file from its
  // beginning: every cell with its starting text and first item, the
  // scenario window as created, the vehicles at their start positions, no
  // history, the real clock, the demand as drawn, and a recording begun anew
  // with the seed as it stands.
  void RestoreStartupState();

  // Takes over what `played`, a run of the same cells played out of sight,
  // ended with, its cells copied here already: its history, its recording
  // (where both keep one), its generator and its given demand; the clock is
  // the real one again and the vehicles stand where the cells put them.
  void TakeOver(Simulation& played);

  // Goes back to the end of `day`, a day already played, as it was then:
  // cells, vehicles, history and recording; the days after it meet the
  // demand they met before, kept in the recording as given demand. The run
  // left behind becomes the abandoned run. When it cannot, the host shows
  // why and nothing changes. Returns whether it went back.
  bool GoBackTo(Quantity day);
  // Why the run cannot go back to `day`; none when it can.
  std::optional<GoingBackRefusal> WhyNotBackTo(Quantity day) const;
  // The run as it stood before it last went back; none since it was begun
  // or taken over.
  const std::optional<AbandonedRun>& abandoned() const { return abandoned_; }

  // The run's parts as the rules take them, for calling a rule directly.
  RunContext& context() { return context_; }

 private:
  // Keeps the history and the recording up to date.
  class Followers : public RunEvents {
   public:
    explicit Followers(Simulation& run) : run_(run) {}
    void ScenarioConfirmed(const CellStore& cells) override;
    void ScenarioRefused(ErrorKind kind) override;
    void RunCleared() override;
    void DayEnded(const CellStore& cells, const DayOutcome& outcome) override;
    void AutomaticPassBegins() override;
    void AutomaticPassEnded() override;

   private:
    Simulation& run_;
  };

  // The host as the rules see it: every call passes on, and the recording
  // learns when the cells are handed to the user.
  class WatchedHost : public Host {
   public:
    explicit WatchedHost(Simulation& run, Host& host) : run_(run), host_(host) {}
    void ShowInformation(const std::string& text) override { host_.ShowInformation(text); }
    void ShowScenarioModal(ScenarioMode mode) override;
    void CloseScenario() override { host_.CloseScenario(); }
    void PumpMessages() override { host_.PumpMessages(); }
    void AutomaticRunStarts(int64_t first_day, int64_t last_day) override {
      ++automatic_runs_;
      host_.AutomaticRunStarts(first_day, last_day);
    }
    void AutomaticRunEnds() override {
      --automatic_runs_;
      host_.AutomaticRunEnds();
    }
    bool ContinueAutomaticRun(int64_t day) override { return host_.ContinueAutomaticRun(day); }

    // Whether an automatic run is under way.
    bool InAutomaticRun() const { return automatic_runs_ > 0; }

   private:
    Simulation& run_;
    Host& host_;
    int automatic_runs_ = 0;
  };

  // Runs `operation` as one action of the user, kept as `line`, or not kept
  // when there is no line.
  template <typename Operation>
  void Act(std::optional<std::string> line, const Operation& operation);

  std::unique_ptr<CellStore> cells_;
  std::unique_ptr<PositionStore> positions_;
  Vehicles vehicles_;
  DemandGenerator generator_;
  RunClock clock_;
  GeneratedDemand generated_;
  GivenDemand demand_;  // given for no day at first: drawn every day
  RunHistory history_;
  std::optional<RunRecording> recording_;
  Followers followers_;
  WatchedHost host_;
  RunContext context_;
  int64_t days_stepped_ = 0;
  std::optional<AbandonedRun> abandoned_;
};

}  // namespace lorvane

#endif  // LORVANE_ENGINE_SIMULATION_H_
