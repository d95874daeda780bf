#include "axis_scale.h"

#include <cmath>
#include <span>

namespace lorvane::ui {

namespace {

constexpr double kEnds[] = {1, 1.5, 2, 3, 4, 5, 6, 8};
constexpr double kSteps[] = {1, 2, 2.5, 5};
constexpr double kMostIntervals = 6;

// The least of `mantissas` times a power of ten that is not below `value`;
// 1 for values up to 1.
double LeastNotBelow(double value, std::span<const double> mantissas) {
  if (!(value > 1)) return 1;
  if (std::isinf(value)) return value;
  double power = std::pow(10.0, std::floor(std::log10(value)));
  for (;; power *= 10) {
    for (double mantissa : mantissas) {
      if (mantissa * power >= value) return mantissa * power;
    }
  }
}

}  // namespace

double RoundUp(double value) { return LeastNotBelow(value, kEnds); }

double TickStep(double span) { return LeastNotBelow(span / kMostIntervals, kSteps); }

}  // namespace lorvane::ui
