/*
 * Checks the conversions between the texts a user types and the figures the engine counts with:
 * whole quantities, money kept as an int64_t count of ten-thousandths, and real numbers rounded or
 * cut to whole ones. Most tests walk a table and name the current row with SCOPED_TRACE, so that a
 * failure tells which text or number broke. Failing inputs go through ExpectError, which compares
 * the whole message. What FormatQuantity and FormatMoney write is also parsed back, which ties
 * each of them to its parser.
 */
#include "numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "error.h"
#include "expect_error.h"

namespace lorvane {
namespace {

// As a count of money this is 922337203685477,5807, the largest amount; kMinCount is
// -922337203685477,5808, one ten-thousandth further from zero.
constexpr int64_t kMaxCount = std::numeric_limits<int64_t>::max();
constexpr int64_t kMinCount = std::numeric_limits<int64_t>::min();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// Expected when a real number has no int64_t result: too large, infinite or NaN. Texts that cannot
// be parsed have messages of their own, built below.
constexpr const char* kInvalid = "Invalid floating point operation";

class NumbersTest : public ::testing::Test {};

// Two apostrophes stand on each side of the text, not one double quote; FloatMessage has a single
// one on each side, so the two cannot share a format.
std::string IntegerMessage(const std::string& text) {
  return "''" + text + "'' is not a valid integer value";
}

std::string FloatMessage(const std::string& text) {
  return "'" + text + "' is not a valid floating point value";
}

// Leading spaces are skipped, and a sign is accepted before decimal digits. Hexadecimal digits
// follow $, x or 0x in either case and fill a 32-bit pattern, so "$FFFFFFFF" is -1 and "$80000000"
// the smallest quantity. "0x" with no digits is 0, while "$" or "x" alone is an error in the next
// test.
TEST_F(NumbersTest, ParseQuantityReadsDecimalAndHexadecimalTexts) {
  static const struct {
    const char* text;
    Quantity value;
  } kCases[] = {
      {"12", 12},
      {"   12", 12},
      {"+7", 7},
      {"-0", 0},
      {"-12", -12},
      {"  -12", -12},
      {"007", 7},
      {"$1F", 31},
      {"x1F", 31},
      {"X1F", 31},
      {"0x1F", 31},
      {"0X1f", 31},
      {"  $ff", 255},
      {"xAbCdEf", 0xABCDEF},
      {"0x", 0},
      {"0X", 0},
      {"0", 0},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<Quantity>::min()},
      {"$FFFFFFFF", -1},
      {"$80000000", std::numeric_limits<Quantity>::min()},
      {"$7FFFFFFF", 2147483647},
      {"$000000001", 1},  // leading zeros do not count toward the 32 bits
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseQuantity(c.text), c.value);
  }
}

// Spaces may lead but not trail, and a tab is not taken for a space. A sign cannot stand before a
// hexadecimal prefix. Decimal texts fail one step past either end of the range, as "2147483648"
// does, and hexadecimal ones as soon as they need more than 32 bits, as "$100000000" does.
TEST_F(NumbersTest, ParseQuantityRejectsMalformedOrOutOfRangeTexts) {
  static const char* const kTexts[] = {
      "12 ",         "",
      "   ",         "$",
      "x",           "X",
      "+",           "-",
      "  -",         "-$5",
      "-0x1",        "1,5",
      "1.5",         "####",
      "\t12",        "12\t",
      "+-1",         "--1",
      "1 2",         "0x1G",
      "$ 1",         "2147483648",
      "-2147483649", "99999999999999999999999",
      "$100000000",  "0x123456789",
      "1e3",
  };
  for (const char* text : kTexts) {
    SCOPED_TRACE(text);
    // The message must quote the text as it was typed, blanks and tabs included, so the table
    // entry itself goes into the expected message.
    ExpectError([text] { return ParseQuantity(text); }, IntegerMessage(text));
  }
}

TEST_F(NumbersTest, QuantityErrorShowsTheWholeTextAndGainsAFullStopInTheBox) {
  try {
    ParseQuantity("1,5");
    // Reached only if ParseQuantity returns; without it the test would pass with nothing compared.
    ADD_FAILURE() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(ErrorBoxText(error.message()), "''1,5'' is not a valid integer value.");
  }
  // The parser skips leading spaces, yet the message still shows them.
  ExpectError([] { return ParseQuantity("  1,5 "); }, "''  1,5 '' is not a valid integer value");
}

// No thousands separator is written. The smallest quantity has its own row because it has no
// positive counterpart in 32 bits, so a formatter that negated it first would overflow.
TEST_F(NumbersTest, FormatQuantityWritesPlainDigits) {
  static const struct {
    Quantity value;
    const char* text;
  } kCases[] = {
      {0, "0"},
      {12, "12"},
      {-12, "-12"},
      {1000000, "1000000"},
      {std::numeric_limits<Quantity>::max(), "2147483647"},
      {std::numeric_limits<Quantity>::min(), "-2147483648"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatQuantity(c.value), c.text);
    EXPECT_EQ(ParseQuantity(FormatQuantity(c.value)), c.value);
  }
}

// The value is the text times 10000, rounded to the nearest whole count, with halves going to the
// even one: "0,12345" is 1234,5 and gives 1234, "0,12355" is 1235,5 and gives 1236. Blanks are
// allowed on both sides, digits may be absent on one side of the comma, and an E with no digits
// after it counts for nothing.
TEST_F(NumbersTest, ParseMoneyRoundsToTheNearestTenThousandth) {
  static const struct {
    const char* text;
    int64_t count;
  } kCases[] = {
      {"0,21", 2100},
      {"70", 700000},
      {" 2,5 ", 25000},
      {"-0,5", -5000},
      {"1,5E2", 1500000},
      {"1e-2", 100},
      {"0,0001", 1},
      {"0,00005", 0},
      {"0,12345", 1234},
      {"0,12355", 1236},
      {"0,00015", 2},
      {"1,00005", 10000},
      {"0,00006", 1},
      {"-0,00006", -1},
      {"365", 3650000},
      {"+1", 10000},
      {"1,", 10000},
      {",5", 5000},
      {"-0", 0},
      {"1e+2", 1000000},
      {"2,5E", 25000},
      {"  -2,5E-1  ", -2500},
      {"1234567,89", 12345678900},
      {"0E99999", 0},  // the exponent counts as 1024: no infinity times zero
      {"1E-99999", 0},
      {"12345678901234", 123456789012340000},
      {"0,00025", 2},  // halfway cases go to the even count
      {"0,00035", 4},
      {"-0,00015", -2},
      {"-0,00025", -2},
      {"2,5E-4", 2},
      {"0,000050000000000000000001", 1},  // just above halfway
      {"0,000149999999999999999999", 1},  // just below halfway
      {"1,5000000000000000000000000000000", 15000},
      {"000000000000000000000000000001,5", 15000},
      {"-716167753783959,4191", -7161677537839594191},  // 19 significant digits
      {"123456789012345,6789", 1234567890123456789},
      {"922337203685477,5807", kMaxCount},
      {"-922337203685477,5808", kMinCount},
      {"922337203685477,58069", kMaxCount},
      {"922337203685477,58065", kMaxCount - 1},
      {"-922337203685477,58085", kMinCount},  // halfway to the even count, the edge
      {"-9223372036854775808E-4", kMinCount},
      {"0,00000000000000000000000000001E29", 10000},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    // Counts are compared as integers, since a double has 53 bits of precision and could not tell
    // apart neighbours of 19 digits such as 7161677537839594191.
    EXPECT_EQ(ParseMoney(c.text).count, c.count);
  }
}

// A dot is refused both as a decimal mark and between thousands, and the exponent must be whole.
// The range is checked on the rounded count: "922337203685477,5808" is one past the largest, while
// "-922337203685477,5808" in the test above is still accepted.
TEST_F(NumbersTest, ParseMoneyRejectsMalformedOrOutOfRangeTexts) {
  static const char* const kTexts[] = {
      "1.000",
      "-",
      "+",
      "",
      "   ",
      "20 pezzi",
      "1,5,0",
      "'5",
      "5 EUR",
      "1 000",
      "\t5",
      "5\t",
      "- 5",
      "--5",
      "+-5",
      "1E5E",
      "1e2,5",
      "0x10",
      "1E15",
      "-1E15",
      "922337203685478",
      "1E1024",
      "1E99999",
      "-1E99999",
      "922337203685477,5808",
      "-922337203685477,5809",
      "922337203685477,58075",  // halfway, rounded up past the edge
      "9223372036854775808E-4",
      "-922337203685477,58095",
  };
  for (const char* text : kTexts) {
    SCOPED_TRACE(text);
    ExpectError([text] { return ParseMoney(text); }, FloatMessage(text));
  }
}

// Digits far beyond what any number type holds must still decide the rounding: a single 1 after
// 6000 zeros turns the tie of "0,00005" from 0 into 1. Long runs of zeros are also set against
// large exponents that cancel them, which fails if either is dropped or turned into a double
// first.
TEST_F(NumbersTest, ParseMoneyIsExactForTextsOfAnyLength) {
  const std::string zeros(6000, '0');
  const std::string nines(6000, '9');
  // With 1023 zeros after the comma the next digit stands at place 1024, so E1024, the largest
  // exponent counted, brings it back to exactly 1, a count of 10000. The last row has 15 there and
  // E1020, which makes 1,5 ten-thousandths and rounds to 2.
  const std::string zeros_1023(1023, '0');
  const struct {
    std::string text;
    int64_t count;
  } kCases[] = {
      {"0," + zeros + "1", 0},
      {zeros + "1,5", 15000},
      {"1," + zeros, 10000},
      {"0,00005" + zeros, 0},  // still halfway
      {"0,00015" + zeros, 2},
      {"0,00005" + zeros + "1", 1},
      {"0,00004" + nines, 0},
      {"0,00004" + nines + "E1", 5},
      {"1" + zeros_1023 + "0E-1024", 10000},
      {"1" + zeros_1023 + "0E-99999", 10000},  // the exponent counts as -1024
      {"0," + zeros_1023 + "1E1024", 10000},
      {"0," + zeros_1023 + "1E+99999", 10000},
      {"-0," + zeros_1023 + "15E1020", -2},
  };
  for (const auto& c : kCases) {
    // The texts run to thousands of characters; the first 40 are enough to find the row.
    SCOPED_TRACE(c.text.substr(0, 40));
    EXPECT_EQ(ParseMoney(c.text).count, c.count);
  }
  // The last text is ten to the 6000th with the exponent -1024, which still leaves an amount far
  // out of range.
  const std::string kFailing[] = {"1" + zeros, nines + ",5", "1" + zeros + "E-1024"};
  for (const std::string& text : kFailing) {
    SCOPED_TRACE(text.substr(0, 40));
    ExpectError([&] { return ParseMoney(text); }, FloatMessage(text));
  }
}

// Trailing zeros go, and the comma goes with them when nothing follows it: 8750 is "0,875" and
// 10000 is "1". The zero before the comma stays, unlike in FormatProfit.
TEST_F(NumbersTest, FormatMoneyWritesTheShortestExactText) {
  static const struct {
    int64_t count;
    const char* text;
  } kCases[] = {
      {0, "0"},
      {1200000, "120"},
      {2100, "0,21"},
      {8750, "0,875"},
      {25000, "2,5"},
      {1, "0,0001"},
      {-1, "-0,0001"},
      {12345678900, "1234567,89"},
      {10000, "1"},
      {-25000, "-2,5"},
      {10, "0,001"},
      {100000000, "10000"},
      {kMaxCount, "922337203685477,5807"},
      {kMinCount, "-922337203685477,5808"},
      {-7161677537839594191, "-716167753783959,4191"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatMoney(Currency{c.count}), c.text);
    // Parsing the text back must give the very same count, even at both ends of the range.
    EXPECT_EQ(ParseMoney(FormatMoney(Currency{c.count})).count, c.count);
  }
}

// The count is divided by 100 and halves go to the even cent: 150 is 1,5 cents and gives ",02",
// 250 is 2,5 and gives ",02" too. No zero is written before the comma, and an amount that rounds
// to zero gives an empty text, without a sign even for -50. Rounding may carry into the whole
// part: 99950 is 999,5 cents and becomes "10".
TEST_F(NumbersTest, FormatProfitRoundsToCentsTiesToEven) {
  static const struct {
    int64_t count;
    const char* text;
  } kCases[] = {
      {0, ""},           {40, ""},
      {-40, ""},         {50, ""},
      {-50, ""},         {51, ",01"},
      {149, ",01"},      {150, ",02"},
      {250, ",02"},      {350, ",04"},
      {5000, ",5"},      {1250, ",12"},
      {1350, ",14"},     {-60, "-,01"},
      {-150, "-,02"},    {30000, "3"},
      {99949, "9,99"},   {99950, "10"},
      {1000000, "100"},  {12345670, "1234,57"},
      {-52500, "-5,25"}, {kMinCount, "-922337203685477,58"},
  };
  for (const auto& c : kCases) {
    // The count names the row because several rows share the empty text.
    SCOPED_TRACE(c.count);
    EXPECT_EQ(FormatProfit(Currency{c.count}), c.text);
  }
}

TEST_F(NumbersTest, MoneyTextsUseTheDecimalComma) {
  EXPECT_EQ(ParseMoney("1,5").count, 15000);
  ExpectError([] { return ParseMoney("1.5"); }, FloatMessage("1.5"));
  EXPECT_EQ(FormatMoney(Currency{15000}), "1,5");
  EXPECT_EQ(FormatProfit(Currency{15000}), "1,5");
}

// MoneyFromReal takes an amount and multiplies it by 10000, while MoneyFromScaled takes a number
// already in ten-thousandths and only rounds it: 218 gives 2180000 from the first and 218 from the
// second. The halves show the tie rule, as both 1.5 and 2.5 scaled give 2.
TEST_F(NumbersTest, MoneyFromRealAndFromScaledRoundTiesToEven) {
  static const struct {
    double x;
    int64_t from_real, from_scaled;
  } kCases[] = {
      {218, 2180000, 218},
      {0.21, 2100, 0},
      {-0.5, -5000, 0},
      {0.5, 5000, 0},
      {1.5, 15000, 2},
      {2.5, 25000, 2},
      {-1.5, -15000, -2},
      {-2.5, -25000, -2},
      {402.49, 4024900, 402},
      {402.51, 4025100, 403},
      {1e14, 1000000000000000000, 100000000000000},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(MoneyFromReal(c.x).count, c.from_real);
    EXPECT_EQ(MoneyFromScaled(c.x).count, c.from_scaled);
  }
  EXPECT_EQ(FormatMoney(MoneyFromReal(218)), "218");
  // The lower end, minus two to the 63rd, is itself a count and must not be refused.
  EXPECT_EQ(MoneyFromScaled(-0x1p63).count, kMinCount);
}

// 1e15 is a modest real, but times 10000 it is 1e19, above the largest count of about 9.22e18.
TEST_F(NumbersTest, MoneyFromRealAndFromScaledFailOutsideTheRange) {
  static const double kReals[] = {1e15, -1e15, kNaN, kInf, -kInf};
  for (double x : kReals) {
    SCOPED_TRACE(x);
    ExpectError([x] { return MoneyFromReal(x); }, kInvalid);
  }
  // Two to the 63rd is one past the largest count. Doubles just below the lower end are 2048
  // apart, so the second value is the first one outside it.
  static const double kScaled[] = {0x1p63, -0x1p63 - 2048, 1e300, kNaN, kInf, -kInf};
  for (double y : kScaled) {
    SCOPED_TRACE(y);
    ExpectError([y] { return MoneyFromScaled(y); }, kInvalid);
  }
}

// The result stays a double, so no range applies: 1e300 and the infinities come back unchanged.
// Just below two to the 52nd doubles are half a unit apart, which makes that row the largest value
// with a fraction to drop.
TEST_F(NumbersTest, TruncRealDropsTheFraction) {
  static const struct {
    double x, whole;
  } kCases[] = {
      {-0.5, 0},
      {0.99, 0},
      {218.54, 218},
      {-218.54, -218},
      {1, 1},
      {-1, -1},
      {0x1p52 - 0.5, 0x1p52 - 1},
      {0x1p53, 0x1p53},
      {-1e300, -1e300},
      {kInf, kInf},
      {-kInf, -kInf},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(TruncReal(c.x), c.whole);
  }
  // EXPECT_EQ holds -0.0 and 0 equal, so the sign of the zero needs a check of its own. NaN
  // differs even from itself and cannot stand in the table either.
  EXPECT_FALSE(std::signbit(TruncReal(-0.5)));
  EXPECT_TRUE(std::isnan(TruncReal(kNaN)));
}

// Unlike TruncReal, the result must fit an int64_t. The last row is the largest double below two
// to the 63rd, 1024 less than it, hence kMaxCount - 1023.
TEST_F(NumbersTest, TruncToIntCutsTowardZero) {
  static const struct {
    double x;
    int64_t whole;
  } kCases[] = {
      {218.54, 218},
      {-218.54, -218},
      {-0.5, 0},
      {0x1p62, int64_t{1} << 62},
      {-0x1p63, kMinCount},
      {0x1p63 - 1024, kMaxCount - 1023},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(TruncToInt(c.x), c.whole);
  }
  static const double kFailing[] = {0x1p63, -0x1p63 - 2048, kNaN, kInf, -kInf};
  for (double x : kFailing) {
    SCOPED_TRACE(x);
    ExpectError([x] { return TruncToInt(x); }, kInvalid);
  }
}

}  // namespace
}  // namespace lorvane
