// The tutor's advice for the coming day.
#ifndef LORVANE_ENGINE_SUGGESTION_H_
#define LORVANE_ENGINE_SUGGESTION_H_

#include "cell_store.h"

namespace lorvane {

// Fills the order cells and the four warehouse choices by the suggestion
// rule; advances nothing, and two calls on unchanged cells write the same.
// A cell that does not parse raises its conversion error where the rule
// first needs it, with what was written before left as written.
void SuggestOrders(CellStore& cells);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_SUGGESTION_H_
