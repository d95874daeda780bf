// The automatic run on a confirmed default scenario: how many passes it
// makes, what each pass does, where a failure stops it, and what runs nested
// inside its message pump.
#include "auto_run.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "day_step.h"
#include "error.h"
#include "expect_error.h"
#include "scenario.h"
#include "suggestion.h"
#include "test_run.h"

namespace lorvane {
namespace {

constexpr Window kMain = Window::MenuGEN;
constexpr Window kScenario = Window::Dati;
constexpr const char* kEndOfRun = "Simulazione Terminata";

// Tests start from a confirmed default scenario, at day 0 with a horizon of 200.
class AutoRunTest : public RunTest {
 protected:
  AutoRunTest() { Reset(); }

  // Replaces the whole run, so the cells, counters and hooks of the previous case go together.
  // Tests whose hooks refer to variables of one loop turn depend on this: the old hook is gone
  // before the next run is played.
  void Reset() {
    test_ = std::make_unique<TestRun>();
    ConfirmScenario(context());
  }

  std::string Main(const char* name) const { return std::string(cells().GetText(kMain, name)); }

  // A state in which a suggestion would write: shop 1 at its safety stock and
  // a choice that the suggestion turns back to A.
  void PrepareVisibleSuggestion() {
    cells().SetText(kMain, "Pos_N1", "18");
    cells().SetItemIndex(kMain, "mag_N2", 1);
  }
  void ExpectNoSuggestion() const {
    EXPECT_EQ(Main("ordine_N1"), "0");
    EXPECT_EQ(Main("mag_N2"), "B");
  }
};

// The number of passes is the horizon less the day reached: from 195, five passes play days 196 to
// 200, and the first pump sees 196. No box appears because no pass is spent past the horizon.
TEST_F(AutoRunTest, PlaysEachRemainingDayOnce) {
  static const struct {
    const char* giorno;
    int passes;
  } kCases[] = {{"0", 200}, {"195", 5}, {"199", 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.giorno);
    Reset();
    cells().SetText(kMain, "giorno", c.giorno);
    std::vector<std::string> days_at_pump;
    host().on_pump = [&] { days_at_pump.push_back(Main("giorno")); };

    PlayAutomaticRun(context());

    EXPECT_EQ(host().pumps, c.passes);
    EXPECT_EQ(placements(), c.passes);  // one day step per pass
    EXPECT_EQ(Main("giorno"), "200");
    EXPECT_TRUE(host().information.empty());
    // The pump follows the day step of its pass.
    ASSERT_EQ(days_at_pump.size(), static_cast<size_t>(c.passes));
    EXPECT_EQ(days_at_pump.front(), std::to_string(200 - c.passes + 1));
  }
}

// On the first day, a step that ran before the suggestion would find the order still at 0 and
// leave nothing in transit. The amount is therefore taken at the first pump, when a single day has
// been played.
TEST_F(AutoRunTest, EachDayStepDispatchesTheSuggestionMadeJustBefore) {
  cells().SetText(kMain, "Pos_N1", "18");
  std::string in_transit_after_first_day;
  host().on_pump = [&] {
    if (host().pumps == 1) in_transit_after_first_day = Main("inv_N1");
  };
  PlayAutomaticRun(context());
  EXPECT_EQ(in_transit_after_first_day, Main("Qm_N1_Ma"));
}

// A horizon already reached, passed or negative gives no pass, and the host is not told of a run.
// In the last row both bounds are the largest 32-bit integer, where counting one day further would
// overflow.
TEST_F(AutoRunTest, FromTheHorizonOnNothingHappens) {
  static const struct {
    const char* giorno;
    const char* durata;
  } kCases[] = {{"200", "200"}, {"201", "200"}, {"0", "-5"}, {"2147483647", "2147483647"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.giorno) + " of " + c.durata);
    Reset();
    PrepareVisibleSuggestion();
    cells().SetText(kMain, "giorno", c.giorno);
    cells().SetText(kScenario, "durata", c.durata);

    PlayAutomaticRun(context());

    EXPECT_EQ(host().pumps, 0);
    EXPECT_EQ(placements(), 0);
    EXPECT_TRUE(host().runs_started.empty()) << "no run to show or stop";
    EXPECT_TRUE(host().information.empty());
    EXPECT_EQ(Main("giorno"), c.giorno);
    ExpectNoSuggestion();
  }
}

TEST_F(AutoRunTest, ARunAskedToStopEndsAfterTheDayItWasPlaying) {
  cells().SetText(kScenario, "durata", "1000000");
  host().stop_after_day = 3;
  PlayAutomaticRun(context());

  EXPECT_EQ(Main("giorno"), "3");
  EXPECT_EQ(host().pumps, 3);
  // The host is asked once for each day played, with that day's number, and its answer on day 3
  // ends the run. A run is announced with the first day it will play and its horizon.
  EXPECT_EQ(host().days_asked, (std::vector<int64_t>{1, 2, 3}));
  EXPECT_EQ(host().runs_started, (std::vector<std::pair<int64_t, int64_t>>{{1, 1000000}}));
  EXPECT_EQ(host().runs_ended, 1);

  // The third day is whole: its accounts and profit are those of a day step
  // played by hand from the state the second day left.
  TestRun by_hand;
  ConfirmScenario(by_hand.context());
  for (int day = 0; day < 3; ++day) {
    SuggestOrders(by_hand.cells());
    StepDay(by_hand.context());
  }
  for (const char* cell : {"giorno", "Pos_Ma", "inv_Ma", "Mant_TN", "Ric_TN", "Profitto"}) {
    SCOPED_TRACE(cell);
    EXPECT_EQ(Main(cell), by_hand.cells().GetText(kMain, cell));
  }
}

// One pass remains, and the run has to end on the largest 32-bit value without forming the day
// after it.
TEST_F(AutoRunTest, TheLargestLastDayEndsTheRun) {
  cells().SetText(kMain, "giorno", "2147483646");
  cells().SetText(kScenario, "durata", "2147483647");
  PlayAutomaticRun(context());
  EXPECT_EQ(host().pumps, 1);
  EXPECT_EQ(Main("giorno"), "2147483647");
}

// Both bounds are parsed before the first suggestion, the day counter first: with x and y both
// bad, the message names x. A comma or a trailing space is refused even when the value is whole,
// as in 200,0.
TEST_F(AutoRunTest, BoundsThatAreNotWholeNumbersFailBeforeAnyPass) {
  static const struct {
    const char* giorno;
    const char* durata;
    const char* message;
  } kCases[] = {
      {"0", "200,5", "''200,5'' is not a valid integer value"},
      {"0", "200,0", "''200,0'' is not a valid integer value"},
      {"0", "200 ", "''200 '' is not a valid integer value"},
      {"1,0", "200", "''1,0'' is not a valid integer value"},
      {"x", "y", "''x'' is not a valid integer value"},
      {"2147483648", "200", "''2147483648'' is not a valid integer value"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.giorno) + " of " + c.durata);
    Reset();
    PrepareVisibleSuggestion();
    cells().SetText(kMain, "giorno", c.giorno);
    cells().SetText(kScenario, "durata", c.durata);

    ExpectError([&] { PlayAutomaticRun(context()); }, c.message);

    EXPECT_EQ(host().pumps, 0);
    EXPECT_EQ(placements(), 0);
    EXPECT_EQ(Main("giorno"), c.giorno);
    ExpectNoSuggestion();
  }
}

// The pump hooks act at the end of one pass to spoil a later one: a bad safety stock set at the
// third pump stops the fourth suggestion with the day still 3. In the second row the counter
// already reads 2 after one pump, because a step that fails on its orders leaves its day counted.
TEST_F(AutoRunTest, AnErrorInAPassKeepsEarlierDaysAndStopsTheRun) {
  static const struct {
    const char* label;
    std::function<void(TestRun&)> inject;
    const char* message;
    const char* giorno;
    int pumps;
  } kCases[] = {
      {"suggestion of the fourth pass",
       [](TestRun& test) {
         test.host.on_pump = [&test] {
           if (test.host.pumps == 3) test.cells().SetText(kScenario, "ScortaSicurezza", "x");
         };
       },
       "'x' is not a valid floating point value", "3", 3},
      {"day step of the second pass, after the day was counted",
       [](TestRun& test) {
         test.host.on_pump = [&test] { test.cells().SetText(kMain, "ordine_Ma", "abc"); };
       },
       "''abc'' is not a valid integer value", "2", 1},
      {"vehicle placement of the third pass",
       [](TestRun& test) {
         test.positions().on_placement = [&test] {
           // The count is still 2 while the third placement is being made, so the error falls in
           // the third pass.
           if (test.positions().placements() == 2) throw Error("Invalid floating point operation");
         };
       },
       "Invalid floating point operation", "3", 2},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.label);
    Reset();
    c.inject(*test_);
    ExpectError([&] { PlayAutomaticRun(context()); }, c.message);
    EXPECT_EQ(Main("giorno"), c.giorno);
    EXPECT_EQ(host().pumps, c.pumps);
    EXPECT_EQ(host().runs_ended, 1) << "the host hears that the failed run ended";
    EXPECT_TRUE(host().information.empty());
  }
}

// The outer run counts its own passes, whatever happens to the day counter
// inside the pump.
TEST_F(AutoRunTest, ANestedRunLeavesTheOuterPassesToMeetTheHorizon) {
  // The first pump, on day 1, starts a nested run that plays the remaining 199 days. The outer run
  // still makes its own 199 passes, each of which shows the box and places nothing. Testing the
  // pump count keeps the nested run from starting another.
  host().on_pump = [this] {
    if (host().pumps == 1) PlayAutomaticRun(context());
  };
  PlayAutomaticRun(context());

  EXPECT_EQ(Main("giorno"), "200");
  EXPECT_EQ(placements(), 200);
  EXPECT_EQ(host().pumps, 1 + 199 + 199);
  EXPECT_EQ(host().information, std::vector<std::string>(199, kEndOfRun));
  EXPECT_EQ(host().runs_started, (std::vector<std::pair<int64_t, int64_t>>{{1, 200}, {2, 200}}));
  EXPECT_EQ(host().runs_ended, 2);
}

TEST_F(AutoRunTest, ADayStepClickedInsideThePumpShortensNothing) {
  // The extra step plays day 2, so the outer run reaches day 200 one pass early and its last pass
  // shows the box. Placements come to 1 + 1 + 198 = 200.
  host().on_pump = [this] {
    if (host().pumps == 1) StepDay(context());
  };
  PlayAutomaticRun(context());

  EXPECT_EQ(Main("giorno"), "200");
  EXPECT_EQ(host().pumps, 200);
  EXPECT_EQ(placements(), 200);
  EXPECT_EQ(host().information, std::vector<std::string>{kEndOfRun});
}

// Passes kept in a file may count anything: those past the horizon would only
// repeat the suggestion and the end of the run, so the first of them ends
// the passes, after its one box.
TEST_F(AutoRunTest, PassesPastTheHorizonEndAfterOneBox) {
  static const struct {
    const char* giorno;
    int64_t passes;
    const char* last_day;
    int64_t pumps;
  } kCases[] = {
      {"0", 4'000'000'000, "200", 201},
      {"195", 6, "200", 6},
      {"200", 4'000'000'000, "200", 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.giorno) + " + " + std::to_string(c.passes));
    Reset();
    PrepareVisibleSuggestion();
    cells().SetText(kMain, "giorno", c.giorno);
    // From day 0, 200 passes play and the 201st shows the box, however many more were asked for;
    // 4'000'000'000 does not fit a signed 32-bit count. Started at day 200, this still makes one
    // pass and ends one run, whereas PlayAutomaticRun starts none there.
    PlayAutomaticPasses(context(), c.passes);
    EXPECT_EQ(Main("giorno"), c.last_day);
    EXPECT_EQ(host().pumps, c.pumps);
    EXPECT_EQ(host().information, std::vector<std::string>{kEndOfRun});
    EXPECT_EQ(host().runs_ended, 1);
  }
  Reset();
  PrepareVisibleSuggestion();
  PlayAutomaticPasses(context(), 5);
  EXPECT_EQ(Main("giorno"), "5");
  EXPECT_TRUE(host().information.empty()) << "before the horizon, every pass plays";
}

}  // namespace
}  // namespace lorvane
