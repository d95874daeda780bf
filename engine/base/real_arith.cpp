#include "real_arith.h"

#include <cmath>

#include "error.h"

namespace lorvane {

namespace {

// Checks the result r of a binary operation on a and b: a NaN anywhere is an
// invalid operation, an infinity out of finite operands an overflow.
double Checked(double a, double b, double r) {
  if (std::isnan(a) || std::isnan(b) || std::isnan(r)) throw Error(kRealInvalid);
  if (std::isinf(r) && std::isfinite(a) && std::isfinite(b)) throw Error(kRealOverflow);
  return r;
}

}  // namespace

double RealAdd(double a, double b) { return Checked(a, b, a + b); }

double RealSub(double a, double b) { return Checked(a, b, a - b); }

double RealMul(double a, double b) { return Checked(a, b, a * b); }

double RealDiv(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) throw Error(kRealInvalid);
  if (b == 0) throw Error(a == 0 ? kRealInvalid : kRealDivisionByZero);
  return Checked(a, b, a / b);
}

double RealSqrt(double a) {
  if (std::isnan(a) || a < 0) throw Error(kRealInvalid);
  return std::sqrt(a);
}

}  // namespace lorvane
