#include "random.h"

namespace lorvane {

namespace {

constexpr uint32_t kMultiplier = 134775813;

// One generator for the whole process, used only on the user-interface thread.
uint32_t seed = 0;

}  // namespace

uint32_t RandomSeed() { return seed; }

void SetRandomSeed(uint32_t new_seed) { seed = new_seed; }

void SeedFromClock(uint64_t clock_reading) { seed = static_cast<uint32_t>(clock_reading); }

uint32_t RandomBelow(uint32_t n) {
  seed = seed * kMultiplier + 1;  // unsigned: wraps modulo 2^32
  return static_cast<uint32_t>((uint64_t{seed} * n) >> 32);
}

}  // namespace lorvane
