// Arithmetic on quantities. Results outside the signed 32-bit range raise
// Error(kIntegerOverflow) rather than wrapping into a meaningless count.
#ifndef LORVANE_ENGINE_QUANTITY_ARITH_H_
#define LORVANE_ENGINE_QUANTITY_ARITH_H_

#include "messages.h"
#include "numbers.h"

namespace lorvane {

Quantity QuantityAdd(Quantity a, Quantity b);
Quantity QuantitySub(Quantity a, Quantity b);
Quantity QuantityMul(Quantity a, Quantity b);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_QUANTITY_ARITH_H_
