// Real (IEEE 754 double) arithmetic with the failures checked explicitly, so
// that a computation never depends on hardware traps or on the floating-point
// environment. Operations round to nearest, ties to even; underflow and inexact
// results are not errors.
#ifndef LORVANE_ENGINE_REAL_ARITH_H_
#define LORVANE_ENGINE_REAL_ARITH_H_

#include "messages.h"

namespace lorvane {

// Each raises Error(kRealInvalid) when an operand is not a number or the
// operation is invalid, and Error(kRealOverflow) when finite operands give a
// result beyond the double range.
double RealAdd(double a, double b);
double RealSub(double a, double b);
double RealMul(double a, double b);
// A non-zero number divided by zero raises Error(kRealDivisionByZero); zero
// divided by zero raises Error(kRealInvalid).
double RealDiv(double a, double b);
// The square root of a negative number raises Error(kRealInvalid).
double RealSqrt(double a);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_REAL_ARITH_H_
