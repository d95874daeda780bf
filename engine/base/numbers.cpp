#include "numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "error.h"
#include "messages.h"
#include "real_arith.h"

namespace lorvane {

namespace {

constexpr Quantity kQuantityMax = std::numeric_limits<Quantity>::max();
constexpr uint64_t kHexMax = 0xFFFFFFFF;
constexpr int kExponentCap = 1024;
constexpr uint64_t kProfitStep = 100;  // counts per cent

// A money text's count is worked out on its decimal digits, exactly. Reals are
// scaled in extended precision (long double), as the platform this system
// comes from evaluated them: a double times 10000 is exact there (53
// significant bits times 625 × 2^4 fit its 64), so the count of a real is
// rounded once.
using Extended = long double;

constexpr int64_t kCountDecimals = 4;    // a count is the value times 10^4
constexpr int64_t kMaxCountDigits = 19;  // 2^63 has 19 digits

bool IsBlank(char c) { return c == ' '; }  // a tab is an ordinary character

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t SkipBlanks(std::string_view text, size_t pos) {
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  return pos;
}

std::optional<int> HexDigitValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return std::nullopt;
}

std::optional<Quantity> ReadDecimalDigits(std::string_view digits, bool negative) {
  // The magnitude of the most negative quantity; stopping above it keeps the
  // accumulation far from overflow however long the text.
  constexpr uint64_t kLimit = static_cast<uint64_t>(kQuantityMax) + 1;
  uint64_t value = 0;
  for (char c : digits) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + static_cast<uint64_t>(c - '0');
    if (value > kLimit) return std::nullopt;
  }
  if (negative) return static_cast<Quantity>(-static_cast<int64_t>(value));
  if (value > static_cast<uint64_t>(kQuantityMax)) return std::nullopt;
  return static_cast<Quantity>(value);
}

std::optional<Quantity> ReadHexDigits(std::string_view digits) {
  uint64_t value = 0;
  for (char c : digits) {
    std::optional<int> digit = HexDigitValue(c);
    if (!digit) return std::nullopt;
    value = value * 16 + static_cast<uint64_t>(*digit);
    if (value > kHexMax) return std::nullopt;
  }
  // The 32-bit pattern read as a signed number: eight F digits give -1.
  return static_cast<Quantity>(static_cast<uint32_t>(value));
}

std::optional<Quantity> ReadQuantity(std::string_view text) {
  size_t pos = SkipBlanks(text, 0);
  if (pos == text.size()) return std::nullopt;
  const char first = text[pos];
  const bool is_last = pos + 1 == text.size();
  if (first == '$' || first == 'X' || first == 'x') {
    if (is_last) return std::nullopt;
    return ReadHexDigits(text.substr(pos + 1));
  }
  if (first == '0' && !is_last && (text[pos + 1] == 'X' || text[pos + 1] == 'x')) {
    return ReadHexDigits(text.substr(pos + 2));
  }
  if (first == '+' || first == '-') {
    if (is_last) return std::nullopt;
    return ReadDecimalDigits(text.substr(pos + 1), first == '-');
  }
  return ReadDecimalDigits(text.substr(pos), false);
}

// The digits starting at pos; pos moves past them.
std::string_view ReadDigits(std::string_view text, size_t& pos) {
  const size_t start = pos;
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  return text.substr(start, pos - start);
}

// Reads the exponent after its mark: an optional sign and digits, the
// magnitude counting as at most 1024.
int64_t ReadExponent(std::string_view text, size_t& pos) {
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  int64_t magnitude = 0;
  while (pos < text.size() && IsDigit(text[pos])) {
    magnitude = std::min<int64_t>(magnitude * 10 + (text[pos] - '0'), kExponentCap);
    ++pos;
  }
  return negative ? -magnitude : magnitude;
}

// A money text taken apart.
struct MoneyText {
  bool negative = false;
  std::string_view integer_digits;
  std::string_view fraction_digits;
  int64_t exponent = 0;  // its magnitude at most 1024
};

// The parts of a money text, or nothing when the text does not parse.
std::optional<MoneyText> SplitMoneyText(std::string_view text) {
  size_t pos = SkipBlanks(text, 0);
  if (pos == text.size()) return std::nullopt;
  MoneyText money;
  if (text[pos] == '+' || text[pos] == '-') {
    money.negative = text[pos] == '-';
    ++pos;
    if (pos == text.size()) return std::nullopt;
  }
  money.integer_digits = ReadDigits(text, pos);
  if (pos < text.size() && text[pos] == kDecimalSeparator) {
    ++pos;
    money.fraction_digits = ReadDigits(text, pos);
  }
  if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
    ++pos;
    money.exponent = ReadExponent(text, pos);
  }
  pos = SkipBlanks(text, pos);
  if (pos != text.size()) return std::nullopt;
  return money;
}

// The first `point` digits (at most 19) as a number, zeros standing in for
// digits past the end; 0 when `point` is not above zero.
uint64_t LeadingDigitsValue(std::string_view digits, int64_t point) {
  uint64_t value = 0;
  for (int64_t i = 0; i < point; ++i) {
    const size_t at = static_cast<size_t>(i);
    value = value * 10 + (at < digits.size() ? static_cast<uint64_t>(digits[at] - '0') : 0);
  }
  return value;
}

// Whether dropping the digits from `point` on rounds `kept` up: the first
// dropped digit above 5, or 5 with a later digit not zero or `kept` odd. With
// `point` below zero the first dropped digit is a zero.
bool RoundsUp(std::string_view digits, int64_t point, uint64_t kept) {
  if (point < 0 || static_cast<uint64_t>(point) >= digits.size()) return false;
  const size_t first_dropped = static_cast<size_t>(point);
  if (digits[first_dropped] != '5') return digits[first_dropped] > '5';
  const bool more = digits.find_first_not_of('0', first_dropped + 1) != std::string_view::npos;
  return more || kept % 2 == 1;
}

// The count of that magnitude and sign; nothing outside the Currency range.
std::optional<int64_t> SignedCount(uint64_t magnitude, bool negative) {
  constexpr uint64_t kMostNegative = uint64_t{1} << 63;  // the magnitude of the smallest count
  if (magnitude > (negative ? kMostNegative : kMostNegative - 1)) return std::nullopt;
  // Unsigned negation keeps the most negative count representable.
  return static_cast<int64_t>(negative ? 0 - magnitude : magnitude);
}

// The count of a money text by exact decimal arithmetic on its digits: the
// decimal point moved by the exponent and by the four places of a count, the
// digits before it form the count, the first dropped digit and whether any
// later one is not zero round it, ties to even. Nothing when the count leaves
// the Currency range.
std::optional<int64_t> CountOf(const MoneyText& money) {
  std::string digits(money.integer_digits);
  digits += money.fraction_digits;
  const size_t leading_zeros = digits.find_first_not_of('0');
  if (leading_zeros == std::string::npos) return 0;
  digits.erase(0, leading_zeros);
  // How many of the significant digits stand before the count's decimal
  // point; below zero, zeros stand between the point and the digits.
  const int64_t point = static_cast<int64_t>(money.integer_digits.size()) -
                        static_cast<int64_t>(leading_zeros) + money.exponent + kCountDecimals;
  if (point > kMaxCountDigits) return std::nullopt;  // 10^19 and more
  uint64_t magnitude = LeadingDigitsValue(digits, point);
  if (RoundsUp(digits, point, magnitude)) ++magnitude;
  return SignedCount(magnitude, money.negative);
}

// A real in ten-thousandths rounded to the nearest count, ties to even (the
// default rounding mode, which the engine never changes). Nothing when it is
// not a number or does not fit; the range is checked before converting.
std::optional<int64_t> RoundToCount(Extended scaled) {
  constexpr Extended kBound = 9223372036854775808.0L;  // 2^63
  const Extended rounded = std::nearbyint(scaled);
  if (!(rounded >= -kBound && rounded < kBound)) return std::nullopt;
  return static_cast<int64_t>(rounded);
}

Currency CountOrInvalid(Extended scaled) {
  std::optional<int64_t> count = RoundToCount(scaled);
  if (!count) throw Error(kRealInvalid);
  return Currency{*count};
}

uint64_t Magnitude(int64_t count) {
  // Unsigned negation keeps the most negative count representable.
  return count < 0 ? 0 - static_cast<uint64_t>(count) : static_cast<uint64_t>(count);
}

// Appends the separator and the `width` digits of `fraction` with trailing
// zeros removed; appends nothing for a zero fraction.
void AppendFraction(std::string& text, uint64_t fraction, int width) {
  if (fraction == 0) return;
  std::string digits = std::to_string(fraction);
  digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
  digits.erase(digits.find_last_not_of('0') + 1);
  text += kDecimalSeparator;
  text += digits;
}

}  // namespace

Quantity ParseQuantity(std::string_view text) {
  std::optional<Quantity> value = ReadQuantity(text);
  if (!value) throw Error(NotAnIntegerMessage(text));
  return *value;
}

std::string FormatQuantity(Quantity value) { return std::to_string(value); }

Currency ParseMoney(std::string_view text) {
  std::optional<MoneyText> money = SplitMoneyText(text);
  std::optional<int64_t> count;
  if (money) count = CountOf(*money);
  if (!count) throw Error(NotMoneyMessage(text));
  return Currency{*count};
}

std::string FormatMoney(Currency value) {
  const uint64_t magnitude = Magnitude(value.count);
  std::string text = value.count < 0 ? "-" : "";
  text += std::to_string(magnitude / kCurrencyScale);
  AppendFraction(text, magnitude % kCurrencyScale, 4);
  return text;
}

std::string FormatProfit(Currency value) {
  const uint64_t magnitude = Magnitude(value.count);
  uint64_t cents = magnitude / kProfitStep;
  const uint64_t dropped = magnitude % kProfitStep;
  if (dropped > kProfitStep / 2 || (dropped == kProfitStep / 2 && cents % 2 == 1)) ++cents;
  if (cents == 0) return "";
  std::string text = value.count < 0 ? "-" : "";
  if (const uint64_t whole = cents / 100; whole != 0) text += std::to_string(whole);
  AppendFraction(text, cents % 100, 2);
  return text;
}

Currency MoneyFromReal(double x) {
  // Scaled in extended precision, where the product is exact.
  return CountOrInvalid(static_cast<Extended>(x) * kCurrencyScale);
}

Currency MoneyFromScaled(double y) { return CountOrInvalid(y); }

double TruncReal(double x) {
  if (!std::isfinite(x) || std::fabs(x) >= 0x1p52) return x;
  if (std::fabs(x) < 1) return 0;
  return std::trunc(x);
}

int64_t TruncToInt(double x) {
  constexpr double kBound = 0x1p63;
  const double whole = std::trunc(x);
  if (!(whole >= -kBound && whole < kBound)) throw Error(kRealInvalid);
  return static_cast<int64_t>(whole);
}

}  // namespace lorvane
