// The run object's life: started from the clock, shown at the first
// activation, brought back to the start-up state after a run, and its
// history and recording kept by following what the rules tell it.
#include "simulation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expect_same_cells.h"
#include "in_memory_run.h"
#include "layout_geometry.h"
#include "memory_cell_store.h"
#include "test_run.h"

namespace lorvane {
namespace {

TEST(SimulationTest, AStartSeedsTheGeneratorFromTheLowBitsOfTheClock) {
  // The clock is set before Start because the seed is taken there. Of 0x1234567890ABCDEF only the
  // low 32 bits stay, 0x90ABCDEF, which the recording writes unsigned in decimal as 2427178479.
  TestRun test(Simulation::Recorded::kYes);
  test.run().FixClock(0x1234567890ABCDEF);
  test.run().Start();
  EXPECT_EQ(test.run().seed(), 0x90ABCDEFu);
  EXPECT_EQ(test.run().RecordedLines(), std::vector<std::string>{"seed 2427178479"});
}

TEST(SimulationTest, TheFirstActivationShowsTheScenarioWindowInItsCreationState) {
  FakeHost host;
  // Built without TestRun, whose constructor already makes the first activation and then clears
  // scenario_shows, so the opening could not be seen there.
  Simulation run(InMemoryParts(), host, Simulation::Recorded::kNo);
  run.FirstActivation();
  EXPECT_EQ(host.scenario_shows, std::vector<ScenarioMode>{ScenarioMode::Startup});
}

TEST(SimulationTest, TheStartupStateComesBackAfterARun) {
  TestRun test(Simulation::Recorded::kYes);
  Simulation& run = test.run();
  run.Start();
  run.Click("conferma");
  test.cells().SetText(Window::MenuGEN, "ordine_N1", "30");
  test.cells().SetItemIndex(Window::MenuGEN, "mag_N3", 1);
  test.cells().SetItemIndex(Window::Dati, "TipoVendite", 2);
  test.cells().SetText(Window::Dati, "durata", "50");
  run.Click("calcolo");
  run.Type("conferma", u't');
  run.Click("VediDati");
  run.FixClock(5);
  // One day of demand, a number for each of the four shops, given after the day was played so that
  // it is still there to be dropped.
  run.GiveDemand({{1, 2, 3, 4}});

  run.RestoreStartupState();

  ExpectSameCells(test.cells(), MemoryCellStore());
  EXPECT_TRUE(run.history().Days().empty());
  for (std::size_t control = 0; control < kMovingControls.size(); ++control) {
    SCOPED_TRACE(kMovingControls[control]);
    const ControlPoint at = test.positions().Position(control);
    // The same layout function gave WatchedPositions its starting points.
    const ControlPoint start = layout::MainWindowPoint(kMovingControls[control]);
    EXPECT_EQ(at.left, start.left) << "the vehicles go back to their start";
    EXPECT_EQ(at.top, start.top);
  }
  EXPECT_TRUE(run.given_demand().empty()) << "the demand is drawn again";
  // Only the seed line is left of the recorded actions; comparing with seed() ties the two
  // together without fixing the value.
  EXPECT_EQ(run.RecordedLines(), std::vector<std::string>{"seed " + std::to_string(run.seed())});
}

}  // namespace
}  // namespace lorvane
