// The user's actions that run an engine operation, one table for every host:
// a click on a button and a character typed on a button, found by the name
// of the control. The windows connect their controls to these, and the
// runner's click and key commands look them up.
#ifndef LORVANE_ENGINE_ACTIONS_H_
#define LORVANE_ENGINE_ACTIONS_H_

#include <span>
#include <string_view>

#include "cell_store.h"
#include "host.h"

namespace lorvane {

struct ClickAction {
  Window window;
  std::string_view control;
  void (*operation)(CellStore& cells, Host& host);
};

struct KeyAction {
  Window window;
  std::string_view control;
  void (*operation)(CellStore& cells, Host& host, char16_t key);
  // Whether the run's recording keeps the key as it was typed. The automatic
  // run's key is not kept: its days are, one by one, as the clicks they are.
  bool (*recorded)(char16_t key);
};

// The buttons whose clicks make up a day of the automatic run.
inline constexpr std::string_view kSuggestionButton = "suggerimento";
inline constexpr std::string_view kNextDayButton = "calcolo";

// Every button's click: conferma on the scenario window; calcolo, Nuova,
// VediDati and the hidden suggerimento and Automatico on the main window.
std::span<const ClickAction> ClickActions();

// The buttons that answer a typed character: calcolo and conferma.
std::span<const KeyAction> KeyActions();

// The action of the control called `control`; null when it has none.
const ClickAction* FindClickAction(std::string_view control);
const KeyAction* FindKeyAction(std::string_view control);

// Runs the operation of a click on `control`, or of `key` typed on it, and
// records it in the run's recording when the host keeps one. Raise
// std::out_of_range when the control has no such action, and whatever the
// operation raises.
void PerformClick(CellStore& cells, Host& host, std::string_view control);
void PerformKey(CellStore& cells, Host& host, std::string_view control, char16_t key);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_ACTIONS_H_
