/*
 * Checks arithmetic on doubles that raises an Error where plain C++ would quietly give an infinity
 * or a NaN. Ordinary results must equal those of the built-in operators to the last bit, and
 * results too small to hold are accepted. Each failure must carry the message of its kind:
 * division by zero, invalid operation or overflow.
 */
#include "real_arith.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "expect_error.h"

namespace lorvane {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// Adding it to itself is enough to overflow.
constexpr double kMaxReal = std::numeric_limits<double>::max();

// The texts as the user reads them, spelled out rather than taken from the header.
constexpr const char* kDivisionByZero = "Floating point division by zero";
constexpr const char* kInvalid = "Invalid floating point operation";
constexpr const char* kOverflow = "Floating point overflow";

TEST(RealArithTest, OrdinaryOperationsGiveTheIeeeResult) {
  // The sum is compared with 0.1 + 0.2 and not with 0.3, which is a different double.
  EXPECT_EQ(RealAdd(0.1, 0.2), 0.1 + 0.2);
  EXPECT_EQ(RealSub(1, 3), -2);
  EXPECT_EQ(RealMul(2100, 700000), 1470000000);
  EXPECT_EQ(RealDiv(1, 3), 1.0 / 3.0);
  EXPECT_EQ(RealDiv(0, 5), 0);
  EXPECT_EQ(RealSqrt(2), std::sqrt(2.0));
  EXPECT_EQ(RealSqrt(0), 0);
  // Underflow and denormal results are not errors.
  EXPECT_EQ(RealMul(1e-300, 1e-300), 0);
  // A quarter of the smallest normal double is denormal, and must not be flushed to zero.
  EXPECT_GT(RealDiv(std::numeric_limits<double>::min(), 4), 0);
}

// A zero divisor alone does not choose the message: 0 / 0 and NaN / 0 are invalid operations, and
// only a nonzero number over zero is a division by zero. A NaN operand fails at once and is not
// passed on.
TEST(RealArithTest, FailuresRaiseTheirMessages) {
  static const struct {
    const char* name;
    std::function<double()> operation;
    const char* message;
  } kCases[] = {
      {"1 / 0", [] { return RealDiv(1, 0); }, kDivisionByZero},
      {"-7 / -0", [] { return RealDiv(-7, -0.0); }, kDivisionByZero},
      {"0 / 0", [] { return RealDiv(0, 0); }, kInvalid},
      {"sqrt(-1)", [] { return RealSqrt(-1); }, kInvalid},
      {"sqrt(NaN)", [] { return RealSqrt(kNaN); }, kInvalid},
      {"NaN + 1", [] { return RealAdd(kNaN, 1); }, kInvalid},
      {"1 - NaN", [] { return RealSub(1, kNaN); }, kInvalid},
      {"NaN / 0", [] { return RealDiv(kNaN, 0); }, kInvalid},
      {"inf - inf", [] { return RealSub(kInf, kInf); }, kInvalid},
      {"0 * inf", [] { return RealMul(0, kInf); }, kInvalid},
      {"max + max", [] { return RealAdd(kMaxReal, kMaxReal); }, kOverflow},
      {"-max - max", [] { return RealSub(-kMaxReal, kMaxReal); }, kOverflow},
      {"1e200 * 1e200", [] { return RealMul(1e200, 1e200); }, kOverflow},
      {"1e300 / 1e-300", [] { return RealDiv(1e300, 1e-300); }, kOverflow},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ExpectError(c.operation, c.message);
  }
}

}  // namespace
}  // namespace lorvane
