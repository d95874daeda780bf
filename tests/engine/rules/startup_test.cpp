// The program's start-up: the generator seeded from the clock, then, at the
// main window's first activation, the decimal comma and the start positions
// before the scenario window opens.
#include "startup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions.h"
#include "expect_same_cells.h"
#include "fake_host.h"
#include "memory_cell_store.h"
#include "numbers.h"
#include "random.h"

namespace lorvane {
namespace {

TEST(StartupTest, TheProgramSeedsTheGeneratorFromTheLowBitsOfTheClock) {
  FakeHost host;
  host.clock = 0x1234567890ABCDEF;
  // The seed is global, so a known different value is set first; otherwise one left by another
  // test could pass for the result.
  SetRandomSeed(0);
  StartProgram(host);
  EXPECT_EQ(RandomSeed(), 0x90ABCDEFu);
}

TEST(StartupTest, TheFirstActivationPreparesEverythingBeforeTheScenarioWindowOpens) {
  FakeHost host;
  // Starts from the wrong separator, so the comma seen when the window opens must have been set by
  // FirstActivation.
  SetDecimalSeparator('.');
  bool ready_when_shown = false;
  host.on_scenario_shown = [&](ScenarioMode) {
    // Checked inside the callback because order is the point here: after the call has returned,
    // both conditions would hold even if the window had opened first.
    ready_when_shown = DecimalSeparator() == ',' && host.start_position_saves == 1;
  };
  FirstActivation(host);
  EXPECT_TRUE(ready_when_shown);
  EXPECT_EQ(host.scenario_shows, std::vector<ScenarioMode>{ScenarioMode::Startup});
  // Money counts ten-thousandths, so 0,5 is 5000.
  EXPECT_EQ(ParseMoney("0,5").count, 5000);
}

TEST(StartupTest, TheStartupStateComesBackAfterARun) {
  MemoryCellStore cells;
  FakeHost host;
  host.record = true;
  StartProgram(host);
  PerformClick(cells, host, "conferma");
  // From here to the clock, each action disturbs something the restore must bring back: texts,
  // list choices, a played day, the view mode and a clock held at 5.
  cells.SetText(Window::MenuGEN, "ordine_N1", "30");
  cells.SetItemIndex(Window::MenuGEN, "mag_N3", 1);
  cells.SetItemIndex(Window::Dati, "TipoVendite", 2);
  cells.SetText(Window::Dati, "durata", "50");
  PerformClick(cells, host, "calcolo");
  PerformKey(cells, host, "conferma", u't');
  PerformClick(cells, host, "VediDati");
  host.FixClock(5);
  const int placements = host.placements;

  RestoreStartupState(cells, host);

  ExpectSameCells(cells, MemoryCellStore());
  EXPECT_TRUE(host.History().Days().empty());
  EXPECT_EQ(host.placements, placements + 1) << "the vehicles go back to their start";
  host.clock = 77;
  EXPECT_EQ(host.ReadClock(), 77u) << "the host's own clock again";
  // The recording starts again too, with the current seed as its only line.
  EXPECT_EQ(host.recording.Lines(cells),
            std::vector<std::string>{"seed " + std::to_string(RandomSeed())});
}

}  // namespace
}  // namespace lorvane
