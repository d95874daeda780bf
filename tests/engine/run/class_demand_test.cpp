// The demand handed to a class: drawn once as the demand type draws it, kept
// in the scenario file, met by every run started from it whatever its own
// draws, and kept again in each run's recording.
#include "class_demand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lorvane_file.h"
#include "test_run.h"

namespace lorvane {
namespace {

constexpr Window kScenario = Window::Dati;

// Ends the last line with a newline too, so that PlayedFrom can append a session without its first
// command running into the scenario's last line.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(ClassDemandTest, ItIsDrawnForEveryDayAsTheDemandTypeDrawsIt) {
  for (const char* type : {"variabili", "casuali"}) {
    SCOPED_TRACE(type);
    MemoryCellStore scenario;
    scenario.SetText(kScenario, "TipoVendite", type);
    scenario.SetText(kScenario, "durata", "50");
    scenario.SetText(kScenario, "venditemax", "6");
    const auto drawn = DrawClassDemand(scenario, 12345);
    // DrawClassDemand returns either the days or a problem. The test stops here on a problem,
    // because std::get would throw on the next line.
    ASSERT_TRUE(std::holds_alternative<std::vector<ShopDemands>>(drawn));
    const auto& days = std::get<std::vector<ShopDemands>>(drawn);
    ASSERT_EQ(days.size(), 50u);
    // One counter for each demand from 0 to 6, the ceiling included. The two range checks below
    // must be ASSERTs and come before the increment, since a demand of 7 would index past the end.
    std::vector<int> seen(7);
    for (const ShopDemands& day : days) {
      for (Quantity demand : day) {
        ASSERT_GE(demand, 0);
        ASSERT_LE(demand, 6);
        ++seen[static_cast<std::size_t>(demand)];
      }
    }
    for (int count : seen) EXPECT_GT(count, 0) << "every demand from 0 to 6 is drawn";
  }
  // Repeatability by seed is checked for variabili alone.
  MemoryCellStore scenario;
  scenario.SetText(kScenario, "TipoVendite", "variabili");
  EXPECT_EQ(std::get<std::vector<ShopDemands>>(DrawClassDemand(scenario, 7)),
            std::get<std::vector<ShopDemands>>(DrawClassDemand(scenario, 7)))
      << "variabili: the same seed draws the same";
}

TEST(ClassDemandTest, AScenarioWhoseDemandCannotBeHandedOutSaysWhy) {
  // Each case spoils one cell of a scenario that could otherwise be handed out. A horizon that is
  // no number and a horizon of zero count as the same problem.
  static const struct {
    const char* cell;
    const char* text;
    ClassDemandProblem problem;
  } kCases[] = {
      {"TipoVendite", "fisse", ClassDemandProblem::kNotRandom},
      {"durata", "abc", ClassDemandProblem::kNoHorizon},
      {"durata", "0", ClassDemandProblem::kNoHorizon},
      {"durata", "100001", ClassDemandProblem::kTooLong},
      {"venditemax", "4,5", ClassDemandProblem::kNoCeiling},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    MemoryCellStore scenario;
    scenario.SetText(kScenario, "TipoVendite", "variabili");
    // Written after the valid type, so that in the first case fisse replaces variabili.
    scenario.SetText(kScenario, c.cell, c.text);
    EXPECT_EQ(std::get<ClassDemandProblem>(DrawClassDemand(scenario, 1)), c.problem);
  }
}

// A student's run from the class's scenario file: its own seed and orders.
std::vector<DayRecord> PlayedFrom(const std::string& scenario_file, const char* session,
                                  std::vector<std::string>* recording = nullptr) {
  // Recording is switched on when the run is built, because RecordedLines is read from it after
  // the script.
  TestRun test(Simulation::Recorded::kYes);
  test.run().Start();
  Boxes boxes;
  // The scenario and the session play as one script, the scenario's lines first, so its demand is
  // in place before the session confirms.
  PlayScript(test.run(), scenario_file + session, boxes);
  EXPECT_TRUE(boxes.texts.empty());
  if (recording != nullptr) *recording = test.run().RecordedLines();
  const auto days = test.run().history().Days();
  // Copies the days into a vector of their own, which outlives the local TestRun.
  return {days.begin(), days.end()};
}

TEST(ClassDemandTest, EveryRunFromTheClassScenarioMeetsItsDemandAndKeepsItInItsRecording) {
  MemoryCellStore scenario;
  scenario.SetItemIndex(kScenario, "TipoVendite", 2);  // casuali
  scenario.SetText(kScenario, "durata", "60");
  const auto demand = std::get<std::vector<ShopDemands>>(DrawClassDemand(scenario, 99));
  const std::string file = Joined(ScenarioLines(scenario, demand));

  // Filled by the first session and played again at the end with an empty scenario file, so the
  // recording must carry the scenario and the demand itself.
  std::vector<std::string> recording;
  const auto first = PlayedFrom(file,
                                "seed 1\nclock 5\nclick conferma\nset MenuGEN ordine_N1 "
                                "30\nclick calcolo\nkey conferma T\nkey calcolo A\n",
                                &recording);
  const auto second = PlayedFrom(file,
                                 "seed 2\nclock 6\nclick conferma\nset MenuGEN ordine_Ma "
                                 "300\nkey conferma T\nkey calcolo A\n");
  // The history holds the starting state at index 0 and then the 60 days. Day 1 is therefore
  // compared with demand[0] and day 60 with demand[59]. The first session plays one day by click
  // and leaves 59 to the automatic letter; the second leaves it all 60.
  ASSERT_EQ(first.size(), 61u);
  ASSERT_EQ(second.size(), 61u);
  for (std::size_t day = 1; day <= 60; ++day) {
    SCOPED_TRACE(day);
    for (std::size_t k = 0; k < kShopCount; ++k) {
      EXPECT_EQ(first[day].shops[k].demand, demand[day - 1][k]);
      EXPECT_EQ(second[day].shops[k].demand, demand[day - 1][k]);
    }
  }
  EXPECT_NE(first.back().profit, second.back().profit) << "other orders, other accounts";

  // The recording plays again, anywhere, to the same days.
  EXPECT_EQ(PlayedFrom("", Joined(recording).c_str()), first);
}

}  // namespace
}  // namespace lorvane
