// The clock a run reads for seeding its demand generator.
#ifndef LORVANE_ENGINE_CLOCK_H_
#define LORVANE_ENGINE_CLOCK_H_

#include <cstdint>

namespace lorvane {

class Clock {
 public:
  virtual ~Clock() = default;
  // A reading that changes from moment to moment; its low 32 bits seed the
  // demand generator.
  virtual uint64_t Read() = 0;
};

}  // namespace lorvane

#endif  // LORVANE_ENGINE_CLOCK_H_
