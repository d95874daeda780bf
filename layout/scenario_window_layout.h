// The controls of the scenario window Dati, as data.
#ifndef LORVANE_LAYOUT_SCENARIO_WINDOW_LAYOUT_H_
#define LORVANE_LAYOUT_SCENARIO_WINDOW_LAYOUT_H_

#include <span>

#include "control_row.h"

namespace lorvane::layout {

inline constexpr int kScenarioWindowWidth = 694;
inline constexpr int kScenarioWindowHeight = 524;

// The scenario window's 106 controls: 40 edits, TipoVendite, conferma,
// Suggerimento_IMG, 59 static labels and 4 pictures.
std::span<const ControlRow> ScenarioWindowControls();

}  // namespace lorvane::layout

#endif  // LORVANE_LAYOUT_SCENARIO_WINDOW_LAYOUT_H_
