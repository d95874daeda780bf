/*
 * Checks the arithmetic of Currency, an integer count of ten-thousandths, so that 2100 stands for
 * 0.21. Sums and differences work on the counts directly, while MoneyProduct divides by the scale
 * of 10000 and MoneyQuotient multiplies by it. Results are checked up to both ends of the 64-bit
 * range, and beyond them an error is expected instead of a wrapped value.
 */
#include "currency.h"

#include <gtest/gtest.h>

#include <limits>

#include "expect_error.h"

namespace lorvane {
namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

TEST(CurrencyTest, SumAndDifferenceAreExact) {
  EXPECT_EQ((Currency{2100} + Currency{700000}).count, 702100);
  EXPECT_EQ((Currency{2100} - Currency{700000}).count, -697900);
  EXPECT_EQ((Currency{kMax - 1} + Currency{1}).count, kMax);
  EXPECT_EQ((Currency{kMin + 1} - Currency{1}).count, kMin);
}

TEST(CurrencyTest, SumAndDifferenceOutsideTheRangeRaiseIntegerOverflow) {
  ExpectError([] { return Currency{kMax} + Currency{1}; }, "Integer overflow");
  ExpectError([] { return Currency{kMin} + Currency{-1}; }, "Integer overflow");
  ExpectError([] { return Currency{kMin} - Currency{1}; }, "Integer overflow");
  // The result would be one more than kMax, so negating the right side first would already
  // overflow.
  ExpectError([] { return Currency{0} - Currency{kMin}; }, "Integer overflow");
}

// The product is a * b / 10000: -15000 times 3 gives -4.5, cut to -4. The quotient is a * 10000 /
// b: 147000 over 3650000 gives 402.7, cut to 402, and -402 with one sign changed.
TEST(CurrencyTest, ProductAndQuotientTruncateTowardZero) {
  static const struct {
    int64_t a, b, product, quotient;
  } kCases[] = {
      // The daily holding cost of one unit: 0,21 x 70, then / 365.
      {2100, 700000, 147000, 30},
      {147000, 3650000, 53655000, 402},
      {-147000, 3650000, -53655000, -402},
      {147000, -3650000, -53655000, -402},
      {-147000, -3650000, 53655000, 402},
      {-15000, 3, -4, -50000000},
      {1, 1, 0, 10000},
      {-1, 9999, 0, -1},
      {30000, 30000, 90000, 10000},
      // The intermediate exceeds 64 bits but the result fits.
      {kMax, 10000, kMax, kMax},
      {kMin, 10000, kMin, kMin},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.a) + " and " + std::to_string(c.b));
    EXPECT_EQ(MoneyProduct(Currency{c.a}, Currency{c.b}).count, c.product);
    EXPECT_EQ(MoneyQuotient(Currency{c.a}, Currency{c.b}).count, c.quotient);
  }
}

TEST(CurrencyTest, QuotientByZeroRaisesDivisionByZero) {
  ExpectError([] { return MoneyQuotient(Currency{147000}, Currency{0}); }, "Division by zero");
  ExpectError([] { return MoneyQuotient(Currency{0}, Currency{0}); }, "Division by zero");
}

TEST(CurrencyTest, ProductOrQuotientBeyondTheRangeRaisesIntegerOverflow) {
  ExpectError([] { return MoneyProduct(Currency{kMax}, Currency{20000}); }, "Integer overflow");
  // A count of 1 is 0.0001, so dividing by it multiplies by 10000.
  ExpectError([] { return MoneyQuotient(Currency{kMax}, Currency{1}); }, "Integer overflow");
  ExpectError([] { return MoneyQuotient(Currency{kMin}, Currency{-9999}); }, "Integer overflow");
}

}  // namespace
}  // namespace lorvane
