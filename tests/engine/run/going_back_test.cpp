// Going back to a day already played: the run stands as the same run played
// only to that day, the same actions then end it as before, the later days
// meet the demand they met, the run left behind is kept, and what cannot go
// back says why and changes nothing.
#include "going_back.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expect_same_cells.h"
#include "test_run.h"

namespace lorvane {
namespace {

// A session of 30 days, as the chunks of script that end each day: chunk 0
// confirms; days 1 to 10 are typed one by one, 11 to 20 played by an automatic
// run, 21 to 30 typed again.
std::string Confirmed(int demand_type) {
  return "seed 4242\nset Dati durata 30\nselect Dati TipoVendite " + std::to_string(demand_type) +
         "\nclick conferma\n";
}

std::string TypedDay(int day) {
  return "set MenuGEN ordine_N" + std::to_string(1 + day % 4) + " " + std::to_string(3 + day % 7) +
         "\nset MenuGEN ordine_Ma " + std::to_string(day % 3 == 0 ? 25 : 0) + "\nclick calcolo\n";
}

// The script from day `first` + 1 to day `last`.
std::string DaysScript(int first, int last) {
  std::string script;
  for (int day = first + 1; day <= last; ++day) {
    if (day <= 10 || day > 20) {
      script += TypedDay(day);
    } else {
      const int until = std::min(last, 20);
      script += "auto " + std::to_string(until - day + 1) + "\n";
      day = until;
    }
  }
  return script;
}

class GoingBackTest : public ::testing::TestWithParam<int> {
 protected:
  static void Play(TestRun& test, const std::string& script) {
    Boxes boxes;
    if (test.run().history().Days().empty()) test.run().Start();
    PlayScript(test.run(), script, boxes);
  }
  static std::vector<DayRecord> Days(const TestRun& test) {
    const auto days = const_cast<TestRun&>(test).run().history().Days();
    return {days.begin(), days.end()};
  }
  static void ExpectSameRun(TestRun& actual, TestRun& expected) {
    ExpectSameCells(actual.cells(), expected.cells());
    for (std::size_t c = 0; c < kMovingControlCount; ++c) {
      EXPECT_EQ(actual.positions().Position(c).left, expected.positions().Position(c).left);
      EXPECT_EQ(actual.positions().Position(c).top, expected.positions().Position(c).top);
    }
    EXPECT_EQ(Days(actual), Days(expected));
  }
};

TEST_P(GoingBackTest, TheRunStandsAsPlayedToThatDayAndTheSameActionsEndItAsBefore) {
  const int day = GetParam();
  TestRun whole(Simulation::Recorded::kYes);
  Play(whole, Confirmed(1) + DaysScript(0, 30));
  const std::vector<DayRecord> played = Days(whole);
  const std::vector<std::string> lines = whole.run().RecordedLines();
  TestRun to_day(Simulation::Recorded::kYes);
  Play(to_day, Confirmed(1) + DaysScript(0, day));

  ASSERT_TRUE(whole.run().GoBackTo(day));
  EXPECT_TRUE(whole.host.information.empty());
  ExpectSameRun(whole, to_day);
  const std::vector<std::string> recorded = whole.run().RecordedLines();
  const std::vector<std::string> expected = to_day.run().RecordedLines();
  ASSERT_GE(recorded.size(), expected.size());
  EXPECT_EQ(std::vector(recorded.begin(), recorded.begin() + expected.size()), expected);
  for (auto line = recorded.begin() + expected.size(); line != recorded.end(); ++line)
    EXPECT_TRUE(line->starts_with("demand ")) << *line << ": only the demand met is added";

  ASSERT_TRUE(whole.run().abandoned());
  EXPECT_EQ(whole.run().abandoned()->days, played);
  EXPECT_EQ(whole.run().abandoned()->lines, lines);

  Play(whole, DaysScript(day, 30));
  EXPECT_EQ(Days(whole), played) << "the same actions after going back end the run as before";
}

INSTANTIATE_TEST_SUITE_P(Days, GoingBackTest, ::testing::Values(0, 1, 7, 10, 15, 20, 29));

// With demand drawn from the clock each day, a retry played at another time
// still meets the demand of the days it replays, and its recording, played
// on a fresh program, ends as the retry did.
TEST(GoingBackDemandTest, TheLaterDaysMeetTheirDemandAgainAndTheRecordingKeepsIt) {
  TestRun test(Simulation::Recorded::kYes);
  test.run().FixClock(11);
  test.run().Start();
  Boxes boxes;
  PlayScript(test.run(), Confirmed(2) + "auto 30\n", boxes);
  // A copy: going back replaces the history's days.
  const auto days = test.run().history().Days();
  const std::vector<DayRecord> before(days.begin(), days.end());
  const std::vector<ShopDemands> met = DemandMet(before);

  ASSERT_TRUE(test.run().GoBackTo(12));
  test.run().FixClock(987654);
  PlayScript(test.run(), "set MenuGEN ordine_Ma 40\nclick calcolo\nauto 17\n", boxes);
  const auto retry = test.run().history().Days();
  ASSERT_EQ(retry.size(), before.size());
  EXPECT_EQ(DemandMet(retry), met);
  EXPECT_NE(retry.back().profit, before.back().profit) << "the retry ordered otherwise";

  TestRun again;
  again.run().Start();
  std::string script;
  for (const std::string& line : test.run().RecordedLines()) script += line + "\n";
  PlayScript(again.run(), script, boxes);
  const auto replayed = again.run().history().Days();
  EXPECT_TRUE(std::ranges::equal(replayed, retry));
}

struct Refused {
  const char* name;
  std::string script;
  Quantity day;
  GoingBackRefusal why;
  Simulation::Recorded recorded = Simulation::Recorded::kYes;
};

class GoingBackRefusedTest : public ::testing::TestWithParam<Refused> {};

TEST_P(GoingBackRefusedTest, SaysWhyAndChangesNothing) {
  const Refused& refused = GetParam();
  TestRun test(refused.recorded);
  test.run().Start();
  Boxes boxes;
  PlayScript(test.run(), refused.script, boxes);
  const auto days = test.run().history().Days();
  const std::vector<DayRecord> before(days.begin(), days.end());
  const MemoryCellStore cells = test.cells();

  EXPECT_EQ(test.run().WhyNotBackTo(refused.day), refused.why);
  EXPECT_FALSE(test.run().GoBackTo(refused.day));
  EXPECT_EQ(test.host.information,
            std::vector<std::string>{std::string(GoingBackText(refused.why))});
  EXPECT_TRUE(std::ranges::equal(test.run().history().Days(), before));
  ExpectSameCells(test.cells(), cells);
  EXPECT_FALSE(test.run().abandoned());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GoingBackRefusedTest,
    ::testing::Values(
        Refused{"NotConfirmed", "set Dati durata 30\n", 0, GoingBackRefusal::kNoRun},
        Refused{"AtDayZero", Confirmed(1), 0, GoingBackRefusal::kAtDayZero},
        Refused{"Negative", Confirmed(1) + "auto 5\n", -1, GoingBackRefusal::kNotADayPlayed},
        Refused{"TheLastDay", Confirmed(1) + "auto 5\n", 5, GoingBackRefusal::kNotADayPlayed},
        Refused{"BeyondTheLastDay", Confirmed(1) + "auto 5\n", 9, GoingBackRefusal::kNotADayPlayed},
        Refused{"NotRecorded", Confirmed(1) + "auto 5\n", 2, GoingBackRefusal::kNotRecorded,
                Simulation::Recorded::kNo}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GoingBackAutomaticTest, IsRefusedWhileAnAutomaticRunIsUnderWay) {
  TestRun test(Simulation::Recorded::kYes);
  test.run().Start();
  Boxes boxes;
  PlayScript(test.run(), Confirmed(1) + "auto 5\n", boxes);
  std::optional<bool> went_back;
  test.host.on_pump = [&] {
    if (!went_back) went_back = test.run().GoBackTo(2);
  };
  PlayScript(test.run(), "auto 3\n", boxes);
  ASSERT_TRUE(went_back.has_value());
  EXPECT_FALSE(*went_back);
  EXPECT_EQ(test.host.information.at(0), GoingBackText(GoingBackRefusal::kAutomaticRun));
  EXPECT_EQ(test.run().history().Days().back().day, 8) << "the automatic run went on";
}

}  // namespace
}  // namespace lorvane
