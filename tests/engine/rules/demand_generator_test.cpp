/*
 * Checks the demand generator's arithmetic against values worked out by hand. Its single state is
 * a 32-bit seed: each draw first moves the seed on, then scales the new seed to the bound, so the
 * same starting seed repeats the same draws.
 */
#include "demand_generator.h"

#include <gtest/gtest.h>

namespace lorvane {
namespace {

// Each draw by hand: seed' = (seed × 134775813 + 1) mod 2^32, draw = (seed' × n) div 2^32.
//   12345 × 134775813 + 1 = 1663807411486 = 387 × 2^32 + 1655067934
//     1655067934 × 5 = 8275339670, div 2^32 = 1; × 100 = 165506793400, div 2^32 = 38
//   1655067934 × 134775813 + 1 mod 2^32 = 1242767767; × 5 div 2^32 = 1
//   1242767767 × 134775813 + 1 mod 2^32 = 342459380;  × 5 div 2^32 = 0
//   0 × 134775813 + 1 = 1; 1 × 1000 div 2^32 = 0
//   (2^32 − 1) × 134775813 + 1 mod 2^32 = 2^32 − 134775812 = 4160191484; × 7 div 2^32 = 6
TEST(DemandGeneratorTest, DrawAdvancesTheSeedThenScalesItToTheBound) {
  static const struct {
    uint32_t seed, n, draw, next_seed;
  } kCases[] = {
      {12345, 5, 1, 1655067934},
      {12345, 100, 38, 1655067934},
      {1655067934, 5, 1, 1242767767},
      {1242767767, 5, 0, 342459380},
      {0, 1000, 0, 1},
      {4294967295u, 7, 6, 4160191484u},
      {12345, 0, 0, 1655067934},  // a bound of 0 still advances the seed
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "seed " << c.seed << ", n " << c.n);
    DemandGenerator generator(c.seed);
    EXPECT_EQ(generator.Below(c.n), c.draw);
    EXPECT_EQ(generator.seed(), c.next_seed);
  }
}

TEST(DemandGeneratorTest, DrawsStayBelowTheBound) {
  // One generator runs through all the bounds, so 1000 successive seeds are tried. The new seed is
  // below 2^32, hence seed' × n div 2^32 is below n for n of at least 1; the bound 0 is left out
  // because no draw is below it.
  DemandGenerator generator(7);
  for (uint32_t n : {1u, 2u, 5u, 365u, 4294967295u}) {
    for (int i = 0; i < 200; ++i) EXPECT_LT(generator.Below(n), n);
  }
}

TEST(DemandGeneratorTest, ClockSeedKeepsTheLow32Bits) {
  DemandGenerator generator;
  generator.SeedFromClock(0x0000'0007'0000'3039ull);
  EXPECT_EQ(generator.seed(), 12345u);
  generator.SeedFromClock(0xFFFF'FFFF'FFFF'FFFFull);
  EXPECT_EQ(generator.seed(), 4294967295u);
}

}  // namespace
}  // namespace lorvane
