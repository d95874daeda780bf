/*
 * Checks that goods in transit are placed along their track in proportion to the travel time
 * already used up. The placement cases write amounts, days left and travel times into a
 * MemoryCellStore, run PlaceVehicles through Place, and read the coordinates back from
 * RecordingSink by control name. Shops are expected to move vertically and warehouses
 * horizontally, away from the layout's start positions. The store and the sink last for one whole
 * test, so the cases of a table share them and must rewrite the cells they depend on.
 */
#include "vehicle_placement.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "expect_error.h"
#include "layout_geometry.h"
#include "memory_cell_store.h"

namespace lorvane {
namespace {

constexpr Window kMain = Window::MenuGEN;
constexpr Window kScenario = Window::Dati;

// The start positions and track lengths of the main window's layout.
const StartPositions kStart = layout::LayoutStartPositions();
const TrackLengths kTracks = layout::LayoutTrackLengths();

// Turns control indices into names and keeps the last coordinate set for each. Position answers
// from the layout and ignores the recorded moves, so one placement does not shift the start of the
// next.
class RecordingSink : public PositionStore {
 public:
  ControlPoint Position(std::size_t control) const override {
    return layout::MainWindowPoint(kMovingControls[control]);
  }
  void SetLeft(std::size_t control, int64_t left) override {
    lefts[std::string(kMovingControls[control])] = left;
  }
  void SetTop(std::size_t control, int64_t top) override {
    tops[std::string(kMovingControls[control])] = top;
  }
  // A missing name means that the control was never moved on that axis; at() then throws and fails
  // the test, while count() can check the absence.
  std::map<std::string, int64_t> lefts, tops;
};

class VehiclePlacementTest : public testing::Test {
 protected:
  void Place() { PlaceVehicles(cells_, kTracks, kStart, sink_); }
  // Takes the two cell names first, then their texts in the same order: the amount goes to
  // in_transit and the days to days_left.
  void SetSlot(const char* in_transit, const char* days_left, const char* amount,
               const char* days) {
    cells_.SetText(kMain, in_transit, amount);
    cells_.SetText(kMain, days_left, days);
  }

  MemoryCellStore cells_;
  RecordingSink sink_;
};

TEST_F(VehiclePlacementTest, StartPositionsAndMovingGroupsNameTheLayoutsControls) {
  EXPECT_EQ(kMovingControls[kStartPositionSources[0].control], "Veicolo_N1");
  EXPECT_TRUE(kStartPositionSources[0].top);
  EXPECT_EQ(kMovingControls[kStartPositionSources[5].control], "Veicolo_Mb");
  EXPECT_FALSE(kStartPositionSources[5].top);
  EXPECT_EQ(kMovingControls[kStartPositionSources[7].control], "g1");
  EXPECT_TRUE(kStartPositionSources[7].top);
  EXPECT_EQ(kMovingControls[kStartPositionSources[15].control], "gg_Mb");
  EXPECT_FALSE(kStartPositionSources[15].top);
  EXPECT_EQ(kMovingGroups[2].merce, "m3");
  EXPECT_EQ(kMovingGroups[5].giorni, "gb");
  // These indices fit five controls to a group: 24 is 4 × 5 + 4, the last of group 4, and 25 opens
  // group 5.
  EXPECT_EQ(kMovingControls[3], "inv_N1");
  EXPECT_EQ(kMovingControls[24], "gg_Ma");
  EXPECT_EQ(kMovingControls[25], "Veicolo_Mb");
}

// With T the travel time, raised to at least 2, and R the days left, the offset is 201 / T × (T −
// R) with the fraction cut off. Cutting goes toward zero: 160.8 gives 160, and T 5 with R 7 gives
// 40.2 × −2 = −80.4, hence −80 and a top of 175.
TEST_F(VehiclePlacementTest, ShopOffsetFollowsTheChosenLink) {
  static const struct {
    const char* choice;
    const char* travel_a;
    const char* travel_b;
    const char* days_left;
    int64_t offset;
  } kCases[] = {
      {"A", "5", "8", "4", 40},   // 201 / 5 = 40.2, × 1
      {"A", "5", "8", "1", 160},  // 40.2 × 4 = 160.8
      {"a", "5", "8", "5", 0},    // R equal to T
      {"B", "5", "8", "7", 25},   // 201 / 8 = 25.125, × 1
      {"b", "5", "8", "1", 175},  // 25.125 × 7 = 175.875
      {"A", "5", "8", "7", -80},  // days left above the travel time: before the start
      {"C", "5", "8", "4", 0},    // no warehouse chosen
      {"A ", "5", "8", "4", 0},   // not trimmed
      {"", "5", "8", "4", 0},
      {"A", "1", "8", "0", 201},  // a travel time of 1 counts as 2: 100.5 × 2
      {"A", "0", "8", "1", 100},  // 0 counts as 2: 100.5 × 1, no division by zero
      {"A", "-3", "8", "1", 100},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "choice '" << c.choice << "', A " << c.travel_a << ", B "
                                    << c.travel_b << ", R " << c.days_left);
    cells_.SetText(kMain, "mag_N3", c.choice);
    cells_.SetText(kScenario, "viaggio_N3_Ma", c.travel_a);
    cells_.SetText(kScenario, "viaggio_N3_Mb", c.travel_b);
    SetSlot("inv_N3", "gg_N3", "12", c.days_left);
    Place();
    // The five controls of a shop share one offset, so the goods and the figures keep their
    // distance from the vehicle.
    EXPECT_EQ(sink_.tops.at("Veicolo_N3"), 255 + c.offset);
    EXPECT_EQ(sink_.tops.at("m3"), 263 + c.offset);
    EXPECT_EQ(sink_.tops.at("inv_N3"), 263 + c.offset);
    EXPECT_EQ(sink_.tops.at("g3"), 282 + c.offset);
    EXPECT_EQ(sink_.tops.at("gg_N3"), 282 + c.offset);
    EXPECT_EQ(sink_.tops.at("Veicolo_N2"), 255);  // the others' slots are empty
  }
}

TEST_F(VehiclePlacementTest, EmptySlotStaysAtTheStartWhateverTheDaysLeft) {
  for (const char* amount : {"0", "-4"}) {
    SCOPED_TRACE(amount);
    SetSlot("inv_N1", "gg_N1", amount, "3");
    SetSlot("inv_Ma", "gg_Ma", amount, "3");
    // A travel time of zero must do no harm to an empty slot either.
    cells_.SetText(kScenario, "viaggio_N1_Ma", "0");
    Place();
    EXPECT_EQ(sink_.tops.at("Veicolo_N1"), 255);
    EXPECT_EQ(sink_.tops.at("gg_N1"), 282);
    EXPECT_EQ(sink_.lefts.at("Veicolo_Ma"), 316);
  }
  EXPECT_TRUE(sink_.lefts.count("Veicolo_N1") == 0 && sink_.tops.count("Veicolo_Ma") == 0)
      << "a shop moves only its top, a warehouse only its left";
}

TEST_F(VehiclePlacementTest, WarehouseAMovesLeftAndBRight) {
  // The track is 303 long for A and 261 for B. The last case fixes the order of the arithmetic:
  // 261 × 38 / 57 is exactly 174, but dividing first falls just short of it and is cut to 173, so
  // a reordered formula would move the vehicle by one unit.
  static const struct {
    const char* travel;
    const char* days_left;
    int64_t offset_a, offset_b;
  } kCases[] = {
      {"14", "13", 21, 18},    // 303 / 14 = 21.64; 261 / 14 = 18.64
      {"14", "1", 281, 242},   // 21.64 × 13 = 281.36; 18.64 × 13 = 242.36
      {"57", "19", 202, 173},  // 261 / 57 × 38 = 173.99…, not the 174 of 261 × 38 / 57
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "T " << c.travel << ", R " << c.days_left);
    cells_.SetText(kScenario, "Viaggio_Ma", c.travel);
    cells_.SetText(kScenario, "Viaggio_Mb", c.travel);
    SetSlot("inv_Ma", "gg_Ma", "40", c.days_left);
    SetSlot("inv_Mb", "gg_Mb", "40", c.days_left);
    Place();
    // A's offset is subtracted and B's added: with T 14 and R 13 the vehicles stand at 316 − 21 =
    // 295 and 488 + 18 = 506.
    EXPECT_EQ(sink_.lefts.at("Veicolo_Ma"), 316 - c.offset_a);
    EXPECT_EQ(sink_.lefts.at("ma"), 321 - c.offset_a);
    EXPECT_EQ(sink_.lefts.at("ga"), 318 - c.offset_a);
    EXPECT_EQ(sink_.lefts.at("inv_Ma"), 366 - c.offset_a);
    EXPECT_EQ(sink_.lefts.at("gg_Ma"), 366 - c.offset_a);
    EXPECT_EQ(sink_.lefts.at("Veicolo_Mb"), 488 + c.offset_b);
    EXPECT_EQ(sink_.lefts.at("mb"), 499 + c.offset_b);
    EXPECT_EQ(sink_.lefts.at("gb"), 496 + c.offset_b);
    EXPECT_EQ(sink_.lefts.at("inv_Mb"), 544 + c.offset_b);
    EXPECT_EQ(sink_.lefts.at("gg_Mb"), 544 + c.offset_b);
  }
}

TEST_F(VehiclePlacementTest, BadCellStopsThePlacementAtItsDestination) {
  SetSlot("inv_N1", "gg_N1", "10", "4");
  SetSlot("inv_Ma", "gg_Ma", "40", "13");
  cells_.SetText(kScenario, "Viaggio_Ma", "quattordici");
  ExpectError([&] { Place(); }, "''quattordici'' is not a valid integer value");
  // 295 is 255 + 40, the offset for a travel time of 5 with 4 days left; the choice and the travel
  // time come from the store's defaults. Moves made before the error stay in place.
  EXPECT_EQ(sink_.tops.at("Veicolo_N1"), 295);  // shops 1 to 4 were placed before
  EXPECT_EQ(sink_.tops.at("gg_N4"), 282);
  EXPECT_TRUE(sink_.lefts.empty());  // neither warehouse was
}

}  // namespace
}  // namespace lorvane
