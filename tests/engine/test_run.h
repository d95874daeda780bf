// A run for the engine's tests: in memory, its moving controls laid out as the
// main window's, driven through a fake host, its clock fixed at 0 until a
// test says otherwise. Nothing is started: a test confirms, clicks or calls
// the rules on the run's parts as it needs.
#ifndef LORVANE_TESTS_ENGINE_TEST_RUN_H_
#define LORVANE_TESTS_ENGINE_TEST_RUN_H_

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fake_host.h"
#include "layout_geometry.h"
#include "memory_cell_store.h"
#include "memory_position_store.h"
#include "script.h"
#include "script_player.h"
#include "simulation.h"

namespace lorvane {

// The moving controls in memory, counting the vehicles placed.
class WatchedPositions : public MemoryPositionStore {
 public:
  WatchedPositions() : MemoryPositionStore(layout::MainWindowPoint) {}
  void SetLeft(std::size_t control, int64_t left) override {
    Moved();
    MemoryPositionStore::SetLeft(control, left);
  }
  void SetTop(std::size_t control, int64_t top) override {
    Moved();
    MemoryPositionStore::SetTop(control, top);
  }

  // Placements: every moving control moved once each.
  int placements() const { return moves_ / static_cast<int>(kMovingControlCount); }
  // Called as a vehicle is first moved by a placement.
  std::function<void()> on_placement;

 private:
  void Moved() {
    if (moves_++ % static_cast<int>(kMovingControlCount) == 0 && on_placement) on_placement();
  }
  int moves_ = 0;
};

class TestRun {
 public:
  explicit TestRun(Simulation::Recorded recorded = Simulation::Recorded::kNo) {
    auto positions = std::make_unique<WatchedPositions>();
    positions_ = positions.get();
    Simulation::Parts parts{std::make_unique<MemoryCellStore>(), std::move(positions),
                            layout::LayoutTrackLengths()};
    cells_ = static_cast<MemoryCellStore*>(parts.cells.get());
    run_ = std::make_unique<Simulation>(std::move(parts), host, recorded);
    run_->FixClock(0);
    run_->FirstActivation();
    host.scenario_shows.clear();
  }

  FakeHost host;
  Simulation& run() { return *run_; }
  MemoryCellStore& cells() { return *cells_; }
  WatchedPositions& positions() { return *positions_; }
  RunContext& context() { return run_->context(); }

 private:
  MemoryCellStore* cells_ = nullptr;
  WatchedPositions* positions_ = nullptr;
  std::unique_ptr<Simulation> run_;
};

// A test of the rules on a run of its own, its parts at hand (public, for the
// tables of cases that take the test); test_ may be replaced by a new run.
class RunTest : public ::testing::Test {
 public:
  MemoryCellStore& cells() { return test_->cells(); }
  const MemoryCellStore& cells() const { return test_->cells(); }
  FakeHost& host() { return test_->host; }
  const FakeHost& host() const { return test_->host; }
  RunContext& context() { return test_->context(); }
  Simulation& run() { return test_->run(); }
  int placements() { return test_->positions().placements(); }

  std::unique_ptr<TestRun> test_ = std::make_unique<TestRun>();
};

// Collects the error boxes of a script; its dumps and histories play no part.
class Boxes : public ScriptOutput {
 public:
  void ErrorBox(const std::string& text) override { texts.push_back(text); }
  void Dump() override {}
  void History() override {}
  void Benchmark(Quantity) override {}
  std::vector<std::string> texts;
};

// Plays `script` on `run`, every line of it; a script that does not parse is
// a failure of the test.
inline void PlayScript(Simulation& run, std::string_view script, ScriptOutput& output) {
  auto parsed = ParseScript(script);
  if (const auto* problem = std::get_if<ScriptProblem>(&parsed)) {
    ADD_FAILURE() << "line " << problem->line << ": " << problem->message;
    return;
  }
  for (const ScriptCommand& command : std::get<std::vector<ScriptCommand>>(parsed)) {
    PlayCommand(command, run, output);
  }
}

}  // namespace lorvane

#endif  // LORVANE_TESTS_ENGINE_TEST_RUN_H_
