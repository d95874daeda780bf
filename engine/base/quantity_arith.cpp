/*
 * Works out sums, differences and products of quantities in 64 bits, then narrows them through one
 * shared range check that throws instead of wrapping.
 */
#include "quantity_arith.h"

#include <cstdint>
#include <limits>

#include "error.h"
#include "messages.h"

namespace lorvane {

namespace {

Quantity Checked(int64_t value) {
  if (value < std::numeric_limits<Quantity>::min() ||
      value > std::numeric_limits<Quantity>::max()) {
    throw Error(kIntegerOverflow);
  }
  return static_cast<Quantity>(value);
}

}  // namespace

// Widening one operand makes the whole operation 64-bit, where even the product of two 32-bit
// values fits.
Quantity QuantityAdd(Quantity a, Quantity b) { return Checked(int64_t{a} + b); }
Quantity QuantitySub(Quantity a, Quantity b) { return Checked(int64_t{a} - b); }
Quantity QuantityMul(Quantity a, Quantity b) { return Checked(int64_t{a} * b); }

}  // namespace lorvane
