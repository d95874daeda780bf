/*
 * Keeps the window's starting geometry as compile-time constants, so no real window has to be
 * measured.
 */
#include "moving_controls.h"

#include <array>

namespace lorvane::batch {

namespace {

// Each destination takes five consecutive entries in the same order. Every position is written out
// because the offsets vary: m1 stands 5 to the right of Veicolo_N1, but mb 11 to the right of
// Veicolo_Mb.
constexpr std::array<ControlPosition, 30> kMovingControls = {{
    {"Veicolo_N1", 72, 255}, {"m1", 77, 263}, {"g1", 79, 282},
    {"inv_N1", 122, 263}, {"gg_N1", 122, 282},
    {"Veicolo_N2", 302, 255}, {"m2", 307, 263}, {"g2", 309, 282},
    {"inv_N2", 352, 263}, {"gg_N2", 352, 282},
    {"Veicolo_N3", 525, 255}, {"m3", 530, 263}, {"g3", 532, 282},
    {"inv_N3", 575, 263}, {"gg_N3", 575, 282},
    {"Veicolo_N4", 748, 255}, {"m4", 753, 263}, {"g4", 755, 282},
    {"inv_N4", 798, 263}, {"gg_N4", 798, 282},
    {"Veicolo_Ma", 316, 30}, {"ma", 321, 42}, {"ga", 318, 61},
    {"inv_Ma", 366, 42}, {"gg_Ma", 366, 61},
    {"Veicolo_Mb", 488, 30}, {"mb", 499, 42}, {"gb", 496, 61},
    {"inv_Mb", 544, 42}, {"gg_Mb", 544, 61},
}};

}  // namespace

// The span views a static array, so it stays valid for the whole program.
std::span<const ControlPosition> MovingControlsAtStart() { return kMovingControls; }

TrackLengths LayoutTrackLengths() { return {.shops = 201, .warehouse_a = 303, .warehouse_b = 261}; }

}  // namespace lorvane::batch
