// The run's recording played again: a session of typed texts, picked items,
// clicks, tutor keys, an automatic run with the user acting inside it, a new
// run and random demand ends, when its recording is played on a fresh
// program, on the very same cells.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "error.h"
#include "expect_same_cells.h"
#include "memory_cell_store.h"
#include "script.h"
#include "script_player.h"
#include "simulation.h"
#include "test_run.h"

namespace lorvane {
namespace {

constexpr Window kMain = Window::MenuGEN;
constexpr Window kScenario = Window::Dati;

std::string Joined(const std::vector<std::string>& lines) {
  std::string script;
  for (const std::string& line : lines) script += line + "\n";
  return script;
}

// Plays `script` on a fresh program (no recording) and returns its cells.
MemoryCellStore Replayed(const std::string& script, Boxes& boxes) {
  TestRun test;
  test.run().Start();
  PlayScript(test.run(), script, boxes);
  return test.cells();
}

class RunRecordingTest : public ::testing::Test {
 protected:
  RunRecordingTest() {
    run().FixClock(7001);
    run().Start();
  }

  void Click(const char* control) { run().Click(control); }
  void Key(const char* control, char16_t key) { run().Type(control, key); }
  Simulation& run() { return test_.run(); }
  std::vector<std::string> Lines() { return run().RecordedLines(); }

  TestRun test_{Simulation::Recorded::kYes};
  MemoryCellStore& cells = test_.cells();
  FakeHost& host = test_.host;
};

TEST_F(RunRecordingTest, ASessionPlayedAgainEndsOnTheSameCells) {
  // Start-up: the scenario edited in its window, then confirmed there.
  host.on_scenario_shown = [this](ScenarioMode) {
    cells.SetText(kScenario, "venditemax", "6");
    cells.SetText(kScenario, "durata", "40");
    cells.SetItemIndex(kScenario, "TipoVendite", 2);  // casuali: reads the clock
    Key("conferma", u't');
    Click("conferma");
  };
  run().FirstActivation();
  host.on_scenario_shown = nullptr;

  cells.SetText(kMain, "ordine_N1", "30");
  cells.SetItemIndex(kMain, "mag_N2", 1);
  Click("calcolo");
  run().FixClock(7002);
  Click("calcolo");
  Key("calcolo", u's');
  cells.SetItemIndex(kScenario, "TipoVendite", 1);  // variabili: the generator goes on
  // An automatic run in which the user types an order and clicks a day.
  host.on_pump = [this] {
    if (host.pumps != 3) return;
    cells.SetText(kMain, "ordine_N3", "5");
    Click("calcolo");
  };
  host.stop_after_day = 12;
  Key("calcolo", u'a');
  host.on_pump = nullptr;

  // A new run, edited and confirmed in the scenario window the reset opens.
  host.on_scenario_shown = [this](ScenarioMode) {
    cells.SetText(kScenario, "C_pezzo", "65,5");
    cells.SetItemIndex(kScenario, "TipoVendite", 2);
    Click("conferma");
  };
  Click("Nuova");
  host.on_scenario_shown = nullptr;
  run().FixClock(9999);
  Click("calcolo");
  cells.SetText(kMain, "ordine_Ma", "100");  // typed, not yet sent
  cells.SetText(kMain, "mag_N4", "b");       // typed into the choice, not picked

  const std::vector<std::string> lines = Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "seed " + std::to_string(7001));
  Boxes boxes;
  const MemoryCellStore replayed = Replayed(Joined(lines), boxes);
  ExpectSameCells(replayed, cells);
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(RunRecordingTest, ClocksGoBeforeTheDaysThatReadThemAndKeysOnlyWhenTheyDoSomething) {
  Click("conferma");
  cells.SetText(kScenario, "TipoVendite", "casuali");
  run().FixClock(123);
  Click("calcolo");
  Key("conferma", u'x');  // no unlock letter: not kept
  Key("calcolo", u'q');   // nothing
  Key("conferma", u'T');
  const std::vector<std::string> lines = Lines();
  const std::vector<std::string> expected = {
      "seed 7001", "click conferma", "set Dati TipoVendite casuali",
      "clock 123", "click calcolo",  "key conferma T",
  };
  EXPECT_EQ(lines, expected);
}

TEST_F(RunRecordingTest, AnAutomaticRunOfRandomDemandIsKeptAsItsPassesAndItsClockReadings) {
  cells.SetText(kScenario, "TipoVendite", "casuali");
  cells.SetText(kScenario, "durata", "2500");
  Click("conferma");
  Key("conferma", u'T');
  // The clock moves on from day to day, as a real one does.
  uint64_t now = 1'000'000;
  host.on_pump = [&] { run().FixClock(now += 7919); };
  Key("calcolo", u'A');
  host.on_pump = nullptr;

  const std::vector<std::string> lines = Lines();
  // seed, two texts, the confirmation, the unlock key, then three times a
  // "clocks" line and its passes.
  ASSERT_EQ(lines.size(), 5u + 2u * 3u);
  EXPECT_EQ(lines[4], "key conferma T");
  EXPECT_TRUE(lines[5].starts_with("clocks 7001 1007919 1015838 ")) << lines[5].substr(0, 40);
  EXPECT_EQ(lines[6], "auto 1000");
  EXPECT_EQ(lines.back(), "auto 500");
  Boxes boxes;
  ExpectSameCells(Replayed(Joined(lines), boxes), cells);
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(RunRecordingTest, AnErrorBoxIsPlayedAgainAsItHappened) {
  Click("conferma");
  cells.SetText(kMain, "ordine_N1", "x");
  EXPECT_THROW(Click("calcolo"), Error);
  cells.SetText(kMain, "ordine_N1", "3");
  Click("calcolo");
  Boxes boxes;
  const MemoryCellStore replayed = Replayed(Joined(Lines()), boxes);
  ExpectSameCells(replayed, cells);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"''x'' is not a valid integer value."});
}

}  // namespace
}  // namespace lorvane
