// A run's demand generator: a 32-bit linear congruential generator. A draw
// advances seed := seed × 134775813 + 1 (mod 2^32) and returns the upper 32
// bits of seed × n. Each run has its own, so that runs never share draws.
#ifndef LORVANE_ENGINE_DEMAND_GENERATOR_H_
#define LORVANE_ENGINE_DEMAND_GENERATOR_H_

#include <cstdint>

namespace lorvane {

class DemandGenerator {
 public:
  explicit DemandGenerator(uint32_t seed = 0) : seed_(seed) {}

  uint32_t seed() const { return seed_; }
  void Seed(uint32_t seed) { seed_ = seed; }

  // Seeds from a clock reading: its low 32 bits.
  void SeedFromClock(uint64_t reading) { seed_ = static_cast<uint32_t>(reading); }

  // A whole number from 0 to n - 1 (0 when n is 0).
  uint32_t Below(uint32_t n);

 private:
  uint32_t seed_;
};

}  // namespace lorvane

#endif  // LORVANE_ENGINE_DEMAND_GENERATOR_H_
