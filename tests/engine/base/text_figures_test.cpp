// Figures put into a text once it is translated.
#include "text_figures.h"

#include <gtest/gtest.h>

namespace lorvane {
namespace {

// The second figure itself contains "%2", which must come out as it is: "%2 before %1" gives
// "bogus %2 before 6". A mark whose number has no figure, such as %3 or %0, stays in the text.
TEST(TextFiguresTest, EachMarkTakesTheFigureOfItsNumber) {
  static const struct {
    const char* text;
    const char* filled;
  } kCases[] = {
      {"riga %1 non è un comando («%2»)", "riga 6 non è un comando («bogus %2»)"},
      {"%2 before %1", "bogus %2 before 6"},
      {"no mark", "no mark"},
      {"%3 has no figure, nor %0, and 100%", "%3 has no figure, nor %0, and 100%"},
      {"%1%1", "66"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(WithFigures(c.text, {"6", "bogus %2"}), c.filled) << "a figure is never read again";
  }
}

}  // namespace
}  // namespace lorvane
