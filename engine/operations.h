// The engine's operations, one per button or key of the two windows. Each
// reads and writes cells through the store, needs of its host only what
// host.h offers, and lets an Error pass out at the failing step with every
// cell written before it left as written.
#ifndef LORVANE_ENGINE_OPERATIONS_H_
#define LORVANE_ENGINE_OPERATIONS_H_

#include <cstdint>

#include "cell_store.h"
#include "host.h"

namespace lorvane {

// Scenario confirmation: copies the six initial stocks, writes the factory
// total and the ten reference order quantities, then closes the scenario
// window.
void confermaClick(CellStore& cells, Host& host);

// Reset of a run: 50 counters and accounts to "0", the scenario window's edit
// mode, then the scenario window shown modally.
void NuovaClick(CellStore& cells, Host& host);

// The scenario window in view mode: button hidden, every cell disabled.
void VediDatiClick(CellStore& cells, Host& host);

// Advances the run by one day, or shows "Simulazione Terminata" at the
// horizon.
void calcoloClick(CellStore& cells, Host& host);

// Fills the order cells and the warehouse choices by the suggestion rule.
void suggerimentoClick(CellStore& cells);

// Plays the days from giorno + 1 to durata: suggestion, day step, message
// pump, for each; ends early when the host says the run should not go on.
void AutomaticoClick(CellStore& cells, Host& host);

// A character (one UTF-16 code unit) typed on the next-day button: with the
// tutor flag on, "A" runs the automatic run and "S" the suggestion.
void calcoloKeyPress(CellStore& cells, Host& host, char16_t key);

// A character typed on the confirm button: the unlock letter switches the
// tutor flag on.
void confermaKeyPress(CellStore& cells, char16_t key);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_OPERATIONS_H_
