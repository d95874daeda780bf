// The marks a teacher gives on a scale of their own: a mark for a run as good
// as the best plan, another at a gap they choose, straight between them.
#ifndef LORVANE_ENGINE_GRADING_MARK_SCALE_H_
#define LORVANE_ENGINE_GRADING_MARK_SCALE_H_

#include <optional>
#include <string>
#include <string_view>

namespace lorvane::grading {

// Two points of the scale: the mark at each of two gaps (fractions: 0.6 is
// 60 %). The gaps differ and are not negative.
struct MarkScale {
  double first_gap = 0;
  double first_mark = 10;
  double second_gap = 0.6;
  double second_mark = 4;

  bool operator==(const MarkScale&) const = default;
};

// The scale of a text "GAP=MARK,GAP=MARK", as "0=10,0.6=4"; none when it is
// not two such pairs of numbers (a decimal point, not a comma), with two
// different gaps that are not negative and finite marks.
std::optional<MarkScale> ParseMarkScale(std::string_view text);

// The scale as ParseMarkScale reads it.
std::string MarkScaleText(const MarkScale& scale);

// The mark at `gap`: on the straight line through the scale's two points,
// rounded to the nearest half mark, and never outside the two marks.
double MarkFor(const MarkScale& scale, double gap);

}  // namespace lorvane::grading

#endif  // LORVANE_ENGINE_GRADING_MARK_SCALE_H_
