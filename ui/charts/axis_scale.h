// Where the charts' axes end and where their ticks fall: at round numbers,
// so that the axes of a growing run change seldom (each change makes Qt
// Charts lay out every point again) and read easily.
#ifndef LORVANE_UI_AXIS_SCALE_H_
#define LORVANE_UI_AXIS_SCALE_H_

namespace lorvane::ui {

// The least of 1, 1.5, 2, 3, 4, 5, 6 and 8 times a power of ten that is not
// below `value`; 1 for any value up to 1.  An infinite value comes back
// as it is.
double RoundUp(double value);

// The distance between ticks on an axis of length `span`: the least of 1, 2,
// 2.5 and 5 times a power of ten that gives at most six intervals; 1 for a
// span up to 6.
double TickStep(double span);

}  // namespace lorvane::ui

#endif  // LORVANE_UI_AXIS_SCALE_H_
