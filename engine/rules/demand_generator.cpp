#include "demand_generator.h"

namespace lorvane {

namespace {

constexpr uint32_t kMultiplier = 134775813;

}  // namespace

uint32_t DemandGenerator::Below(uint32_t n) {
  seed_ = seed_ * kMultiplier + 1;  // unsigned: wraps modulo 2^32
  return static_cast<uint32_t>((uint64_t{seed_} * n) >> 32);
}

}  // namespace lorvane
