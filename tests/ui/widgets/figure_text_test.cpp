// The debriefing's figures as the windows write them.
#include "figure_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace lorvane::ui {
namespace {

// PercentText multiplies by 100, so 12.345 becomes "1.234,5 %", while DecimalText rounds the value
// as it is, to "12,3". An absent value gives a dash, so it can't be mistaken for a real 0.
TEST(FigureTextTest, PercentagesAndDecimalsHaveTheDecimalComma) {
  static const struct {
    std::optional<double> value;
    const char* percent;
    const char* decimal;
  } kCases[] = {
      {0.9534, "95,3 %", "1,0"},     {1, "100,0 %", "1,0"},    {0, "0,0 %", "0,0"},
      {12.345, "1.234,5 %", "12,3"}, {std::nullopt, "—", "—"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.percent);
    EXPECT_EQ(PercentText(c.value), QString::fromUtf8(c.percent));
    EXPECT_EQ(DecimalText(c.value), QString::fromUtf8(c.decimal));
  }
}

// Currency counts ten-thousandths of a euro: 12345650 is 1234.565, a half cent that goes away from
// zero under either sign. An amount that rounds to nothing loses its minus, as -49 does.
TEST(FigureTextTest, MoneyIsRoundedToTheCentWithTheThousandsDot) {
  static const struct {
    int64_t count;
    const char* text;
  } kCases[] = {
      {0, "0,00 €"},
      {12345678, "1.234,57 €"},
      {12345650, "1.234,57 €"},
      {12345649, "1.234,56 €"},
      {-12345650, "-1.234,57 €"},
      {-49, "0,00 €"},
      {1717200000000, "171.720.000,00 €"},
      {std::numeric_limits<int64_t>::min(), "-922.337.203.685.477,58 €"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(EuroText(Currency{c.count}), QString::fromUtf8(c.text));
  }
}

}  // namespace
}  // namespace lorvane::ui
