/*
 * Reads a two-point mark scale from text, writes it back and works out the mark for a gap.
 * ParseMarkScale cuts the text at its first comma, and Point cuts each half at its first equals
 * sign. A failure at any step comes back as an empty optional, so a scale is returned whole or not
 * at all.
 */
#include "mark_scale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace lorvane::grading {

namespace {

// from_chars stops at the first character it cannot use, so the end check turns down "4x"; it also
// accepts "inf" and "nan", which isfinite turns down.
std::optional<double> Number(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// "GAP=MARK".
std::optional<std::pair<double, double>> Point(std::string_view text) {
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const std::optional<double> gap = Number(text.substr(0, equals));
  const std::optional<double> mark = Number(text.substr(equals + 1));
  if (!gap || !mark || *gap < 0) return std::nullopt;
  return std::pair(*gap, *mark);
}

// Without a precision, to_chars writes the shortest digits that read back as the same double, so a
// parsed scale survives the round trip.
std::string Shortest(double value) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : std::string();
}

}  // namespace

std::optional<MarkScale> ParseMarkScale(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto first = Point(text.substr(0, comma));
  const auto second = Point(text.substr(comma + 1));
  // Equal gaps would make MarkFor divide by zero when it takes the slope.
  if (!first || !second || first->first == second->first) return std::nullopt;
  return MarkScale{first->first, first->second, second->first, second->second};
}

std::string MarkScaleText(const MarkScale& scale) {
  return Shortest(scale.first_gap) + "=" + Shortest(scale.first_mark) + "," +
         Shortest(scale.second_gap) + "=" + Shortest(scale.second_mark);
}

double MarkFor(const MarkScale& scale, double gap) {
  const double slope =
      (scale.second_mark - scale.first_mark) / (scale.second_gap - scale.first_gap);
  const double mark = scale.first_mark + slope * (gap - scale.first_gap);
  // On the scale "0=10,0.6=4" the slope is -10, so a gap of 0.33 gives 6.7, doubled 13.4, rounded
  // 13, halved 6.5.
  const double halves = std::round(mark * 2) / 2;
  // Clamping comes after rounding because rounding too can leave the range: an end mark of 9.8
  // rounds to 10 and is brought back to 9.8.
  return std::clamp(halves, std::min(scale.first_mark, scale.second_mark),
                    std::max(scale.first_mark, scale.second_mark));
}

}  // namespace lorvane::grading
