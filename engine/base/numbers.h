// The two kinds of number the engine works with, quantities and money, and
// every conversion between them, text and reals. All text <-> number
// conversion of the system lives here; nothing else parses or formats.
#ifndef LORVANE_ENGINE_NUMBERS_H_
#define LORVANE_ENGINE_NUMBERS_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "currency.h"

namespace lorvane {

using Quantity = int32_t;

// The decimal separator of every money text: the comma, as the windows show
// amounts.
inline constexpr char kDecimalSeparator = ',';

// Reads a whole number: leading spaces, an optional sign or a hexadecimal
// prefix ("$", "x", "X", "0x", "0X"), digits, nothing after. Raises
// Error("''TEXT'' is not a valid integer value") when the text does not parse
// or the value leaves the signed 32-bit range.
Quantity ParseQuantity(std::string_view text);

// Plain decimal digits, "-" before a negative value, no blanks or grouping.
std::string FormatQuantity(Quantity value);

// Reads money: spaces, an optional sign, digits, the decimal separator and
// fraction digits, an exponent (its magnitude counting as at most 1024),
// spaces. The value is taken exactly, however many digits the text has, and
// rounded to the nearest ten-thousandth, ties to even. Raises
// Error("'TEXT' is not a valid floating point value") when the text does not
// parse or the count leaves the Currency range.
Currency ParseMoney(std::string_view text);

// "0" for zero, otherwise the shortest exact text: no trailing fraction
// zeros, no separator when the fraction is zero, no grouping, no exponent.
std::string FormatMoney(Currency value);

// The profit text: rounded to two decimals (ties to even on the absolute
// count), empty when it rounds to zero, no integer digit below 1 (",5").
std::string FormatProfit(Currency value);

// x euro as money: x × 10000 rounded to the nearest count, ties to even.
// Raises Error("Invalid floating point operation") when x is not a number or
// the count does not fit.
Currency MoneyFromReal(double x);

// y ten-thousandths as money: y rounded to the nearest count, ties to even.
// Fails like MoneyFromReal.
Currency MoneyFromScaled(double y);

// x with its fraction dropped toward zero; values of magnitude 2^52 or more
// and values that are not finite come back unchanged. Never fails.
double TruncReal(double x);

// The whole part of x toward zero as a 64-bit number. Raises
// Error("Invalid floating point operation") when x is not a number or the
// whole part does not fit.
int64_t TruncToInt(double x);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_NUMBERS_H_
