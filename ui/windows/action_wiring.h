// The windows' buttons connected to the run by walking the table of actions:
// each click and each typed key of a button runs its action on the run, and
// a failure shows the error box. No button has a handler of its own.
#ifndef LORVANE_UI_ACTION_WIRING_H_
#define LORVANE_UI_ACTION_WIRING_H_

#include "cell_catalog.h"
#include "control_factory.h"
#include "simulation.h"

class QWidget;

namespace lorvane::ui {

// Connects every button of `window` (whose controls are `controls`) that the
// table of actions names for `which`. `run` must outlive the window.
void WireActions(QWidget& window, const ControlMap& controls, Window which, Simulation& run);

}  // namespace lorvane::ui

#endif  // LORVANE_UI_ACTION_WIRING_H_
