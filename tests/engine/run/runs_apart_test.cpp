// Runs apart: two runs in one process, even on two threads at once, never see
// each other's cells, draws, clock or history; and a run given the demand
// another met plays the very same days.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "expect_same_cells.h"
#include "test_run.h"

namespace lorvane {
namespace {

// Random demand drawn day by day, orders typed, a tutor's automatic run.
constexpr const char* kDrawn = R"(seed 12345
set Dati TipoVendite variabili
set Dati durata 4000
click conferma
set MenuGEN ordine_N1 30
click calcolo
set MenuGEN ordine_Ma 250
select MenuGEN mag_N2 1
set MenuGEN ordine_N2 25
click calcolo
key conferma T
key calcolo A
)";

// Demand reseeded from the clock every day, the clock moving.
constexpr const char* kClocked = R"(seed 7
select Dati TipoVendite 2
set Dati venditemax 6
set Dati durata 3000
click conferma
clock 1
click calcolo
clock 99
click calcolo
clocks 5 6 7 8 9 10 11 12 13 14
auto 10
set MenuGEN ordine_Mb 300
click calcolo
key conferma T
key calcolo a
)";

// What a run ends with: its cells and its history.
struct Outcome {
  MemoryCellStore cells;
  std::vector<DayRecord> days;
  std::vector<std::string> boxes;
};

Outcome Played(const char* script) {
  TestRun test;
  Boxes boxes;
  PlayScript(test.run(), script, boxes);
  const auto days = test.run().history().Days();
  return {test.cells(), {days.begin(), days.end()}, boxes.texts};
}

void ExpectSame(const Outcome& actual, const Outcome& expected) {
  ExpectSameCells(actual.cells, expected.cells);
  EXPECT_EQ(actual.days, expected.days);
  EXPECT_EQ(actual.boxes, expected.boxes);
}

TEST(RunsApartTest, TwoRunsOnTwoThreadsAtOnceEachEndAsPlayedAlone) {
  const Outcome drawn_alone = Played(kDrawn);
  const Outcome clocked_alone = Played(kClocked);
  ASSERT_EQ(drawn_alone.days.size(), 4001u);
  ASSERT_EQ(clocked_alone.days.size(), 3001u);

  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    Outcome drawn, clocked;
    std::thread first([&drawn] { drawn = Played(kDrawn); });
    std::thread second([&clocked] { clocked = Played(kClocked); });
    first.join();
    second.join();
    ExpectSame(drawn, drawn_alone);
    ExpectSame(clocked, clocked_alone);
  }
}

// Each shop's demand, day by day, as a history holds it.
std::vector<ShopDemands> DemandOf(const std::vector<DayRecord>& days) {
  std::vector<ShopDemands> demand;
  for (std::size_t i = 1; i < days.size(); ++i) {
    ShopDemands day;
    for (std::size_t k = 0; k < kShopCount; ++k) day[k] = days[i].shops[k].demand;
    demand.push_back(day);
  }
  return demand;
}

// The script with every seed and clock reading changed: other draws, other
// reseeds.
std::string WithOtherDraws(const std::string& script) {
  const std::regex number(R"(^(seed|clock|clocks)(( \d+)+)$)");
  std::string changed;
  std::istringstream lines(script);
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (std::regex_match(line, match, number)) line = match[1].str() + " 424242";
    changed += line + "\n";
  }
  return changed;
}

TEST(RunsApartTest, ARunGivenTheDemandAnotherMetPlaysTheSameDays) {
  for (const char* script : {kDrawn, kClocked}) {
    SCOPED_TRACE(script);
    const Outcome original = Played(script);
    const Outcome other = Played(WithOtherDraws(script).c_str());
    ASSERT_NE(other.days, original.days) << "other draws meet other demand";

    TestRun replay;
    replay.run().GiveDemand(DemandOf(original.days));
    Boxes boxes;
    PlayScript(replay.run(), WithOtherDraws(script), boxes);
    const auto days = replay.run().history().Days();
    EXPECT_EQ(std::vector<DayRecord>(days.begin(), days.end()), original.days);
    ExpectSameCells(replay.cells(), original.cells);
  }
}

}  // namespace
}  // namespace lorvane
