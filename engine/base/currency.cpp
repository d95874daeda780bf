#include "currency.h"

#include <limits>

#include "error.h"
#include "messages.h"

namespace lorvane {

namespace {

// The 128-bit intermediate of products and quotients; __extension__ marks the
// compiler-specific type as intended.
__extension__ using Int128 = __int128;

// The 128-bit intermediate of a product or quotient back as a count; a value
// outside the 64-bit range is an overflow, never a silent wrap.
Currency NarrowCount(Int128 value) {
  if (value < std::numeric_limits<int64_t>::min() || value > std::numeric_limits<int64_t>::max()) {
    throw Error(kIntegerOverflow);
  }
  return Currency{static_cast<int64_t>(value)};
}

}  // namespace

Currency operator+(Currency a, Currency b) {
  int64_t sum;
  if (__builtin_add_overflow(a.count, b.count, &sum)) throw Error(kIntegerOverflow);
  return Currency{sum};
}

Currency operator-(Currency a, Currency b) {
  int64_t difference;
  if (__builtin_sub_overflow(a.count, b.count, &difference)) throw Error(kIntegerOverflow);
  return Currency{difference};
}

Currency MoneyProduct(Currency a, Currency b) {
  // Two 64-bit counts multiply to at most 2^126: the intermediate cannot overflow.
  // Integer division in C++ truncates toward zero.
  return NarrowCount(static_cast<Int128>(a.count) * b.count / kCurrencyScale);
}

Currency MoneyQuotient(Currency a, Currency b) {
  if (b.count == 0) throw Error(kDivisionByZero);
  return NarrowCount(static_cast<Int128>(a.count) * kCurrencyScale / b.count);
}

}  // namespace lorvane
