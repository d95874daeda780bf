// The program's start-up: the generator seeded from the clock, then, at the
// main window's first activation, the decimal comma and the start positions
// before the scenario window opens.
#include "startup.h"

#include <gtest/gtest.h>

#include "fake_host.h"
#include "numbers.h"
#include "random.h"

namespace lorvane {
namespace {

TEST(StartupTest, TheProgramSeedsTheGeneratorFromTheLowBitsOfTheClock) {
  FakeHost host;
  host.clock = 0x1234567890ABCDEF;
  SetRandomSeed(0);
  StartProgram(host);
  EXPECT_EQ(RandomSeed(), 0x90ABCDEFu);
}

TEST(StartupTest, TheFirstActivationPreparesEverythingBeforeTheScenarioWindowOpens) {
  FakeHost host;
  SetDecimalSeparator('.');
  bool ready_when_shown = false;
  host.on_scenario_shown = [&](ScenarioMode) {
    ready_when_shown = DecimalSeparator() == ',' && host.start_position_saves == 1;
  };
  FirstActivation(host);
  EXPECT_TRUE(ready_when_shown);
  EXPECT_EQ(host.scenario_shows, std::vector<ScenarioMode>{ScenarioMode::Startup});
  EXPECT_EQ(ParseMoney("0,5").count, 5000);
}

}  // namespace
}  // namespace lorvane
