// The demand generator: one program-wide 32-bit linear congruential
// generator. A draw advances seed := seed × 134775813 + 1 (mod 2^32) and
// returns the upper 32 bits of seed × n.
#ifndef LORVANE_ENGINE_RANDOM_H_
#define LORVANE_ENGINE_RANDOM_H_

#include <cstdint>

namespace lorvane {

uint32_t RandomSeed();
void SetRandomSeed(uint32_t seed);

// Seeds from a clock reading: its low 32 bits.
void SeedFromClock(uint64_t clock_reading);

// A whole number from 0 to n - 1 (0 when n is 0).
uint32_t RandomBelow(uint32_t n);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_RANDOM_H_
